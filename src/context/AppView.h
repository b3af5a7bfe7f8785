#pragma once

#include "Context.h"
#include "navigation/View.h"

// A screen with the context at hand.
class AppView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    AppView(Context &context, const QString &initialState);

    Context &context() const { return m_context; }
    Session &session() const { return m_context.session; }
    GlobalLoginUser &user() const { return m_context.session.user; }
    GlobalWorkorderDetail &workorder() const { return m_context.session.workorder; }
    LocalXMLOperations &store() const { return m_context.store; }
    ServTarnwell &service() const { return m_context.service; }
    Synchroniser &sync() const { return m_context.sync; }
    Clock &clock() const { return m_context.platform.clock; }
    const DeviceFacts &device() const { return m_context.platform.device; }

    Scope scope() const { return Scope::of(session()); }
    bool isOnline() const { return user().isOnline; }
    bool may(Right right) const { return session().permissions.granted(right); }

    // A message over this screen, which goes when the screen does.
    void toast(const QString &text, std::chrono::milliseconds duration = Toasts::usualDuration);
    // The same, unless the message is on screen already: the lists of one refresh that fail alike tell of it once.
    void toastOnce(const QString &text, std::chrono::milliseconds duration = Toasts::usualDuration);
    // A message of a wait, which goes also when the returned mark is deleted: at the outcome, so that a toast of the
    // outcome does not wait under it and run out unseen.
    QPointer<QObject> waitToast(const QString &text, std::chrono::milliseconds longest);

    // Neither acts once the user has left the screen. What must happen even then belongs to a longer-lived receiver.
    void await(const CallToken &call, CallToken::Responder responder);
    void after(std::chrono::milliseconds delay, std::function<void()> action);

    // Tells the user when a write has failed. True when it has not.
    bool succeeded(const Status &status) const { return sync().succeeded(status); }

private:
    Context &m_context;
};
