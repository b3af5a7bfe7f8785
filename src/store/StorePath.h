#pragma once

#include <QHashFunctions>
#include <QString>

// A place below the storage directory. Its segments come from outside (logins, ids, file names), so a path can only
// grow one checked segment at a time; after a bad one it stays invalid, and the store refuses it.
class StorePath
{
public:
    StorePath() = default;
    explicit StorePath(const QString &segment);

    StorePath operator/(const QString &segment) const;
    StorePath withSuffix(const QString &suffix) const { return parent() / (name() + suffix); }

    bool isValid() const { return !m_path.isEmpty(); }
    QString name() const { return m_path.section(u'/', -1); }
    StorePath parent() const;
    const QString &toString() const { return m_path; }

    bool operator==(const StorePath &) const = default;

private:
    QString m_path;
};

inline size_t qHash(const StorePath &path, size_t seed = 0)
{
    return qHash(path.toString(), seed);
}
