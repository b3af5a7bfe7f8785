/*
 * Turns ledger lines into tab-separated text and back, syncing each one to disk before reporting
 * success.
 */
#include "Ledger.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace ledger {

bool append(const QString &path, const LedgerLine &line)
{
    QStringList fields{line.verb, line.kind, line.marker, line.workorder};
    // Tabs and line breaks separate fields and lines, so inside a value they become blanks and are
    // not restored on reading.
    for (auto value = line.values.begin(); value != line.values.end(); ++value)
        fields.append(value.key() + '=' + QString(value.value()).replace('\t', ' ').replace('\n', ' '));
    const QByteArray bytes = fields.join('\t').toUtf8() + '\n';

    const int file = ::open(QFile::encodeName(path), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    // A short write counts as a failure, as does a failed sync.
    const bool written = ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(file) == 0;
    // Closes first, so that the descriptor is released even when writing failed.
    return ::close(file) == 0 && written;
}

QList<LedgerLine> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<LedgerLine> lines;
    const QByteArray bytes = file.readAll();
    // Cuts at the last line break: "a\nb" gives just "a", and without any break nothing is read.
    const qsizetype end = bytes.lastIndexOf('\n');
    for (const QByteArray &text : end < 0 ? QList<QByteArray>() : bytes.first(end).split('\n')) {
        const QStringList fields = QString::fromUtf8(text).split('\t');
        if (fields.size() < 4)
            continue;
        LedgerLine line{fields[0], fields[1], fields[2], fields[3], {}};
        // Splits at the first "=", so "a=b=c" gives the value "b=c".
        for (const QString &field : fields.mid(4))
            line.values.insert(field.section('=', 0, 0), field.section('=', 1));
        lines.append(line);
    }
    return lines;
}

} // namespace ledger
