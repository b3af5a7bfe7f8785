#pragma once

#include "platform/Platform.h"

#include <QHash>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

// The real disk, until the test lets it fail.
class TestDisk final : public LocalDisk
{
public:
    bool full = false;
    // Stands for a kill: after so many more operations, none has any effect. Negative for no kill.
    int operationsLeft = -1;
    // A change to a file outside this folder is refused, and its path kept.
    QString root;
    QStringList strays;
    // Makes that kill a real one: the process ends with SIGKILL at that operation, before it has any effect.
    bool killsProcess = false;

    Status write(const QString &path, const QByteArray &bytes) override;
    Status replace(const QString &from, const QString &to) override;
    Status remove(const QString &path) override;

private:
    bool isAlive();
    bool isInside(const QString &path);
};

class TestSecrets final : public SecretStore
{
public:
    bool available = true;
    // Whether a request can be made, when the provider is available.
    bool starts = true;
    QHash<QString, QString> secrets;

    void read(const QString &key, QObject *receiver, Handler handler) override;
    void write(const QString &key, const QString &secret) override;
};

class TestLauncher final : public Launcher
{
public:
    QStringList links; // As they would go to the device, percent-encoded.
    bool exited = false;

    void open(const QUrl &link) override { links.append(QString::fromLatin1(link.toEncoded())); }
    void exitApplication() override { exited = true; }
};

class TestMedia final : public MediaSource
{
public:
    bool hasCamera = true;
    Outcome outcome = Outcome::Completed;
    QByteArray picture;        // What the next capture gives; a landscape sample while this is empty.
    QString extension = "jpg"; // As the device tells it of the file.

    bool isSupported(Kind kind) const override { return kind == Kind::Library || hasCamera; }
    void acquire(Kind kind, QObject *receiver, Handler handler) override;
};

class TestLocation final : public LocationProvider
{
public:
    std::optional<Position> position;
    bool available = true;
    // Whether a request can be made, when the provider is available.
    bool starts = true;
    // Requests wait for report() instead of being answered at once.
    bool holding = false;

    bool isAvailable() const override { return available; }
    bool locate(QObject *receiver, Handler handler) override;
    // Answers the waiting requests whose receivers are still there.
    void report();
    qsizetype waiting() const { return m_waiting.size(); }

private:
    QList<std::pair<QPointer<QObject>, Handler>> m_waiting;
};

// A device's facilities and its data folder. They outlast any number of restarts of the application.
struct TestPlatform
{
    // Without a folder, the data folder is "data" in the sandbox, so that a test can see what is written beside it.
    explicit TestPlatform(Clock &clock, const DeviceFacts &facts = DeviceFacts::androidPhone(),
                          const QString &dataFolder = {});

    QTemporaryDir sandbox;
    TestDisk disk;
    TestSecrets secrets;
    NetworkWatcher network;
    TestLauncher launcher;
    TestMedia media;
    TestLocation location;
    Platform platform;
};
