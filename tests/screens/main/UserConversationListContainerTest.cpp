/*
 * Runs the whole main screen in a window while network, alerts, sounds and opened links go to
 * fakes, then checks both what is on screen and what was stored. A test writes its settings and
 * seeds its conversations first and calls show() afterwards, because the startup download and the
 * startup questions are decided while the screen comes up. A posted request stays open until the
 * test calls answer() or fail() on the transport, so the loading state in between can be checked;
 * settle() then lets the outcome reach the screen. closeScreen() takes the screen down so that one
 * test can go through several starts.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ConversationSeed.h"
#include "managers/MessageManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"
#include "platform/ui/AdBannerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TabBar.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
class MainScreenTest : public ::testing::Test {
protected:
    // The fresh database has to come first: the settings and the account written further down go
    // into it and would be lost if it were replaced later.
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
        RequestManager::reset();
        User::resetInstance();
        // The owner of the seeded account, which received messages belong to.
        User::getInstance()->setUsername("me");
        User::getInstance()->setPassword("pw");
        // Without waiting for animations, positions and visibility can be checked as soon as
        // settle() returns.
        Animator::setInstant(true);
        // The presenter is a member of this fixture but is registered globally, so TearDown has to
        // unregister it before the fixture is destroyed.
        AlertPresenter::setCurrent(&presenter);
        // Both sinks capture this fixture. TearDown replaces them with empty ones, or a later
        // sound or link would write into a destroyed object.
        SoundPlayer::setSink([this](const QString& name) { sounds.append(name); });
        UrlOpener::setSink([this](const QUrl& url) { opened.append(url.toString()); });
        transport = FakeTransport::install();
        // A returning user: no question, no download at start, unless a test says so.
        SettingsManager::writeValue("2421", SettingsKeys::LastVersion);
        // "1" keeps the rating question away; the test about the startup questions sets it to "0"
        // to make it due.
        SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
        // Mode "3" prevents a startup download only together with push "0" below; with push "1"
        // the same mode does start one.
        SettingsManager::writeValue("3", SettingsKeys::StartupDownload);
        SettingsManager::writeValue("0", SettingsKeys::PushNotification);
        ConversationSeed::ensureAccount();
    }
    // The screen goes first, while the transport, the presenter and the sinks it may still use are
    // in place.
    void TearDown() override {
        closeScreen();
        FakeTransport::uninstall();
        UrlOpener::setSink({});
        SoundPlayer::setSink({});
        AlertPresenter::setCurrent(nullptr);
        Animator::setInstant(false);
        User::resetInstance();
        RequestManager::reset();
    }

    // Overwrites the three pointers without deleting what they held, so a test that starts the
    // screen more than once takes the earlier one down first.
    void show() {
        window = new PhoneWindow;
        main = new UserConversationListContainer;
        navigation = new NavigationController(main);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    // Also works when no screen is open, since deleting a null pointer does nothing; TearDown
    // relies on that after tests that closed the screen themselves.
    void closeScreen() {
        delete navigation;
        navigation = nullptr;
        delete window;
        window = nullptr;
        settle();
    }
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    // Counts the inbox requests posted since the current transport was installed, answered or not.
    // Other posts are passed over because their body lacks the "&a=l&" part. The number never goes
    // down, so tests compare it with an earlier value or install a new transport.
    int downloads() const {
        int count = 0;
        for (int i = 0; i < transport->posts().size(); ++i) {
            if (transport->body(i).contains("&a=l&")) {
                ++count;
            }
        }
        return count;
    }
    // Clicks the real button instead of selecting the tab in code, so the path from the tab bar to
    // the screen is tested as well.
    void tapTab(int tag) {
        QTest::mouseClick(main->tabBar()->buttonForTag(tag), Qt::LeftButton);
        settle();
    }
    // An inbox reply with one message per number, in this order.
    static QByteArray inboxReply(const QStringList& numbers) {
        // The o value is the download marker: after this reply the tests expect "77" in
        // LastMirvoInDownload and "&o=77&" in the next request.
        QString reply = "r=20&t=1766000000&o=77&os=0";
        for (int i = 0; i < numbers.size(); ++i) {
            // With two arguments only the two lowest place markers, %1 and %2, are filled, so each
            // %20 stays as an encoded space. For the single number 393337777777 this appends
            // "&m_b0=Hello%20from%20393337777777&m_p0=393337777777&m_t0=1766000000". The index in
            // the key names keeps the messages apart.
            reply += QString("&m_b%1=Hello%20from%20%2&m_p%1=%2&m_t%1=1766000000")
                         .arg(QString::number(i), numbers.at(i));
        }
        return reply.toUtf8();
    }

    HeadlessAlertPresenter presenter;
    // Replaced by a new one when a test needs its request count to start from zero again.
    std::shared_ptr<FakeTransport> transport;
    QStringList sounds;
    QStringList opened;
    PhoneWindow* window = nullptr;
    // A QPointer becomes null by itself when the screen is destroyed, which is why closeScreen()
    // does not reset it.
    QPointer<UserConversationListContainer> main;
    NavigationController* navigation = nullptr;
};
}  // namespace

// With push on, a download starts whatever the mode is, even with none stored, and the mode is
// left alone. With push off only modes "1" and "2" start one, and "1" is used up: it reads "0"
// afterwards, so the next start would not download.
TEST_F(MainScreenTest, StartupDownloadFollowsPushAndTheSetting) {
    struct Case {
        const char* push;
        const char* mode;  // nullptr: absent
        int downloads;
        const char* modeAfter;
    };
    const Case cases[] = {
        {"1", "3", 1, "3"},         {"1", "0", 1, "0"}, {"1", "7", 1, "7"},
        {"1", nullptr, 1, nullptr}, {"0", "1", 1, "0"}, {"1", "1", 1, "1"},
        {"0", "0", 0, "0"},         {"0", "3", 0, "3"}, {"0", "2", 1, "2"},
    };
    for (const Case& c : cases) {
        SettingsManager::writeValue(c.push, SettingsKeys::PushNotification);
        if (c.mode != nullptr) {
            SettingsManager::writeValue(c.mode, SettingsKeys::StartupDownload);
        } else {
            // Absent is a different case from any stored value, so the row itself is removed. This
            // bypasses SettingsManager, whose cache must then be dropped, or the mode of the
            // previous case could still be read.
            SQLite::writeQuery("DELETE FROM settings WHERE name = ?1",
                               {SettingsKeys::StartupDownload});
            SettingsManager::resetCache();
        }
        show();
        const std::string label =
            std::string("push ") + c.push + " mode " + (c.mode != nullptr ? c.mode : "absent");
        EXPECT_EQ(downloads(), c.downloads) << label;
        // The request has not been answered yet, so a started download must still show as loading.
        EXPECT_EQ(main->isLoading(), c.downloads > 0) << label;
        const QString after = SettingsManager::readValueForKey(SettingsKeys::StartupDownload);
        // A missing setting reads as a null string; the word "absent" stands in for it on both
        // sides, so the comparison also prints clearly.
        EXPECT_EQ(after.isNull() ? std::string("absent") : after.toStdString(),
                  c.modeAfter != nullptr ? c.modeAfter : "absent")
            << label;
        // In the cases with a download the screen closes while the request is still open. The
        // guard must be released all the same, or the next case could not start its download.
        closeScreen();
        EXPECT_FALSE(InboxDownloadGuard::isRunning()) << label;
        // A new transport has no posts, so the next case counts from zero.
        transport = FakeTransport::install();
    }
}

TEST_F(MainScreenTest, ADownloadBringsTheListBackStoresAndMovesTheConversations) {
    // Dated yesterday and already read: the unread count checked after the download must come from
    // the two new messages alone.
    ConversationSeed::seed(25, 1, QDateTime::currentDateTimeUtc().addDays(-1), true);
    show();
    // Leaving the message list first makes its return visible once the download has brought
    // messages.
    tapTab(UserConversationListContainer::TabAccount);
    ASSERT_EQ(main->shownTab(), UserConversationListContainer::TabAccount);
    EXPECT_EQ(main->navigationItem()->title(), "Account");

    main->refreshMirvoIn();
    ASSERT_EQ(downloads(), 1);
    EXPECT_TRUE(main->isLoading());
    // A second refresh while the first runs starts nothing: the same marker would bring the
    // same messages twice. It is answered by one more download once the first is in.
    main->refreshMirvoIn();
    main->refreshMirvoIn();
    EXPECT_EQ(downloads(), 1);

    // The 22nd conversation (beyond the shown) and a new number.
    transport->answer(inboxReply({ConversationSeed::number(22), "393337777777"}));
    settle();
    // The follow-up download runs.
    EXPECT_TRUE(main->isLoading());
    // Only the arrival of messages can have switched the tab, as the test tapped nothing since
    // Account.
    EXPECT_EQ(main->shownTab(), UserConversationListContainer::TabMessages);
    EXPECT_EQ(main->tabBar()->selectedTag(), UserConversationListContainer::TabMessages);
    // One sound for the whole reply, although it held two messages.
    EXPECT_EQ(sounds, QStringList({"sound"}));
    EXPECT_EQ(MessageManager::allUnreadMessages(), 2);
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastMirvoInDownload), "77");
    const QList<ContactPtr> shown = main->mList()->userList();
    // Twenty were shown. Conversation 22 moves in from beyond them and pushes another out, which
    // leaves 20; the new number adds a row, which makes 21.
    ASSERT_EQ(shown.size(), 21);
    // Each message puts its conversation on top, so the last one in the reply ends up first and
    // number 22 comes second.
    EXPECT_EQ(shown.at(0)->formattedPhoneNumber(), "393337777777");
    EXPECT_EQ(shown.at(1)->formattedPhoneNumber(), ConversationSeed::number(22));
    // The rest of the 26 is read only when asked for.
    EXPECT_TRUE(main->mList()->conversations().hasMore());
    EXPECT_LT(main->mList()->conversations().totalCount(), 26);

    // The refresh asked meanwhile, with the new marker.
    ASSERT_EQ(downloads(), 2);
    // The follow-up request carries the marker of the first reply, so that marker must be stored
    // before the second download is sent.
    EXPECT_TRUE(transport->body().contains("&o=77&"));
    transport->answer("r=20&t=1766000000&o=78&os=0");
    settle();
    // The two refreshes asked during the first download were merged into a single follow-up; a
    // third request here would mean they had been queued one by one.
    EXPECT_EQ(downloads(), 2);
    EXPECT_FALSE(main->isLoading());
    EXPECT_EQ(sounds.size(), 1);
    // With nothing running, a refresh posts at once again.
    main->refreshMirvoIn();
    EXPECT_EQ(downloads(), 3);
}

// A reply without messages ends the download silently. A failure ends it with exactly one alert
// and no sound, whether the server refused or the connection broke.
TEST_F(MainScreenTest, AnEmptyReplyAndAFailure) {
    show();
    main->refreshMirvoIn();
    transport->answer("r=20&t=1766000000&o=5&os=0");
    settle();
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_FALSE(main->isLoading());
    EXPECT_TRUE(presenter.shown().isEmpty());

    // Codes that would mean something else for a send are failures of a download; a refresh
    // asked meanwhile is not tried after a failure.
    for (const QByteArray& reply : {QByteArray("r=48"), QByteArray("r=25&i=x&z=y")}) {
        presenter.clear();
        main->refreshMirvoIn();
        main->refreshMirvoIn();
        // Taken after both refreshes, so it includes the request in flight but not the one that is
        // merely waiting.
        const int sent = downloads();
        transport->answer(reply);
        // Checked before settle(), to catch a follow-up sent directly from the reply; isLoading()
        // below covers one that would start later.
        EXPECT_EQ(downloads(), sent) << reply.toStdString();
        settle();
        EXPECT_FALSE(main->isLoading()) << reply.toStdString();
        EXPECT_EQ(presenter.shown().size(), 1) << reply.toStdString();
        // Answers the open alerts until answer() reports that none is left, so they cannot disturb
        // the next round.
        while (presenter.answer(0)) {
        }
    }
    presenter.clear();
    main->refreshMirvoIn();
    // Here no reply arrives at all, and the alert must carry the text for response code 0.
    transport->fail();
    settle();
    EXPECT_FALSE(main->isLoading());
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown().first().message, Response::alertStringFromResponseCode(0));
    EXPECT_TRUE(sounds.isEmpty());
    while (presenter.answer(0)) {
    }
}

// The marker may only move once the messages are stored. If it moved first, the next request would
// start after messages that were never saved, and they would be lost.
TEST_F(MainScreenTest, AnInboxThatCannotBeStoredIsToldAndLeavesTheMarkers) {
    show();
    // A known value that differs from the 77 in the reply, so an unwanted update of the marker
    // would show.
    SettingsManager::writeValue("12", SettingsKeys::LastMirvoInDownload);
    // The store refuses every new message, as a full disk would.
    ASSERT_GE(SQLite::writeQuery("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.messages "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              0);
    main->refreshMirvoIn();
    transport->answer(inboxReply({"393337777777"}));
    settle();
    EXPECT_FALSE(main->isLoading());
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown().first().message, qtTrId("InboxNotStored"));
    // qtTrId() returns the id itself when it finds no translation, so this makes sure the alert
    // has a real text.
    EXPECT_NE(qtTrId("InboxNotStored"), "InboxNotStored");
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastMirvoInDownload), "12");
    // Closing the connection and dropping the cache forces the marker to be read from the store
    // again, so a value that was only in memory cannot pass. The temporary trigger ends with the
    // connection too.
    SQLite::closeConnection();
    SettingsManager::resetCache();
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastMirvoInDownload), "12");
    EXPECT_TRUE(MessageManager::allContactList().isEmpty());
    while (presenter.answer(0)) {
    }
}

// With the store locked the download cannot be signed: it ends without a word, as often as it
// is tried (the store's own notice was shown at start), and never as a lost connection.
TEST_F(MainScreenTest, ADownloadWithheldForALockedStoreEndsQuietly) {
    SettingsManager::writeValue("me", SettingsKeys::MirvoUsername);
    // The test needs the concrete type, because availability is switched on the in-memory store.
    auto store = std::dynamic_pointer_cast<InMemoryCredentialStore>(CredentialStore::shared());
    ASSERT_NE(store, nullptr);
    // The store's notice at start is not what this test looks at.
    CredentialStore::setUnavailableNotifier([] {});
    store->setAvailable(false);
    ASSERT_TRUE(User::savedUser()->passwordUnknown());
    show();
    // The second attempt shows that the first one left neither the guard nor the loading state
    // behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        main->refreshMirvoIn();
        // A withheld download still begins like any other: loading is on right after the call and
        // goes off only while events are processed in settle().
        EXPECT_TRUE(main->isLoading());
        settle();
        EXPECT_FALSE(main->isLoading()) << attempt;
        EXPECT_FALSE(InboxDownloadGuard::isRunning()) << attempt;
        EXPECT_TRUE(presenter.shown().isEmpty()) << attempt;
    }
    // Nothing was posted, so both attempts ended before they reached the network.
    EXPECT_EQ(downloads(), 0);
}

// Both questions are due at the first start, but only one may be shown. The rating question stays
// pending and comes at the next start, when no update is due.
TEST_F(MainScreenTest, TheUpdateQuestionComesBeforeTheRatingQuestion) {
    // Received and sent messages make the rating question due.
    ConversationSeed::seed(2, 2, QDateTime::currentDateTimeUtc());
    SettingsManager::writeValue("0", SettingsKeys::RatingQuestionDone);
    SettingsManager::writeValue("", SettingsKeys::LastVersion);
    show();
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_TRUE(presenter.shown().first().actionSheet);
    EXPECT_EQ(presenter.shown().first().title, qtTrId("UpdateNow?"));
    // Still "0": the rating question must not count as asked just because the update question took
    // its place.
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::RatingQuestionDone), "0");
    ASSERT_TRUE(presenter.answer(0));
    settle();
    // The first answer pushes the update page on top of the main screen.
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(navigation->topViewController()->nibName(), "UpdateView");
    delete window;
    window = nullptr;
    settle();

    presenter.clear();
    // The value a returning user has, which removes the update question and leaves the way free
    // for the rating question.
    SettingsManager::writeValue("2421", SettingsKeys::LastVersion);
    show();
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_FALSE(presenter.shown().first().actionSheet);
    EXPECT_EQ(presenter.shown().first().title, qtTrId("RatingTitle"));
    ASSERT_TRUE(presenter.answer(1));
    // The second answer leads out of the app: exactly one link is opened.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainScreenTest, TheBannerTakesItsPlaceOnlyWhenEnabled) {
    for (const char* value : {"", "0"}) {
        SettingsManager::writeValue(value, SettingsKeys::AdvEnabled);
        show();
        EXPECT_EQ(main->bannerView(), nullptr) << value;
        // Hiding and showing the panes also moves the banner when there is one; here the same
        // calls have to work without it.
        main->hideAllViews();
        main->showConversationList();
        closeScreen();
    }
    SettingsManager::writeValue("1", SettingsKeys::AdvEnabled);
    show();
    AdBannerView* banner = main->bannerView();
    ASSERT_NE(banner, nullptr);
    const int height = main->view()->height();
    // The banner is 53 high and starts 103 above the bottom edge, so 50 remain below it. In a view
    // 480 high it would run from 377 to 430.
    EXPECT_EQ(banner->geometry(), QRect(0, height - 103, main->view()->width(), 53));
    EXPECT_EQ(banner->refreshInterval(), 10);
    // The list gives up the height of the banner as well as that of the tab bar, so its last row
    // is not covered.
    EXPECT_EQ(main->mList()->view()->height(), height - TabBar::kHeight - 53);
    tapTab(UserConversationListContainer::TabSettings);
    // On other tabs the banner is parked above the view, not deleted: from -100 and 53 high it
    // ends at -47. The same object comes back with the list.
    EXPECT_EQ(banner->y(), -100);
    tapTab(UserConversationListContainer::TabMessages);
    EXPECT_EQ(banner->y(), height - 103);
    EXPECT_FALSE(TestSupport::saveScreenshot(window, "main_screen_banner").isEmpty());
}

// Contacts replaces the list inside the main screen, while the social screen is pushed over it.
// The main screen therefore still counts Messages as the shown tab during the social visit.
TEST_F(MainScreenTest, TabsShowPanesAndTheSocialScreenOverTheList) {
    show();
    tapTab(UserConversationListContainer::TabContacts);
    EXPECT_EQ(main->shownTab(), UserConversationListContainer::TabContacts);
    // The edit item belongs to the list and must not be offered while a pane covers it.
    EXPECT_EQ(main->navigationItem()->leftBarButtonItem(), nullptr);
    EXPECT_FALSE(main->mList()->view()->isVisible());
    ASSERT_NE(main->panes().contacts(), nullptr);
    EXPECT_TRUE(main->panes().contacts()->view()->isVisible());

    tapTab(UserConversationListContainer::TabSocial);
    // With no network switched on, the posting screen opens its activation page over itself.
    ASSERT_GE(navigation->viewControllers().size(), 2);
    // Looked up by position, because the top of the stack may already be the activation page.
    EXPECT_EQ(navigation->viewControllers().at(1)->nibName(), "SocialController");
    EXPECT_EQ(main->shownTab(), UserConversationListContainer::TabMessages);
    navigation->popToRootViewControllerAnimated(false);
    settle();
    // The tapped social tab must not stay marked after the return, as the list is what is visible
    // again.
    EXPECT_EQ(main->tabBar()->selectedTag(), UserConversationListContainer::TabMessages);
    EXPECT_TRUE(main->mList()->view()->isVisible());
    EXPECT_EQ(main->navigationItem()->leftBarButtonItem(), main->editBtn());

    main->navigationItem()->rightBarButtonItem()->trigger();
    settle();
    EXPECT_EQ(navigation->topViewController()->nibName(), "MessageComposer");
    EXPECT_EQ(main->navigationItem()->backBarButtonItem()->title(), "Back");
}

// The title names what the next tap does: "Delete" enters the editing state and "Done" leaves it.
TEST_F(MainScreenTest, TheEditItemTogglesTheListsEditing) {
    ConversationSeed::seed(2, 1, QDateTime::currentDateTimeUtc());
    show();
    EXPECT_EQ(main->editBtn()->title(), "Delete");
    main->editBtn()->trigger();
    EXPECT_TRUE(main->mList()->isEditing());
    EXPECT_EQ(main->editBtn()->title(), "Done");
    main->editBtn()->trigger();
    EXPECT_FALSE(main->mList()->isEditing());
    EXPECT_EQ(main->editBtn()->title(), "Delete");
}

TEST_F(MainScreenTest, ScreenshotsInBothOrientations) {
    ConversationSeed::seed(8, 3, QDateTime::currentDateTimeUtc());
    show();
    EXPECT_FALSE(TestSupport::saveScreenshot(window, "main_screen_portrait").isEmpty());
    ASSERT_TRUE(window->setOrientation(InterfaceOrientationLandscapeRight));
    settle();
    // The tab bar must follow the new width of the view after the rotation, not keep the portrait
    // one.
    EXPECT_EQ(main->tabBar()->width(), main->view()->width());
    EXPECT_FALSE(TestSupport::saveScreenshot(window, "main_screen_landscape").isEmpty());
    window->setOrientation(InterfaceOrientationPortrait);
}

TEST_F(MainScreenTest, TheDownloadButtonInTheTitleBarDownloadsByHand) {
    show();
    ASSERT_EQ(downloads(), 0) << "no download at start for this user";
    NavigationBar* bar = navigation->navigationBar();
    QPushButton* download = bar->secondRightButton();
    ASSERT_TRUE(download->isVisible()) << "placed in the title bar";
    EXPECT_FALSE(download->icon().isNull());
    // Together with the next check this fixes the order in the bar: title, download, compose.
    EXPECT_LT(download->geometry().right(), bar->rightButton()->geometry().left())
        << "beside the compose item";
    EXPECT_GT(download->geometry().left(), bar->titleLabel()->geometry().left());
    TestSupport::saveScreenshot(window, "main-title-bar");

    TestSupport::clickAsPointer(download);
    // Compared with the zero asserted at the start, this request can only come from the click.
    EXPECT_EQ(downloads(), 1);
    transport->answer(inboxReply({"393331000009"}));
    settle();
    EXPECT_EQ(sounds, QStringList({"sound"})) << "the message came";
    EXPECT_FALSE(main->isLoading());

    // A pane clears the title bar; the list puts the download back.
    tapTab(UserConversationListContainer::TabAccount);
    // The button object stays the same and is only hidden, so the pointer taken above can be used
    // for both checks.
    EXPECT_FALSE(download->isVisible());
    tapTab(UserConversationListContainer::TabMessages);
    EXPECT_TRUE(download->isVisible());
}
