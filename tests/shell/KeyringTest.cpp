/*
 * Keeps a secret under one service name, reads it back, finds nothing under another name, and
 * removes it by writing an empty string.
 */
#include "platform/SecretStore.h"

#include <QTest>

// Against the real keyring that `with-keyring` provides.
class KeyringTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecretIsKeptAndRemoved()
    {
        // The answer comes through a callback, so the lambda runs the event loop until the
        // optional is filled. qFatal ends the process.
        const auto read = [this](const char *service) {
            std::optional<QString> secret;
            Keychain(service).read("txtPassword", this, [&](const QString &value) { secret = value; });
            if (!QTest::qWaitFor([&] { return secret.has_value(); }, 30000))
                qFatal("The keyring does not answer");
            return *secret;
        };

        Keychain("Tarnwell one").write("txtPassword", "sécret");
        QCOMPARE(read("Tarnwell one"), "sécret");
        QCOMPARE(read("Tarnwell two"), "");
        Keychain("Tarnwell one").write("txtPassword", "");
        QCOMPARE(read("Tarnwell one"), "");
    }
};

QTEST_GUILESS_MAIN(KeyringTest)
#include "KeyringTest.moc"
