/*
 * Carries a walk from screen to screen: start() replaces the device, at() checks and photographs
 * what is shown, and end() lets the device go. The office and the set of reached screens outlive
 * the single device, so they add up over a whole walk.
 */
#include "Walk.h"

#include "navigation/ViewHost.h"

#include <QQuickWindow>

namespace {

// Each place that shows screens, the frames inside a screen among them, shows one.
void collectShown(QQuickItem *item, QSet<QString> &screens)
{
    // A hidden item ends the search of its whole branch, so screens kept alive behind the shown
    // one do not count as reached.
    if (!item->isVisible())
        return;
    if (const auto *host = qobject_cast<ViewHost *>(item)) {
        const auto *navigator = host->property("navigator").value<ViewNavigator *>();
        if (navigator && navigator->activeScreen())
            screens.insert(screens::nameOf(*navigator->activeScreen()));
    }
    for (QQuickItem *child : item->childItems())
        collectShown(child, screens);
}

} // namespace

Walk::Walk(DeviceFacts facts, QString deviceName, QString folder)
    : m_facts(std::move(facts))
    , m_deviceName(std::move(deviceName))
    , m_folder(std::move(folder))
{
}

Device &Walk::start(Device::Options options)
{
    // The last device goes first, so that the leaving hook sees it before the office is put back
    // online.
    end();
    office.setOffline(false);
    options.facts = m_facts;
    m_device = std::make_unique<Device>(office, options);
    m_device->lenient = exploring;
    return *m_device;
}

void Walk::at(const QString &screen, const QString &variant)
{
    // A failed check only returns from at(), and the route goes on tapping. Stopping here keeps
    // the first failure from being followed by a string of others.
    if (QTest::currentTestFailed())
        return;
    collectShown(m_device->window()->contentItem(), m_reached);
    const QString shown = m_device->screen();
    if (!exploring)
        QCOMPARE(shown, screen);

    // Toasts would cover what the picture is taken for.
    if (!variant.startsWith("toast") && m_device->context().toasts.rowCount() > 0)
        m_device->wait(10s);
    const QImage picture = m_device->screenshot();
    // While exploring, another screen may be on show, and its picture must not be kept under the
    // expected name. A matching one becomes, for example, Login-phone-toast.png.
    if (!m_folder.isEmpty() && shown == screen) {
        const QString name = screen + '-' + m_deviceName + (variant.isEmpty() ? "" : '-' + variant);
        QVERIFY(picture.save(m_folder + '/' + name + ".png"));
    }
    if (inspecting)
        inspecting(*m_device);
}

void Walk::end()
{
    // The hook runs while the device still exists. A second end() finds no device and does
    // nothing.
    if (m_device && leaving)
        leaving(*m_device);
    m_device.reset();
}
