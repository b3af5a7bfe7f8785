#pragma once

#include "Screen.h"
#include "View.h"
#include "ViewData.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Shows one screen at a time. There is no stack: going back pushes too.
class ViewNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A navigator belongs to the application, the hub or a frame")

public:
    struct Page
    {
        std::unique_ptr<View> view;
        QUrl qml;
    };
    using Factory = std::function<Page(Screen, const ViewData &)>;

    // The frame is the screen that holds this navigator, if any.
    explicit ViewNavigator(Factory factory, const View *frame = nullptr);
    ~ViewNavigator() override;

    // The screen is built once the current event has returned; of several pushes before that, the last one counts.
    void pushView(Screen screen, const ViewData &data = {}, Slide slide = Slide::Left);

    View *activeView() const { return m_current.view.get(); }
    const QUrl &activeQml() const { return m_current.qml; }
    std::optional<Screen> activeScreen() const { return m_screen; }
    bool isPushing() const { return m_next.has_value(); }

    // Called by what shows the screens, once the previous one has slid away.
    void releasePrevious();

signals:
    void shown(Slide slide);
    void aboutToRelease(View *view);

private:
    struct Push
    {
        Screen screen;
        ViewData data;
        Slide slide;
    };

    void leaveCurrent();
    void showNext();
    void release(Page &page);

    Factory m_factory;
    const View *m_frame;
    std::optional<Push> m_next;
    std::optional<Screen> m_screen;
    Page m_current;
    Page m_previous;
};
