/*
 * Builds a QML item for the navigator's active screen and slides it in while the previous one
 * slides out. The navigator's shown signal leads to show(), which keeps the old pair as m_previous
 * and starts the animation, and arrange() places both items at each step. When the slide ends, or
 * at once if there is none, releasePrevious() makes the navigator announce the release, and
 * destroyItemOf() deletes the item.
 */
#include "ViewHost.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

QPointF directionOf(Slide slide)
{
    switch (slide) {
    case Slide::Left:
        return {-1, 0};
    case Slide::Right:
        return {1, 0};
    case Slide::Down:
        return {0, 1};
    case Slide::Up:
        return {0, -1};
    case Slide::None:
        break;
    }
    return {};
}

} // namespace

ViewHost::ViewHost(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
    m_slide.setStartValue(0.0);
    m_slide.setEndValue(1.0);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, &ViewHost::arrange);
    connect(&m_slide, &QVariantAnimation::finished, this, [this] { m_navigator->releasePrevious(); });
}

void ViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    // The navigator is a QML property, set by now but not yet in the constructor.
    connect(m_navigator, &ViewNavigator::shown, this, &ViewHost::show);
    connect(m_navigator, &ViewNavigator::aboutToRelease, this, &ViewHost::destroyItemOf);
    // Picks up a screen that was shown before this host was listening.
    show(Slide::None);
}

void ViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    arrange();
}

void ViewHost::show(Slide slide)
{
    // stop() does not emit finished, so the old slide cannot release the new pair.
    m_slide.stop();
    View *view = m_navigator->activeView();
    m_previous = std::exchange(m_current, {view, view ? createItem(view, m_navigator->activeQml()) : nullptr});
    m_direction = directionOf(slide);

    if (m_previous.item && slide != Slide::None && m_slideDuration > 0) {
        m_slide.setDuration(m_slideDuration);
        m_slide.start();
    } else {
        m_navigator->releasePrevious();
    }
    arrange();
}

QQuickItem *ViewHost::createItem(View *view, const QUrl &qml)
{
    QQmlEngine *engine = qmlEngine(this);
    // The navigator owns the view through a unique_ptr, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    QQmlComponent component(engine, qml);
    auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties({
        {"screen", QVariant::fromValue(view)},
        {"parent", QVariant::fromValue(this)},
        {"width", width()},
        {"height", height()},
    }));
    if (!item) {
        qCritical().noquote() << component.errorString();
        return nullptr;
    }
    // The "parent" property above is the visual parent; this one has the item deleted with the
    // host.
    item->setParent(this);

    // A second tap or key must not reach a screen that is on its way out.
    connect(view, &View::left, item, [item] { item->setEnabled(false); });
    return item;
}

// The item goes first, so that none of its bindings sees the screen vanish.
void ViewHost::destroyItemOf(const View *view)
{
    for (Shown *shown : {&m_previous, &m_current}) {
        if (shown->view == view)
            delete std::exchange(*shown, {}).item;
    }
}

void ViewHost::arrange()
{
    const qreal progress = m_slide.state() == QAbstractAnimation::Running ? m_slide.currentValue().toReal() : 1;
    const QPointF way(m_direction.x() * width(), m_direction.y() * height());
    const auto place = [this](QQuickItem *item, QPointF position) {
        if (item) {
            item->setSize(size());
            item->setPosition(position);
        }
    };
    // For Left, a width of 400 and a progress of 0.25, way is (-400, 0): the old item is at x =
    // -100 and the new one at 300, edge to edge.
    place(m_previous.item, way * progress);
    place(m_current.item, way * (progress - 1));
}
