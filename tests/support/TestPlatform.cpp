/*
 * Gives tests a device whose disk, secret store, camera and location answer as their public fields
 * say. A change to the disk passes two gates before it reaches LocalDisk: the folder check, then
 * the countdown of operations. Reads of secrets, captures and location requests answer through the
 * receiver's event loop, so the caller's own call returns first.
 */
#include "TestPlatform.h"

#include "SamplePictures.h"

#include <QDir>
#include <csignal>

namespace {

void later(QObject *receiver, const std::function<void()> &action)
{
    QMetaObject::invokeMethod(receiver, action, Qt::QueuedConnection);
}

Status killed()
{
    return Status::failure("Killed");
}

} // namespace

Status TestDisk::write(const QString &path, const QByteArray &bytes)
{
    if (!isInside(path))
        return Status::failure("Outside the data folder");
    if (!isAlive())
        return killed();
    // With full set, 101 bytes pass just 50 on, and the failure is reported whatever LocalDisk
    // answered.
    const Status written = LocalDisk::write(path, full ? bytes.left(bytes.size() / 2) : bytes);
    return full ? Status::failure("No space left on device") : written;
}

Status TestDisk::replace(const QString &from, const QString &to)
{
    if (!isInside(from) || !isInside(to))
        return Status::failure("Outside the data folder");
    return isAlive() ? LocalDisk::replace(from, to) : killed();
}

Status TestDisk::remove(const QString &path)
{
    if (!isInside(path))
        return Status::failure("Outside the data folder");
    return isAlive() ? LocalDisk::remove(path) : killed();
}

bool TestDisk::isInside(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(root).absoluteFilePath(path));
    // The added slash keeps "/data2" from counting as inside "/data". Cleaning the path first
    // resolves any "..".
    if (root.isEmpty() || clean.startsWith(QDir::cleanPath(root) + '/'))
        return true;
    strays.append(path);
    return false;
}

bool TestDisk::isAlive()
{
    if (operationsLeft == 0 && killsProcess)
        std::raise(SIGKILL);
    // The count stays at 0, so 2 lets two operations through and fails all later ones.
    if (operationsLeft == 0)
        return false;
    if (operationsLeft > 0)
        --operationsLeft;
    return true;
}

void TestSecrets::read(const QString &key, QObject *receiver, Handler handler)
{
    later(receiver, [this, key, handler] { handler(secrets.value(key)); });
}

void TestSecrets::write(const QString &key, const QString &secret)
{
    if (available && !secret.isEmpty())
        secrets.insert(key, secret);
    else
        secrets.remove(key);
}

void TestMedia::acquire(Kind, QObject *receiver, Handler handler)
{
    later(receiver, [this, handler] {
        handler(outcome, {picture.isEmpty() ? samplePicture({1600, 1200}) : picture, extension});
    });
}

bool TestLocation::locate(QObject *receiver, Handler handler)
{
    if (!starts)
        return false;
    if (holding)
        m_waiting.append({receiver, std::move(handler)});
    else
        later(receiver, [this, handler] { handler(position); });
    return true;
}

void TestLocation::report()
{
    // The list is emptied first, so a handler that asks again while holding waits for the next
    // report().
    for (const auto &[receiver, handler] : std::exchange(m_waiting, {})) {
        if (receiver)
            handler(position);
    }
}

TestPlatform::TestPlatform(Clock &clock, const DeviceFacts &facts, const QString &dataFolder)
    : platform{clock,    disk,     secrets,
               network,  launcher, media,
               location, facts,    dataFolder.isEmpty() ? sandbox.filePath("data") : dataFolder}
{
    // Set here because storageDirectory is known once platform is built.
    disk.root = platform.storageDirectory;
}
