#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/CredentialStore.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/KeychainCredentialStore.h"
#include "support/TestSupport.h"

// These talk to a real Secret Service. scripts/test provides one (a private D-Bus session with
// an unlocked gnome-keyring) and sets MIRVO_REQUIRE_SECRET_SERVICE, so that there a missing
// service is a failure rather than a skip.
namespace {
bool& touchedTheBus() {
    static bool touched = false;
    return touched;
}

// Qt keeps the session bus it first reached for the whole process, so after the test without
// a service no later test here can reach a real one.
bool& pointedAtMissingBus() {
    static bool pointed = false;
    return pointed;
}

QString serviceName() {
    return QString("mirvo-test-%1").arg(QCoreApplication::applicationPid());
}
}  // namespace

TEST(KeychainCredentialStoreTest, KeepsReadsAndRemovesPasswordsInTheSecretService) {
    const bool required = qEnvironmentVariableIsSet("MIRVO_REQUIRE_SECRET_SERVICE");
    if (!required && !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        GTEST_SKIP() << "no D-Bus session here";
    }
    if (pointedAtMissingBus()) {
        GTEST_SKIP() << "this process was pointed at a missing session bus";
    }
    touchedTheBus() = true;
    LogCapture log;
    KeychainCredentialStore store(serviceName(), 10000);

    EXPECT_EQ(store.get("account/100").status, CredentialStore::Status::NotFound);
    ASSERT_TRUE(store.available()) << log.lines().join("\n").toStdString();
    ASSERT_TRUE(store.set("account/100", "account secret"));
    ASSERT_TRUE(store.set("social/100", "social secret"));

    // A second handle reads what the service holds, not what the first one remembers.
    KeychainCredentialStore other(serviceName(), 10000);
    const CredentialStore::Answer account = other.get("account/100");
    EXPECT_EQ(account.status, CredentialStore::Status::Found);
    EXPECT_EQ(account.secret, "account secret");
    EXPECT_EQ(other.get("social/100").secret, "social secret");
    ASSERT_TRUE(other.set("account/100", ""));
    EXPECT_EQ(KeychainCredentialStore(serviceName(), 10000).get("account/100").status,
              CredentialStore::Status::Found);

    EXPECT_TRUE(store.remove("account/100"));
    EXPECT_TRUE(store.remove("social/100"));
    EXPECT_TRUE(store.remove("never/there"));
    EXPECT_EQ(store.get("social/100").status, CredentialStore::Status::NotFound);
    EXPECT_EQ(KeychainCredentialStore(serviceName(), 10000).get("social/100").status,
              CredentialStore::Status::NotFound);
    EXPECT_TRUE(store.available());
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains("secret")) << line.toStdString();
    }
}

TEST(KeychainCredentialStoreTest, ALockedKeyringIsUnavailableNotEmpty) {
    const bool required = qEnvironmentVariableIsSet("MIRVO_REQUIRE_SECRET_SERVICE");
    if (!required && !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        GTEST_SKIP() << "no D-Bus session here";
    }
    touchedTheBus() = true;
    // The keyring of the test session is unlocked, and says so.
    EXPECT_FALSE(KeychainCredentialStore::defaultCollectionLocked());

    int notices = 0;
    CredentialStore::setUnavailableNotifier([&notices] { ++notices; });
    CredentialStore::setShared(nullptr);  // a new run for the notice
    LogCapture log;
    // A locked keyring whose unlock prompt was dismissed: the service finds no entry.
    KeychainCredentialStore store(serviceName() + "-locked", 10000, [] { return true; });
    EXPECT_EQ(store.get("mirvo_password").status, CredentialStore::Status::Unavailable);
    EXPECT_FALSE(store.available());
    EXPECT_EQ(store.get("mirvo_password").status, CredentialStore::Status::Unavailable);
    EXPECT_FALSE(store.set("mirvo_password", "typed"));
    EXPECT_EQ(store.get("mirvo_password").secret, "typed");
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(log.contains("locked"));
    CredentialStore::setUnavailableNotifier({});
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
}

TEST(KeychainCredentialStoreTest, WithoutAServiceItSaysSoOnceAndKeepsPasswordsInMemory) {
    if (touchedTheBus()) {
        GTEST_SKIP() << "this process already reached a session bus";
    }
    pointedAtMissingBus() = true;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool hadBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/mirvo-test-bus");
    int notices = 0;
    CredentialStore::setUnavailableNotifier([&notices] { ++notices; });
    CredentialStore::setShared(nullptr);  // a new run for the notice
    LogCapture log;
    KeychainCredentialStore store(serviceName(), 5000);

    const CredentialStore::Answer first = store.get("mirvo_password");
    EXPECT_EQ(first.status, CredentialStore::Status::Unavailable);
    EXPECT_FALSE(store.available());
    EXPECT_FALSE(store.set("mirvo_password", "typed secret"));
    EXPECT_EQ(store.get("mirvo_password").secret, "typed secret");
    EXPECT_EQ(store.get("account/1").status, CredentialStore::Status::Unavailable);
    EXPECT_FALSE(store.set("account/1", "another"));
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(log.contains("kept in memory"));
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains("secret") || line.contains("another")) << line.toStdString();
    }
    CredentialStore::setUnavailableNotifier({});
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    if (hadBus) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    } else {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}
