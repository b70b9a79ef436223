/*
 * Tests posting a status to several social networks, first the rules for limits, targets and
 * balloon layout, then the whole screen. The screen tests type and click on the widgets while a
 * fake transport catches the posts, so a test can read what was sent and answer with a raw reply
 * body. The results kept from earlier replies tie the posts together: they decide which networks a
 * retry asks, which balloons show and which length limit applies. A post leaves after a short
 * delay, which must have passed before the transport is read.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "model/User.h"
#include "platform/CredentialStore.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/social/SocialController.h"
#include "screens/social/SocialPostRules.h"
#include "screens/social/SocialServiceActivation.h"
#include "screens/social/SocialServiceResults.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Results are keyed by the id as text, so these two come back as "100" and "101" in the maps and
// the reply bodies below.
constexpr int kTwitter = 100;
constexpr int kFacebook = 101;

// Builds a network in memory alone, so the rule tests need no database.
SocialServicePtr network(int id, int maxLength) {
    auto service = std::make_shared<SocialService>();
    service->setSId(id);
    service->setMaxLength(maxLength);
    service->setName(QString("N%1").arg(id));
    return service;
}

TEST(SocialPostRulesTest, LimitTargetsAndAvoidList) {
    const QList<SocialServicePtr> active{network(kTwitter, 140), network(kFacebook, 420)};
    // With no network at all the limit falls back to 140. With two networks it is the smaller of
    // 140 and 420.
    EXPECT_EQ(SocialPostRules::limit({}, {}), 140);
    EXPECT_EQ(SocialPostRules::limit(active, {}), 140);
    // Code 20 means the network took the text. So 100 is done and goes on the avoid list, 101 with
    // its 48 is the one target left, and the limit rises from 140 to 420.
    const SocialPostRules::Results partly{{"100", "20"}, {"101", "48"}};
    EXPECT_EQ(SocialPostRules::limit(active, partly), 420);
    EXPECT_EQ(SocialPostRules::targets(active, partly).size(), 1);
    EXPECT_EQ(SocialPostRules::avoidList(partly), QStringList{"100"});
    EXPECT_FALSE(SocialPostRules::allTaken(active, partly));
    // With no target left there is no network whose limit could apply, and the limit becomes
    // 10000, unlike the 140 for an empty list of networks.
    const SocialPostRules::Results all{{"100", "20"}, {"101", "20"}};
    EXPECT_EQ(SocialPostRules::limit(active, all), 10000);
    EXPECT_TRUE(SocialPostRules::allTaken(active, all));
    // An empty list must not count as taken, although no network in it is still waiting. Otherwise
    // a user without networks would look like one whose post had gone everywhere.
    EXPECT_FALSE(SocialPostRules::allTaken({}, all));
}

// Merging keeps the networks of both maps, and the later code wins unless the earlier one is 20.
// In the first case 101 goes from 48 to 20, 102 stays at 48, and 100 is carried over although the
// retry does not name it.
TEST(SocialPostRulesTest, ARetrysResultsJoinTheEarlierOnes) {
    const struct {
        SocialPostRules::Results earlier, retry, merged;
    } cases[] = {
        // The network that took the text was not asked again and keeps its success.
        {{{"100", "20"}, {"101", "48"}, {"102", "48"}},
         {{"101", "20"}, {"102", "48"}},
         {{"100", "20"}, {"101", "20"}, {"102", "48"}}},
        // A success is never undone by a later code for the same network.
        {{{"100", "20"}}, {{"100", "48"}, {"101", "31"}}, {{"100", "20"}, {"101", "31"}}},
        {{}, {{"100", "48"}}, {{"100", "48"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SocialPostRules::merged(c.earlier, c.retry), c.merged);
    }
}

TEST(SocialPostRulesTest, BalloonsWrapOntoNewRows) {
    // Row end 270 on a 320-wide view.
    const QList<QRect> frames =
        SocialPostRules::balloonFrames({QSize(100, 30), QSize(100, 30), QSize(60, 30)}, 320);
    // The first row starts at x 40 and a gap of 5 follows each balloon, so the second one starts
    // at 40 + 100 + 5 = 145.
    EXPECT_EQ(frames.at(0), QRect(40, 0, 100, 30));
    // 145 + 100 + 5 = 250 still fits.
    EXPECT_EQ(frames.at(1), QRect(145, 0, 100, 30));
    // 250 + 60 + 5 = 315 passes 270: a new row at x 5, 35 lower, the next x at 70.
    EXPECT_EQ(frames.at(2), QRect(5, 35, 60, 30));
    // A fourth balloon shows where the new row goes on: 5 + 60 + 5 = 70, on the same y of 35.
    const QList<QRect> more = SocialPostRules::balloonFrames(
        {QSize(100, 30), QSize(100, 30), QSize(60, 30), QSize(20, 30)}, 320);
    EXPECT_EQ(more.at(3), QRect(70, 35, 20, 30));
}

class SocialControllerTest : public ::testing::Test {
protected:
    // The credential store, the alert queue, the presenter, the request manager and the user are
    // shared by the whole process. They are set afresh before the window is built, so that nothing
    // from an earlier test reaches the screen.
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        // The presenter answers the alerts by itself, so no test here has to close one; the tests
        // just read the texts afterwards through shown().
        presenter.setAnswerAtOnce(0);
        RequestManager::reset();
        User::resetInstance();
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw");
        transport = FakeTransport::install();
        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
    }
    void TearDown() override {
        // The controllers go first, while the transport, the user and the presenter they work with
        // are still in place. The settle after it lets pending events run before those are taken
        // away.
        delete navigation;
        TestSupport::settle();
        FakeTransport::uninstall();
        User::resetInstance();
        // The presenter is a member of the fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        AlertPresenter::setCurrent(nullptr);
        AlertQueue::standardAlertQueue()->reset();
        CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
        Animator::setInstant(false);
    }
    // Must run before open() for the screen to start with this network. An ASSERT in a helper
    // leaves the helper alone, so after a failure here the test itself still runs on.
    void activate(int id, bool active = true) {
        const SocialServicePtr service = AccountManager::socialServiceWithId(id);
        ASSERT_TRUE(service);
        service->setUsername("anna");
        // Each network gets a password of its own, such as pw100, so two logins cannot be mistaken
        // for each other.
        service->setPassword(QString("pw%1").arg(id));
        service->setActive(active ? 1 : 0);
        ASSERT_GE(AccountManager::saveSocialService(service), 0);
    }
    void settle() {
        // Animations are finished first, so that whatever their ends set off is dealt with by the
        // settle that follows.
        Animator::finishAll();
        TestSupport::settle();
    }
    void open() {
        // The cast gives null when the factory returns nothing or another class, which the
        // assertion below reports.
        screen = qobject_cast<SocialController*>(ScreenFactory::create("SocialController"));
        ASSERT_NE(screen, nullptr);
        navigation->pushViewController(screen, false);
        settle();
    }
    // Pops whatever is on top: a results or activation page lying over the screen, or the screen
    // itself, which then stores its draft. After popping the screen itself, the tests read the
    // settings and the transport and no longer touch the screen pointer.
    void back() {
        navigation->popViewControllerAnimated(false);
        settle();
    }
    void type(const QString& text) {
        screen->msgTv()->setFocus();
        // Sent as single key presses, so the limit and the read-only state are applied to each
        // letter as they are for a user.
        QTest::keyClicks(screen->msgTv(), text);
        settle();
    }
    // Presses Send and lets the 0.1 s step run.
    void send() {
        QTest::mouseClick(screen->sendBtn(), Qt::LeftButton);
        // The margin of 50 ms makes sure that the delayed step has come due before the events are
        // settled; settling alone would not wait for it.
        QTest::qWait(SocialController::kPostDelayMs + 50);
        settle();
    }
    // Answers the waiting post with a raw body, so the parsing of the reply is tested too.
    void reply(const QByteArray& body) {
        transport->answer(body);
        settle();
    }
    // Without an index the latest post is read. At least one post must exist, since with none the
    // index would be -1 and out of range.
    QStringList postedNetworks(int index = -1) const {
        const Request& request =
            *transport->posts().at(index < 0 ? transport->posts().size() - 1 : index).request;
        QStringList ids;
        for (const Field& field : request.dynamicFields()) {
            // A name such as s[0][i] matches and its value is the id of one network. Fields that
            // start with s[ but end otherwise are skipped, so the list holds just the ids, in the
            // order they were sent.
            if (field.name().startsWith("s[") && field.name().endsWith("[i]")) {
                ids << field.value();
            }
        }
        return ids;
    }
    // Reads the latest post. A missing field and an empty one both give an empty string, so a test
    // for emptiness cannot tell them apart.
    QString fieldOf(const QString& name) const {
        for (const Field& field : transport->last().request->dynamicFields()) {
            if (field.name() == name) {
                return field.value();
            }
        }
        return QString();
    }
    QStringList balloonTexts() const {
        QStringList texts;
        for (ContactBalloon* balloon : screen->balloons()) {
            texts << balloon->text();
        }
        return texts;
    }
    QStringList shown() const { return presenter.shownMessages(); }

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    std::shared_ptr<FakeTransport> transport;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
    SocialController* screen = nullptr;
};
}  // namespace

TEST_F(SocialControllerTest, QuittingKeepsTheTypedTextAsTheDraft) {
    activate(kTwitter);
    open();
    type("Half a status");
    // The screen never disappears: the program ends with it on top.
    screen->applicationWillTerminate();
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::SocialDraft), "Half a status");
}

TEST_F(SocialControllerTest, TwoNetworksGiveTheSmallerLimitAndTheDraftIsKept) {
    activate(kTwitter);
    activate(kFacebook);
    // Written before open(), because the screen takes up the draft while it opens.
    SettingsManager::writeValue("draft text", SettingsKeys::SocialDraft);
    open();
    EXPECT_EQ(screen->title(), "Twitter, Facebook...");
    EXPECT_EQ(screen->msgTv()->text(), "draft text");
    EXPECT_EQ(balloonTexts(), (QStringList{"Twitter", "Facebook"}));
    EXPECT_EQ(screen->balloons().first()->pos(), QPoint(40, 0));
    EXPECT_EQ(screen->currentMaxLength(), 140);
    // The draft has 10 characters, so 140 - 10 = 130 are left.
    EXPECT_EQ(screen->counterLbl()->text(), "130");
    // Typing past the limit is refused and turns the counter red.
    screen->msgTv()->setText(QString(139, 'a'));
    // The b is the 140th character and is accepted; the c would be the 141st and is refused, so
    // the size stays at 140.
    type("bc");
    EXPECT_EQ(screen->msgTv()->text().size(), 140);
    EXPECT_TRUE(screen->textBox()->counterRed());
    // A paste that would pass the limit is refused whole; the next accepted edit turns the
    // counter white again.
    screen->msgTv()->setText(QString(130, 'a'));
    QGuiApplication::clipboard()->setText(QString(20, 'p'));
    // The paste goes in at the cursor. With 130 letters there and 20 on the clipboard the text
    // would reach 150, and the box does not cut the paste down to the 10 that would fit.
    screen->msgTv()->moveCursor(QTextCursor::End);
    screen->msgTv()->paste();
    settle();
    EXPECT_EQ(screen->msgTv()->text(), QString(130, 'a'));
    EXPECT_TRUE(screen->textBox()->counterRed());
    type("b");
    EXPECT_FALSE(screen->textBox()->counterRed());
    // The accepted b makes 131 characters, which leaves 140 - 131 = 9.
    EXPECT_EQ(screen->counterLbl()->text(), "9");
    screen->msgTv()->setText("A status with a picture");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    // The picture is set directly and the screen is then told of it, so the test needs no picker.
    screen->setPicture(picture);
    screen->picturePicked();
    settle();
    EXPECT_TRUE(screen->pictureAttachment()->hasThumbnail());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-posting-with-picture").isEmpty());
    // Landscape lets the box grow to 70 only, and the bar keeps to the screen's width.
    ASSERT_TRUE(window.setOrientation(3));
    settle();
    EXPECT_EQ(screen->textBox()->maxTVHeight(), SocialController::kLandscapeMaxTVHeight);
    EXPECT_EQ(screen->sendBtn()->parentWidget()->width(), screen->view()->width());
    EXPECT_EQ(screen->textBox()->box()->width(), screen->view()->width() - 80);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-posting-landscape").isEmpty());
    ASSERT_TRUE(window.setOrientation(1));
    settle();
    EXPECT_EQ(screen->textBox()->maxTVHeight(), SocialController::kPortraitMaxTVHeight);
    // Going back writes the draft.
    back();
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::SocialDraft),
              "A status with a picture");
    // Typing, pasting, adding a picture, turning and leaving must not post anything without a
    // press of Send.
    EXPECT_TRUE(transport->posts().isEmpty());
}

TEST_F(SocialControllerTest, WithoutAnActiveNetworkTheActivationPageOpensOnce) {
    open();
    EXPECT_EQ(screen->currentMaxLength(), 140);
    EXPECT_TRUE(screen->balloons().isEmpty());
    EXPECT_NE(qobject_cast<SocialServiceActivation*>(navigation->topViewController()), nullptr);
    back();
    // Once the user has gone back, the activation page must not come up again by itself, or the
    // status screen could not be reached without a network.
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_FALSE(screen->showConfigurationView());
    // A post without a network: the user is told and the page opens again.
    type("Hello");
    send();
    EXPECT_TRUE(transport->posts().isEmpty());
    EXPECT_TRUE(shown().contains(qtTrId("UserMustConfigureSocialServices")));
    EXPECT_NE(qobject_cast<SocialServiceActivation*>(navigation->topViewController()), nullptr);
}

TEST_F(SocialControllerTest, APartlyFailedPostIsRetriedOnlyToTheNetworkThatRefusedIt) {
    activate(kTwitter);
    activate(kFacebook);
    open();
    type("Hello both");
    screen->setPicture(QImage(40, 40, QImage::Format_RGB32));
    send();
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_EQ(postedNetworks(), (QStringList{"100", "101"}));
    EXPECT_EQ(fieldOf("t"), "Hello both");
    EXPECT_EQ(fieldOf("T"), "2");
    EXPECT_FALSE(fieldOf("f").isEmpty());
    // The bar carries a title view while the request is out. The reply must take it away again, as
    // checked after it.
    EXPECT_NE(screen->navigationItem()->titleView(), nullptr);
    // Each network has a numbered pair in the reply: s_i0 names network 100 and s_r0 gives its
    // code 20, s_i1 names 101 and s_r1 its code 48. So the first took the text and the second
    // refused it.
    reply("r=70&s_i0=100&s_r0=20&s_i1=101&s_r1=48");
    EXPECT_EQ(screen->navigationItem()->titleView(), nullptr);
    auto* results = qobject_cast<SocialServiceResults*>(navigation->topViewController());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->results().value("100"), "20");
    EXPECT_TRUE(results->succeeded(*AccountManager::socialServiceWithId(kTwitter)));
    EXPECT_FALSE(results->succeeded(*AccountManager::socialServiceWithId(kFacebook)));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-post-results").isEmpty());
    back();
    // The balloons and the limit follow the networks still to be asked: with 100 done, the 420 of
    // network 101 replaces the 140. The text and the picture stay for the retry.
    EXPECT_EQ(balloonTexts(), QStringList{"Facebook"});
    EXPECT_EQ(screen->currentMaxLength(), 420);
    EXPECT_EQ(screen->msgTv()->text(), "Hello both");
    EXPECT_FALSE(screen->picture().isNull());

    // The retry of the same text skips the network that took it.
    send();
    ASSERT_EQ(transport->posts().size(), 2);
    EXPECT_EQ(postedNetworks(), QStringList{"101"});
    // A plain 20 without network pairs counts as success for the whole retry. The text, the
    // picture and the kept results are cleared, so the next post goes to both networks again.
    reply("r=20");
    EXPECT_TRUE(shown().contains(qtTrId("SocialStatusUpdateSuccess")));
    EXPECT_EQ(screen->msgTv()->text(), "");
    EXPECT_TRUE(screen->picture().isNull());
    EXPECT_TRUE(screen->sendResults().isEmpty());
    EXPECT_EQ(balloonTexts(), (QStringList{"Twitter", "Facebook"}));
    back();
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::SocialDraft), "");
}

TEST_F(SocialControllerTest, RetriesOfOneTextSkipEveryNetworkThatTookItInAnyEarlierPost) {
    activate(kTwitter);
    activate(kFacebook);
    // A third network, one that needs no login.
    ASSERT_GE(SQLite::writeQuery("INSERT INTO social_services (id, name, max_length, description, "
                                 "credentials, position, active) VALUES (102, 'Photos', 300, '', "
                                 "0, 2, 1)"),
              0);
    open();
    type("Three ways");
    send();
    EXPECT_EQ(postedNetworks(), (QStringList{"100", "101", "102"}));
    reply("r=70&s_i0=100&s_r0=20&s_i1=101&s_r1=48&s_i2=102&s_r2=48");
    back();
    send();
    EXPECT_EQ(postedNetworks(), (QStringList{"101", "102"}));
    // This reply does not mention 100, since the retry did not ask it. Its success has to come
    // from the results kept after the first post.
    reply("r=70&s_i0=101&s_r0=20&s_i1=102&s_r1=48");
    auto* results = qobject_cast<SocialServiceResults*>(navigation->topViewController());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->succeeded(*AccountManager::socialServiceWithId(kTwitter)))
        << "the first post's success still shows";
    EXPECT_TRUE(results->succeeded(*AccountManager::socialServiceWithId(kFacebook)));
    back();
    EXPECT_EQ(balloonTexts(), QStringList{"Photos"});
    EXPECT_EQ(screen->currentMaxLength(), 300);
    // The third post shows that the successes add up: 100 took the text in the first post and 101
    // in the second, so 102 alone is asked.
    send();
    EXPECT_EQ(postedNetworks(), QStringList{"102"});
}

TEST_F(SocialControllerTest, TheTextBoxIsReadOnlyWhileAPostIsPending) {
    activate(kTwitter);
    open();
    type("Posted text");
    // Clicked directly, because send() would wait out the delay and miss the state between the
    // press and the request.
    QTest::mouseClick(screen->sendBtn(), Qt::LeftButton);
    // During the 0.1 s wait.
    EXPECT_FALSE(screen->msgTv()->isEditable());
    // A successful post clears the box, so letters accepted now would be wiped together with the
    // text that was sent.
    QTest::keyClicks(screen->msgTv(), " lost");
    EXPECT_EQ(screen->msgTv()->text(), "Posted text");
    QTest::qWait(SocialController::kPostDelayMs + 50);
    settle();
    ASSERT_EQ(transport->posts().size(), 1);
    // During the request.
    type(" lost");
    EXPECT_EQ(screen->msgTv()->text(), "Posted text");
    reply("r=140");
    EXPECT_TRUE(screen->msgTv()->isEditable()) << "a refusal gives the text back to edit";
    type("!");
    EXPECT_EQ(screen->msgTv()->text(), "Posted text!");
    send();
    EXPECT_FALSE(screen->msgTv()->isEditable());
    // Success has to unlock the box just as the refusal did, or no further status could be typed.
    reply("r=20");
    EXPECT_TRUE(screen->msgTv()->isEditable());
    EXPECT_EQ(screen->msgTv()->text(), "");
}

TEST_F(SocialControllerTest, WhenEveryNetworkTookTheTextNothingIsSent) {
    activate(kTwitter);
    activate(kFacebook);
    open();
    type("Same text");
    send();
    // The reply's own code is 70, yet both networks report 20. The results page opens all the
    // same, and back() closes it.
    reply("r=70&s_i0=100&s_r0=20&s_i1=101&s_r1=20");
    back();
    EXPECT_TRUE(screen->balloons().isEmpty());
    EXPECT_EQ(screen->currentMaxLength(), 10000);
    send();
    // The second press makes no request, so the count stays at 1. It still reports success and
    // resets the screen, after which both networks are targets again.
    EXPECT_EQ(transport->posts().size(), 1);
    EXPECT_TRUE(shown().contains(qtTrId("SocialStatusUpdateSuccess")));
    EXPECT_EQ(screen->msgTv()->text(), "");
    EXPECT_EQ(balloonTexts(), (QStringList{"Twitter", "Facebook"}));
}

TEST_F(SocialControllerTest, CancelOrANewTextPostsToEveryNetworkAgain) {
    activate(kTwitter);
    activate(kFacebook);
    open();
    type("First");
    send();
    reply("r=70&s_i0=100&s_r0=20&s_i1=101&s_r1=48");
    back();
    // Asserted, since without kept results the checks after Cancel would pass without proving
    // anything.
    ASSERT_EQ(balloonTexts(), QStringList{"Facebook"});
    // The system Cancel item clears the text, the picture and the results.
    screen->deleteBtn()->trigger();
    settle();
    EXPECT_EQ(screen->msgTv()->text(), "");
    EXPECT_TRUE(screen->sendResults().isEmpty());
    type("Second");
    send();
    EXPECT_EQ(postedNetworks(), (QStringList{"100", "101"}));
    reply("r=70&s_i0=100&s_r0=20&s_i1=101&s_r1=48");
    back();
    // Editing the text after a partly failed post also makes it a new post.
    type("!");
    EXPECT_TRUE(screen->sendResults().isEmpty());
    send();
    EXPECT_EQ(postedNetworks(), (QStringList{"100", "101"}));
}

TEST_F(SocialControllerTest, RepliesWithOneOrNoNetworkCodeAndFailures) {
    activate(kTwitter);
    activate(kFacebook);
    open();
    type("Hi there");
    send();
    // The alert has to show the text for 48, the code of the one network named, and not the text
    // for the reply's own 70.
    reply("r=70&s_i0=101&s_r0=48");
    // One entry: its own code's text, the results unchanged, no page.
    EXPECT_EQ(shown().last(), Response::alertStringFromResponseCode(48));
    EXPECT_TRUE(screen->sendResults().isEmpty());
    EXPECT_EQ(navigation->topViewController(), screen);
    send();
    // With no network named, the reply's own code 70 supplies the text.
    reply("r=70");
    EXPECT_EQ(shown().last(), Response::alertStringFromResponseCode(70));
    EXPECT_EQ(navigation->topViewController(), screen);
    // A failed connection stops the spinner and keeps the text; posting again works.
    send();
    // No reply arrives at all, and the screen reports this like code 0.
    transport->fail();
    settle();
    EXPECT_EQ(shown().last(), Response::alertStringFromResponseCode(0));
    EXPECT_EQ(screen->navigationItem()->titleView(), nullptr);
    EXPECT_FALSE(screen->isSending());
    EXPECT_EQ(screen->msgTv()->text(), "Hi there");
    send();
    // Three sends came before this one. Had the failure left the screen in its sending state, the
    // count would still be 3.
    EXPECT_EQ(transport->posts().size(), 4);
}

TEST_F(SocialControllerTest, ADoublePressPostsOnceAndShortTextsAreRefused) {
    activate(kTwitter);
    open();
    // A single letter is too short to post. The y typed later makes "xy", and two letters are
    // enough.
    type("x");
    send();
    EXPECT_TRUE(transport->posts().isEmpty());
    EXPECT_EQ(shown().last(), qtTrId("MessageTextMissing"));
    type("y");
    QTest::mouseClick(screen->sendBtn(), Qt::LeftButton);
    // The second press falls into the delay, when no request exists yet, so the screen must
    // already count as sending from the first press on.
    QTest::mouseClick(screen->sendBtn(), Qt::LeftButton);
    // The return key while the first is going out does nothing either.
    QTest::keyClick(screen->msgTv(), Qt::Key_Return);
    QTest::qWait(SocialController::kPostDelayMs + 50);
    settle();
    EXPECT_EQ(transport->posts().size(), 1);
    reply("r=20");
    // The return key posts at once, its line break dropped.
    type("From the keyboard");
    QTest::keyClick(screen->msgTv(), Qt::Key_Return);
    // A post started by the return key is waited for in the same way as one started by the button.
    QTest::qWait(SocialController::kPostDelayMs + 50);
    settle();
    ASSERT_EQ(transport->posts().size(), 2);
    EXPECT_EQ(fieldOf("t"), "From the keyboard");
}

namespace {
// With the store locked the networks' passwords cannot be read: the post is held back whole,
// the user is told why, and the text stays for a later try.
TEST_F(SocialControllerTest, APostWithheldForALockedStoreIsToldAndKeepsTheText) {
    activate(kTwitter);
    activate(kFacebook);
    // The cast reaches the in-memory store installed by SetUp, because setAvailable is called on
    // that type.
    auto store = std::dynamic_pointer_cast<InMemoryCredentialStore>(CredentialStore::shared());
    ASSERT_NE(store, nullptr);
    // An empty notifier is put in, so the message expected below cannot come from it.
    CredentialStore::setUnavailableNotifier([] {});
    // Locked after activate(), which saves the passwords, and before the screen opens, so the
    // logins exist but cannot be read when Send is pressed.
    store->setAvailable(false);
    open();
    type("Hi there");
    send();
    EXPECT_TRUE(transport->posts().isEmpty());
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_EQ(shown().last(), qtTrId("CredentialStoreUnavailable"));
    EXPECT_FALSE(screen->isSending());
    EXPECT_EQ(screen->navigationItem()->titleView(), nullptr);
    EXPECT_EQ(screen->msgTv()->text(), "Hi there");
}
}  // namespace
