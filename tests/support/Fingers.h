#pragma once

#include <QQuickItem>

// Looks at a window and acts on it as a user does: only what is visible is found, and a tap lands on whatever lies on
// top. A target is an item's objectName, or else a text that it shows; of several, the one drawn last counts. Whatever
// cannot be done fails the running test.
class Fingers
{
public:
    virtual ~Fingers() = default;

    // A lenient finger passes over a target that is not there, in place of failing the test.
    bool lenient = false;

    // Scrolls through lists if need be. Null when there is none.
    QQuickItem *find(const QString &target);
    // The target that is nearest to another, such as the button in the row with a given text.
    QQuickItem *findNear(const QString &neighbour, const QString &target);

    bool sees(const QString &target) { return find(target) != nullptr; }
    bool isEnabled(const QString &target);
    // Whether the list row that shows this text is the selected one of its list.
    bool isSelected(const QString &row);
    // Of the item with this objectName: its text.
    QString text(const QString &name);
    // Of the row with this caption: its value.
    QString value(const QString &caption);
    // Every text on screen or under the named item, in the order of the layout.
    QStringList texts(const QString &within = {});
    // Whether a picture has been loaded under the named item.
    bool showsPicture(const QString &within);

    // Scrolls the target into view.
    void reveal(const QString &target);
    void tap(const QString &target);
    void tapNear(const QString &neighbour, const QString &target);
    // Replaces what the field holds.
    void type(const QString &target, const QString &text);
    void press(Qt::Key key);
    void drag(const QString &target, QPoint distance);

    QImage screenshot();

protected:
    virtual QQuickWindow *window() const = 0;
    virtual void settle() = 0;

private:
    QQuickItem *require(const QString &target);
    void tap(QQuickItem *item);
    QPoint reach(QQuickItem *item);
    void layOut();
};
