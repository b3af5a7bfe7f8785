#include "KeyValueStore.h"

KeyValueStore::KeyValueStore(const QString &fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

bool KeyValueStore::load()
{
    // QSettings parses lazily, and knows of a malformed file only once it has been asked for its keys.
    m_settings.allKeys();
    return m_settings.status() == QSettings::NoError;
}

void KeyValueStore::setValue(const QString &key, const QString &value)
{
    if (!contains(key) || this->value(key) != value)
        m_settings.setValue(key, value);
}
