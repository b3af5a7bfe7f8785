#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The logic of one screen. Its QML view gets it as the required property `screen`.
class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    explicit View(QString initialState);

    // Runs once, before the view is first shown.
    virtual void open() = 0;

    // Whether the application may replace this screen unasked. A form says no: the user would lose what is in it.
    virtual bool isInterruptible() const { return true; }

    // False from the moment that the next screen is pushed, though this one lives until it has slid away.
    bool isActive() const { return !m_left; }

    const QString &state() const { return m_state; }
    void setState(const QString &state);

signals:
    void stateChanged();
    void left();
    // What isInterruptible() depends on has changed.
    void interruptibleChanged();

private:
    friend class ViewNavigator;

    QString m_state;
    bool m_left = false;
};
