/*
 * Pairs a view with the item drawn for it, and animates between two such pairs, the current and
 * the previous. The navigator owns the views, the host the items.
 */
#pragma once

#include "ViewNavigator.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

// The place in a window where a navigator's screens are shown, and slide in and out.
class ViewHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewNavigator *navigator MEMBER m_navigator REQUIRED)
    Q_PROPERTY(int slideDuration MEMBER m_slideDuration)

public:
    explicit ViewHost(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Shown
    {
        const View *view = nullptr;
        // Null when there is no view or its QML failed to load.
        QPointer<QQuickItem> item;
    };

    void show(Slide slide);
    QQuickItem *createItem(View *view, const QUrl &qml);
    void destroyItemOf(const View *view);
    void arrange();

    ViewNavigator *m_navigator = nullptr;
    // In milliseconds; at 0 the screens change without a slide.
    int m_slideDuration = 0;
    Shown m_current;
    Shown m_previous;
    // The way the items move, in multiples of the host's size.
    QPointF m_direction;
    QVariantAnimation m_slide;
};
