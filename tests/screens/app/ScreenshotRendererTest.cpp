#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "app/ScreenshotRenderer.h"
#include "platform/ui/Animator.h"
#include "service/RequestManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/TestSupport.h"

TEST(ScreenshotRenderer, DrawsANamedScreenInBothOrientations) {
    TestSupport::freshDatabase();
    // The main screen's panes ask the service as they load: nothing goes out, and nothing
    // answers into a later test.
    const auto transport = FakeTransport::install();
    const QString file = QString(MIRVO_BINARY_DIR) + "/screenshots/rendered-CaptchaView.png";
    QFile::remove(file);
    QFile::remove(ScreenshotRenderer::landscapeFile(file));
    QString error;
    ASSERT_TRUE(ScreenshotRenderer::render("CaptchaView", file, &error)) << error.toStdString();
    EXPECT_EQ(QImage(file).size(), QSize(320, 480));
    EXPECT_EQ(QImage(ScreenshotRenderer::landscapeFile(file)).size(), QSize(480, 320));

    EXPECT_FALSE(ScreenshotRenderer::render("NoSuchScreen", file, &error));
    EXPECT_TRUE(error.contains("NoSuchScreen"));
    Animator::setInstant(false);
    FakeTransport::uninstall();
}

// A screenshot run ends as a run does: the next start finds no trace of an unclean end (which
// would have it check the whole file), and what the screens ask goes to the store's endpoint.
TEST(ScreenshotRenderer, EndsCleanlyAndAsksTheStoresEndpoint) {
    TestSupport::freshDatabase();
    SettingsManager::writeValue("127.0.0.1:9", SettingsKeys::MirvoDefaultHost);
    SettingsManager::writeValue("127.0.0.1:9", SettingsKeys::MirvoOptionsHost);
    const auto transport = FakeTransport::install();
    const QString file = QString(MIRVO_BINARY_DIR) + "/screenshots/rendered-main.png";
    QString error;
    ASSERT_TRUE(ScreenshotRenderer::render("UserConversationListContainer", file, &error))
        << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(SQLite::databasePath() + ".open"));
    ASSERT_FALSE(transport->posts().isEmpty());
    for (const FakeTransport::Post& post : transport->posts()) {
        EXPECT_EQ(post.url.port(), 9) << post.url.toString().toStdString();
    }
    Animator::setInstant(false);
    FakeTransport::uninstall();
    RequestManager::reset();
}
