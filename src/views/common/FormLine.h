#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What one line of a form shows. Its look tells the user where the value comes from. FormRow draws it.
class FormLine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A line belongs to its form")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(Look look MEMBER m_look NOTIFY changed)
    Q_PROPERTY(bool picked MEMBER m_picked NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER m_locked NOTIFY changed)

public:
    enum Look { Empty, Set, Chosen };
    Q_ENUM(Look)

    // It starts with the prompt "Select one...".
    explicit FormLine(QObject *parent);

    void showPrompt();
    // A stored value; the prompt when it is empty.
    void showStored(const QString &text);
    // A value chosen in this visit; one picked from a list also gets a check mark.
    void showChosen(const QString &text);
    void showPicked(const QString &text);
    // "Updated" or "None", for what is too large to show: a long text, a picture.
    void showPresence(bool present);

    // A locked line is grey and takes no tap.
    void setLocked(bool locked);

    const QString &text() const { return m_text; }
    bool hasValue() const { return m_look != Empty; }

signals:
    void changed();

private:
    void show(const QString &text, Look look, bool picked = false);

    QString m_text;
    Look m_look = Empty;
    bool m_picked = false;
    bool m_locked = false;
};
