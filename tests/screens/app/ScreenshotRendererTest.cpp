#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "app/ScreenshotRenderer.h"
#include "platform/ui/Animator.h"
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
