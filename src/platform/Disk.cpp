/*
 * Wraps QFile and POSIX calls and turns their results into a Status. A save that must survive a
 * power cut takes write() to a new name, then replace(), then syncFolder(), since a rename is
 * durable only once its folder is synced.
 */
#include "Disk.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

Status outcome(bool succeeded)
{
    // errno must still be that of the failed call, so nothing that may change it can run in
    // between.
    return succeeded ? Status::success() : Status::failure(qt_error_string(errno));
}

} // namespace

// QSaveFile will not do: it renames even when its sync has failed.
Status LocalDisk::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unbuffered, so that the bytes have reached the system before fsync() is called on the
    // handle.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        return Status::failure(file.errorString());
    return outcome(::fsync(file.handle()) == 0);
}

Status LocalDisk::replace(const QString &from, const QString &to)
{
    return outcome(std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0);
}

Status LocalDisk::remove(const QString &path)
{
    return outcome(::unlink(QFile::encodeName(path)) == 0 || errno == ENOENT);
}

Status LocalDisk::syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return outcome(false);
    // Runs after the result is made, so that close() cannot change the errno it reports.
    const auto closer = qScopeGuard([folder] { ::close(folder); });
    return outcome(::fsync(folder) == 0);
}
