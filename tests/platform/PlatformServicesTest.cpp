/*
 * Checks the small platform services: which addresses are opened, how the house banner changes its
 * text, and how sound, image picker and copy menu answer. Sinks stand in for the real opener and
 * player, so nothing leaves the test; an empty function takes them off again. The picker answers
 * through the event loop, so its result is waited for.
 */
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Pasteboard.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"
#include "platform/ui/AdBannerView.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/ImagePicker.h"
#include "support/Screenshot.h"

namespace {
// Counts how often the banner asks for its colour.
class Grey : public QObject, public AdBannerDelegate {
public:
    QColor adBackgroundColor(AdBannerView*) override {
        ++asked;
        return Qt::gray;
    }
    int asked = 0;
};
}  // namespace

TEST(UrlOpener, OnlyWebMailAndTelephoneAddressesOpen) {
    QList<QUrl> opened;
    UrlOpener::setSink([&](const QUrl& url) { opened << url; });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/a?b=c", true},  {"http://example.org", true},
        {"mailto:someone@example.org", true}, {"tel:+393331234567", true},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},
        {"mirvo://send?text=hi", false},      {"not a url", false},
    };
    for (const Case& c : cases) {
        // The return value has to agree with the table, and the count below checks that the sink
        // got the four accepted addresses and no others.
        EXPECT_EQ(UrlOpener::openURL(QUrl(c.url)), c.opens) << c.url;
    }
    EXPECT_EQ(opened.size(), 4);
    // The sink holds a reference to the local list, so it must be gone before the list is.
    UrlOpener::setSink({});
}

TEST(AdBannerView, HouseAdsInTurnOnItsDelegatesBackground) {
    QWidget main;
    main.resize(320, 480);
    auto* banner = new AdBannerView(1234, 5678, QString(), &main);
    Grey grey;
    banner->setDelegate(&grey);
    banner->setRefreshInterval(10);
    EXPECT_EQ(banner->size(), QSize(320, 53));
    EXPECT_EQ(banner->refreshInterval(), 10);
    EXPECT_EQ(banner->publisherId(), 1234);
    const QString first = banner->currentAdText();
    banner->refresh();
    // One refresh must give a different text, so showing the same text twice running fails.
    EXPECT_NE(banner->currentAdText(), first);
    main.show();
    TestSupport::saveScreenshot(banner, "ad-banner");
    EXPECT_GT(grey.asked, 0);
}

TEST(PlatformServices, SoundPickerAndCopyMenuAnswerWithoutWaiting) {
    QStringList played;
    SoundPlayer::setSink([&](const QString& name) { played << name; });
    SoundPlayer::play("sound");
    EXPECT_EQ(played, QStringList({"sound"}));
    SoundPlayer::setSink({});

    // With no camera to use, pick() still answers, once and with a null image, so a caller need
    // not treat this case apart.
    EXPECT_FALSE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceTypeCamera));
    QObject owner;
    int answers = 0;
    bool null = false;
    ImagePicker::pick(ImagePicker::SourceTypeCamera, nullptr, &owner, [&](const QImage& image) {
        ++answers;
        null = image.isNull();
    });
    // No answer may come from inside the call; the caller can finish its own setup first.
    EXPECT_EQ(answers, 0) << "answered later";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 3000));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(null);
    auto* gone = new QObject;
    ImagePicker::pick(ImagePicker::SourceTypeCamera, nullptr, gone,
                      [&](const QImage&) { ++answers; });
    // The owner goes before the event loop runs, so its answer must be dropped and the count stays
    // at 1.
    delete gone;
    QTest::qWait(5);
    EXPECT_EQ(answers, 1);

    QWidget balloon;
    balloon.show();
    QMenu* menu =
        EditMenu::showCopyMenu(&balloon, QPoint(5, 5), [] { Pasteboard::setString("ciao ü"); });
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    // Triggers the action directly, with no mouse or open popup loop involved; the callback then
    // fills the pasteboard.
    menu->actions().first()->trigger();
    EXPECT_EQ(Pasteboard::string(), "ciao ü");
    menu->close();
}
