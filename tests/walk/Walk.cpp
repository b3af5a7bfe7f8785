#include "Walk.h"

Walk::Walk(DeviceFacts facts, QString deviceName, QString folder)
    : m_facts(std::move(facts))
    , m_deviceName(std::move(deviceName))
    , m_folder(std::move(folder))
{
}

Device &Walk::start(Device::Options options)
{
    m_device.reset();
    office.setOffline(false);
    options.facts = m_facts;
    m_device = std::make_unique<Device>(office, options);
    return *m_device;
}

void Walk::at(const QString &screen, const QString &variant)
{
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_device->screen(), screen);

    // Toasts would cover what the picture is taken for.
    if (!variant.startsWith("toast") && m_device->context().toasts.rowCount() > 0)
        m_device->wait(10s);
    const QImage picture = m_device->screenshot();
    if (!m_folder.isEmpty()) {
        const QString name = screen + '-' + m_deviceName + (variant.isEmpty() ? "" : '-' + variant);
        QVERIFY(picture.save(m_folder + '/' + name + ".png"));
    }
}
