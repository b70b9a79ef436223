// The one main of every test binary: no display, and a fresh home with its own XDG folders,
// so that no test sees the user's data or another run's.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "platform/CredentialStore.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/Localizer.h"
#include "support/CleanProcessState.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");

    QTemporaryDir home(QDir::tempPath() + "/mirvo-test-XXXXXX");
    if (!home.isValid()) {
        return 2;
    }
    const QString root = home.path();
    const QStringList folders = {".local/share", ".config", ".cache", "runtime"};
    for (const QString& folder : folders) {
        QDir(root).mkpath(folder);
    }
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "en");

    // As root the web engine's sandbox cannot run; it reads this before the application object.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "Running as root: QTWEBENGINE_DISABLE_SANDBOX=1\n");
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Mirvo");
    QApplication::setApplicationName("mirvo");
    // The texts of every area, as the program shows them.
    Localizer::installTranslators();

    // Only the test of the Secret Service itself talks to a real store.
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    // Every test starts from clean process-wide state, whatever ran before it in this process.
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanProcessState);

    const int result = RUN_ALL_TESTS();
    // What the last test left for deletion goes before the process ends, so that a leak
    // check at exit sees only what nothing will ever free.
    CleanProcessState::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
