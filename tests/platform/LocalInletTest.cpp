/*
 * Checks the local socket that takes short messages, and the folder it lives in. The first test
 * tries privateFolder() on several kinds of path, then open() through a link. The second connects
 * clients to an open inlet and collects what its received signal hands over: a message arrives
 * once its sender has closed, if it is within the size limit.
 */
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/LocalInlet.h"

namespace {
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}

TEST(LocalInlet, TakesOnlyAFolderOfItsOwnThatIsNoLink) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString root = scratch.path();
    ASSERT_TRUE(QDir(root).mkdir("open"));
    // This makes mode 755, so the folder starts with rights for group and others that
    // privateFolder() has to remove.
    QFile::setPermissions(root + "/open", kOwnerOnly | QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup);
    ASSERT_TRUE(QDir(root).mkdir("target"));
    ASSERT_TRUE(QFile::link(root + "/target", root + "/link"));
    QFile file(root + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"missing", true},         // made, for its owner only
        {"open", true},            // ours: the others' rights are taken off
        {"link", false},           // a link may lead anywhere, whoever made it
        {"file", false},           // not a folder
        {"absent/deeper", false},  // its parent is missing
    };
    for (const Case& c : cases) {
        const QString folder = root + "/" + c.name;
        QString error;
        EXPECT_EQ(LocalInlet::privateFolder(folder, &error), c.accepted) << c.name;
        EXPECT_EQ(error.isEmpty(), c.accepted) << c.name;
        if (c.accepted) {
            // Qt reports the rights of the current user in bits of their own beside the owner's.
            // They are masked off, and what remains must be mode 700.
            EXPECT_EQ(
                QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                kOwnerOnly)
                << c.name;
        }
    }
    LocalInlet inlet("Test message", 16);
    QString error;
    // The link leads to a real folder, so a socket made through it would show up under "target".
    EXPECT_FALSE(inlet.open(root + "/link/socket", &error));
    EXPECT_FALSE(QFile::exists(root + "/target/socket"));
}

TEST(LocalInlet, APeerThatNeverClosesHoldsUpNobodyElse) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    LocalInlet inlet("Test message", 16);
    QString error;
    // The "inlet" folder does not exist yet: open() makes it, since its parent is there.
    ASSERT_TRUE(inlet.open(scratch.path() + "/inlet/socket", &error)) << error.toStdString();
    QList<QByteArray> received;
    QObject::connect(&inlet, &LocalInlet::received,
                     [&](const QByteArray& message) { received << message; });

    // This client stays connected to the end of the test with its message unfinished, so "half"
    // must not be received.
    QLocalSocket lingering;
    lingering.connectToServer(inlet.path());
    ASSERT_TRUE(lingering.waitForConnected(3000));
    lingering.write("half");
    lingering.flush();

    // The first message has 18 bytes against a limit of 16. The second shows that the inlet goes
    // on after dropping it.
    for (const QByteArray& message : {QByteArray("0123456789abcdefXX"), QByteArray("hello")}) {
        QLocalSocket socket;
        socket.connectToServer(inlet.path());
        ASSERT_TRUE(socket.waitForConnected(3000));
        socket.write(message);
        socket.waitForBytesWritten(3000);
        socket.disconnectFromServer();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 3000));
    EXPECT_EQ(received, QList<QByteArray>({"hello"})) << "the one over 16 bytes is dropped";
}
