#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MainContainer;

// Searches work orders and companies; the work-order list shows what is found.
class SearchBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the hub")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    Q_PROPERTY(int searchByIndex MEMBER m_searchByIndex NOTIFY changed)

public:
    explicit SearchBar(MainContainer &hub);

    QStringList choices() const;
    bool isShown() const { return m_shown; }
    void closeSearch();
    void hideSearch() { closeSearch(); }
    // Shows the bar again as it was closed, with its text.
    void reopen();

public slots:
    void toggle();
    void offerChoices();
    void pickSearchBy(int index);
    void search(const QString &text);

signals:
    void changed();

private:
    MainContainer &m_hub;
    bool m_shown = false;
    int m_searchByIndex = 0;
};
