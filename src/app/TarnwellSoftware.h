#pragma once

#include "context/Context.h"
#include "navigation/ViewNavigator.h"
#include "platform/QtMediaSource.h"

#include <QQmlEngine>

#include <memory>

class QQmlComponent;
class QQuickWindow;

struct QtMediaSourceForQml
{
    Q_GADGET
    QML_FOREIGN(QtMediaSource)
    QML_NAMED_ELEMENT(QtMediaSource)
    QML_UNCREATABLE("It belongs to the platform")
};

// The application: one window, which shows the splash and then the hub of a remembered session or the sign-in screen.
class TarnwellSoftware : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one, made by main")
    Q_PROPERTY(ViewNavigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(Toasts *toasts READ toasts CONSTANT)
    Q_PROPERTY(QtMediaSource *media READ media CONSTANT)
    Q_PROPERTY(int density READ density CONSTANT)
    Q_PROPERTY(qreal layoutScale READ layoutScale CONSTANT)
    Q_PROPERTY(QSize initialSize READ initialSize CONSTANT)
    Q_PROPERTY(QUrl splash MEMBER m_splash NOTIFY splashChanged)
    Q_PROPERTY(qreal keyboardTop READ keyboardTop NOTIFY keyboardChanged)

public:
    TarnwellSoftware(Platform &platform, const Addresses &addresses);
    ~TarnwellSoftware() override;

    // Null when the window could not be made.
    QQuickWindow *window() const;

    Context &context() { return m_context; }
    QQmlEngine &engine() { return m_engine; }
    ViewNavigator *navigator() { return &m_navigator; }
    Toasts *toasts() { return &m_context.toasts; }
    // Null where the platform's camera and library need no help from the window.
    QtMediaSource *media() const { return dynamic_cast<QtMediaSource *>(&m_context.platform.media); }

    int density() const;
    qreal layoutScale() const;
    QSize initialSize() const;
    // Where the soft keyboard begins in the window; infinite while there is none.
    qreal keyboardTop() const;

signals:
    void splashChanged();
    void keyboardChanged();

private:
    void showFirstView();

    Context m_context;
    ViewNavigator m_navigator;
    QUrl m_splash;
    Screen m_firstScreen = Screen::Login;
    QQmlEngine m_engine; // Late: the views go before the screens that they show.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<QQmlComponent> m_firstView; // Until the first screen is shown.
};
