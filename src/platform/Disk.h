#pragma once

#include "Status.h"

// The four operations from which the store builds writes that survive a crash or a power cut.
class Disk
{
public:
    virtual ~Disk() = default;

    // Creates the file, and succeeds only once its bytes are on the medium.
    virtual Status write(const QString &path, const QByteArray &bytes) = 0;
    // Moves a file, atomically taking the place of the target.
    virtual Status replace(const QString &from, const QString &to) = 0;
    // A file that is already gone counts as removed.
    virtual Status remove(const QString &path) = 0;
    // Makes the folder's list of names durable.
    virtual Status syncFolder(const QString &path) = 0;
};

class LocalDisk : public Disk
{
public:
    Status write(const QString &path, const QByteArray &bytes) override;
    Status replace(const QString &from, const QString &to) override;
    Status remove(const QString &path) override;
    Status syncFolder(const QString &path) override;
};
