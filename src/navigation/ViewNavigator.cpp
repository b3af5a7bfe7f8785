/*
 * Swaps screens in two steps: pushView() notes the request and marks the current view as left, and
 * a queued showNext() builds the new page, opens its view and emits shown. The replaced page stays
 * alive as m_previous until releasePrevious() is called or another screen is shown.
 */
#include "ViewNavigator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNavigation, "tarnwell.navigation", QtInfoMsg)

ViewNavigator::ViewNavigator(Factory factory, const View *frame)
    : m_factory(std::move(factory))
    , m_frame(frame)
{
    if (frame)
        connect(frame, &View::left, this, &ViewNavigator::leaveCurrent);
}

ViewNavigator::~ViewNavigator()
{
    release(m_previous);
    release(m_current);
}

void ViewNavigator::pushView(Screen screen, const ViewData &data, Slide slide)
{
    // Tested before m_next is set, so that several pushes in one event queue one call.
    if (!m_next)
        QMetaObject::invokeMethod(this, &ViewNavigator::showNext, Qt::QueuedConnection);
    m_next = {screen, data, slide};
    leaveCurrent();
}

void ViewNavigator::leaveCurrent()
{
    if (View *view = activeView(); view && !std::exchange(view->m_left, true))
        emit view->left();
}

void ViewNavigator::releasePrevious()
{
    release(m_previous);
}

void ViewNavigator::showNext()
{
    // Emptied first, so that a push made from open() queues a call of its own.
    const std::optional<Push> push = std::exchange(m_next, std::nullopt);
    if (!push || (m_frame && !m_frame->isActive()))
        return;
    qCDebug(lcNavigation) << "Showing" << push->screen;

    releasePrevious();
    m_previous = std::exchange(m_current, m_factory(push->screen, push->data));
    m_screen = push->screen;
    if (View *view = activeView())
        view->open();
    emit shown(push->slide);
}

void ViewNavigator::release(Page &page)
{
    if (page.view) {
        // Sent while the view still exists, so that its item can be destroyed first.
        emit aboutToRelease(page.view.get());
        page = {};
    }
}
