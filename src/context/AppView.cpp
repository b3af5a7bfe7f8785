/*
 * Binds toasts, service replies and timers to a screen, by naming it or a child of it as their
 * owner or receiver.
 */
#include "AppView.h"

AppView::AppView(Context &context, const QString &initialState)
    : View(initialState)
    , m_context(context)
{
}

void AppView::toast(const QString &text, std::chrono::milliseconds duration)
{
    m_context.toasts.show(text, duration, this);
}

void AppView::toastOnce(const QString &text, std::chrono::milliseconds duration)
{
    if (!m_context.toasts.isShowing(text))
        toast(text, duration);
}

QPointer<QObject> AppView::waitToast(const QString &text, std::chrono::milliseconds longest)
{
    // A child of the screen, so it is deleted with it at the latest; the QPointer then turns null.
    auto *mark = new QObject(this);
    m_context.toasts.show(text, longest, mark);
    return mark;
}

void AppView::await(const CallToken &call, CallToken::Responder responder)
{
    call.then(this, [this, responder = std::move(responder)](const Reply &reply) {
        // The receiver covers a deleted screen, and this check one that still exists but is not
        // active.
        if (isActive())
            responder(reply);
    });
}

void AppView::after(std::chrono::milliseconds delay, std::function<void()> action)
{
    clock().singleShot(delay, this, [this, action = std::move(action)] {
        if (isActive())
            action();
    });
}
