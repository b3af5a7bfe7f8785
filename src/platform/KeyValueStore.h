#pragma once

#include <QSettings>

// Texts that survive a restart. A key that was never written reads as the empty text.
class KeyValueStore
{
public:
    explicit KeyValueStore(const QString &fileName);

    bool load();
    bool contains(const QString &key) const { return m_settings.contains(key); }
    QString value(const QString &key) const { return m_settings.value(key).toString(); }
    void setValue(const QString &key, const QString &value);
    void remove(const QString &key) { m_settings.remove(key); }

private:
    QSettings m_settings; // Writes the changes of one event together, as soon as that event is over.
};
