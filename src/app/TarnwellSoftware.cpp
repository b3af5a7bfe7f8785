/*
 * Starts the application's window in stages, so that a splash covers the loading of the first
 * screen. The constructor registers the image providers, starts compiling the first screen in the
 * background and builds the window. The window's first frame triggers showFirstView, which pushes
 * that screen; when the navigator reports it shown, the splash and its provider are dropped.
 */
#include "TarnwellSoftware.h"

#include "DPITestClass.h"
#include "DynamicSplashScreen.h"
#include "ScreenTable.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcStartup, "tarnwell.startup", QtInfoMsg)

TarnwellSoftware::TarnwellSoftware(Platform &platform, const Addresses &addresses)
    : m_context(platform, addresses)
    , m_navigator([this](Screen screen, const ViewData &) { return createRootPage(screen, m_context, m_navigator); })
{
    auto *splash = new DynamicSplashScreen::Picture(initialSize());
    m_splash = splash->url();
    // The engine takes ownership of the provider, so nothing here deletes it.
    m_engine.addImageProvider("splash", splash);

    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, &TarnwellSoftware::keyboardChanged);
    connect(keyboard, &QInputMethod::visibleChanged, this, &TarnwellSoftware::keyboardChanged);

    m_context.pictures.serve(m_engine);
    m_engine.addImportPath("qrc:/qt/qml");
    m_firstScreen = m_context.keys.restoreSession() ? Screen::MainContainer : Screen::Login;

    QQmlComponent main(&m_engine, QUrl("qrc:/qt/qml/Tarnwell/App/Main.qml"));
    // The engine's loading thread compiles the first screen while this one builds the window and shows the splash.
    m_firstView = std::make_unique<QQmlComponent>(&m_engine, rootViewFile(m_firstScreen), QQmlComponent::Asynchronous);
    // Passed as an initial property, so that application is set before the first bindings are
    // evaluated.
    QObject *root = main.createWithInitialProperties({{"application", QVariant::fromValue(this)}});
    m_window = qobject_cast<QQuickWindow *>(root);
    if (!m_window) {
        delete root;
        qCritical().noquote() << main.errorString();
        return;
    }
    // Queued, since the render thread may emit this signal; single-shot, since it comes with each
    // frame.
    connect(m_window, &QQuickWindow::frameSwapped, this, &TarnwellSoftware::showFirstView,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

TarnwellSoftware::~TarnwellSoftware()
{
    // Delegates delete themselves later, one level of nesting at a time, and would otherwise outlive the Theme that
    // they are bound to.
    constexpr int deepestNesting = 4;
    // Goes first, while the engine, the navigator and the context are still alive.
    delete window();
    for (int level = 0; level < deepestNesting; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickWindow *TarnwellSoftware::window() const
{
    return m_window;
}

int TarnwellSoftware::density() const
{
    return DPITestClass::runtimeDPI(m_context.platform.device);
}

qreal TarnwellSoftware::layoutScale() const
{
    // The pixel ratio is divided out because Qt applies it already: density 320 at ratio 2 gives
    // 320 / 160 / 2 = 1.
    return qreal(density()) / DPITestClass::layoutDensity / m_context.platform.device.pixelRatio;
}

QSize TarnwellSoftware::initialSize() const
{
    const DeviceFacts &device = m_context.platform.device;
    // From physical to logical pixels: 1080x1920 at ratio 3 becomes 360x640.
    return device.resolution / device.pixelRatio;
}

qreal TarnwellSoftware::keyboardTop() const
{
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    const QRectF area = keyboard->keyboardRectangle();
    return keyboard->isVisible() && !area.isEmpty() ? area.top() : qInf();
}

void TarnwellSoftware::showFirstView()
{
    // Connected before the push, so that the signal is not missed if it comes during it.
    connect(
        &m_navigator, &ViewNavigator::shown, this,
        [this] {
            m_firstView.reset();
            // The address is cleared before the provider is removed, so that the window no longer
            // points at it.
            m_splash.clear();
            emit splashChanged();
            m_engine.removeImageProvider("splash");
            connect(
                window(), &QQuickWindow::frameSwapped, this, [] { qCDebug(lcStartup) << "The first screen is shown"; },
                Qt::SingleShotConnection);
        },
        Qt::SingleShotConnection);
    m_navigator.pushView(m_firstScreen, {}, Slide::None);
}
