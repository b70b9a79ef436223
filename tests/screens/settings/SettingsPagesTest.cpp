/*
 * Checks the settings pages for notifications, download choice, country code, signatures and
 * number picking, often by what leaving a page sends or stores. The fixture puts fakes in place of
 * the transport and the push service, resets process-wide state and builds a window with a
 * navigation controller. A test pushes a page with open(), answers its request if it sends one,
 * changes controls and then uses back(), since several pages act when they are popped.
 * Table-driven tests run their rows in order, and some rows rely on the setting the row before
 * left.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "managers/NotificationType.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/PushService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/accounts/AccountSignature.h"
#include "screens/accounts/AccountSignatureList.h"
#include "screens/settings/CountryCodeSettings.h"
#include "screens/settings/DownloadMessagesSettings.h"
#include "screens/settings/MessageSettings.h"
#include "screens/settings/NotificationsSettings.h"
#include "screens/settings/NumberPicker.h"
#include "screens/settings/NumberPickerOverlay.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Registration and handler calls are swallowed; only the enabled types matter, and a test changes
// them through the public field to act as a system that blocks push.
class FakePushService : public PushService {
public:
    void registerForRemoteNotificationTypes(int) override {}
    int enabledRemoteNotificationTypes() const override { return enabled; }
    void setHandler(RemoteNotificationHandler*) override {}
    int enabled = RemoteNotificationTypeAlert;
};

// Counts calls of hideNumberPicker, which is invokable so that it can be reached through the
// meta-object system on a parent known only as a QObject. Q_OBJECT in a source file needs the
// generated .moc included at the end of that file.
class HidingParent : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void hideNumberPicker() { ++hidden; }
    int hidden = 0;
};

// The push service and the presenter are members installed by address in process-wide slots, so
// TearDown has to take them out before the fixture is destroyed.
class SettingsPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        // Animations finish at once, so a pushed or popped page is in place when settle() returns.
        // TearDown switches this off again for other tests.
        Animator::setInstant(true);
        RequestManager::reset();
        User::resetInstance();
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw");
        transport = FakeTransport::install();
        PushService::setCurrent(&push);
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
    }
    void TearDown() override {
        // Alerts can wait behind one another: those shown from here on are answered at once, and
        // the loop answers what is already open until answer() reports nothing left.
        presenter.setAnswerAtOnce(0);
        while (presenter.answer(0)) {
        }
        // The screens go first, while the presenter, push service and transport are still
        // installed, so that work started by their removal still finds them.
        delete navigation;
        TestSupport::settle();
        AlertPresenter::setCurrent(nullptr);
        PushService::setCurrent(nullptr);
        FakeTransport::uninstall();
        RequestManager::reset();
        User::resetInstance();
        Animator::setInstant(false);
    }
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    // Creates the page by its interface name, pushes it and lets it load. A wrong name or type
    // records a failure and returns null without pushing, so callers that use the result assert on
    // it first.
    template <typename T>
    T* open(const char* name) {
        auto* page = qobject_cast<T*>(ScreenFactory::create(name));
        EXPECT_NE(page, nullptr) << name;
        if (page != nullptr) {
            navigation->pushViewController(page, false);
            settle();
        }
        return page;
    }
    void back() {
        navigation->popViewControllerAnimated(false);
        settle();
    }
    // When the request has no such field the result is a null string, so isNull() can show that a
    // field is absent.
    static QString field(const Request& request, const QString& name) {
        for (const Field& each : request.dynamicFields()) {
            if (each.name() == name) {
                return each.value();
            }
        }
        return QString();
    }
    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }
    QStringList alerts() const { return presenter.shownMessages(); }
    static void click(Switch* item) {
        item->click();
        TestSupport::settle();
    }

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    FakePushService push;
    std::shared_ptr<FakeTransport> transport;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
};

// Three numbers, of which the service marks the middle one with p_s1=0. The page keeps those with
// 1, so 393331111111 and 393333333333 remain with their retries 2 and 4, and n=1 turns push on.
constexpr char kThreeNumbers[] =
    "r=20&o=393401111111&s=393402222222&n=1&p_n0=393331111111&p_a0=2&p_s0=1"
    "&p_n1=393332222222&p_a1=3&p_s1=0&p_n2=393333333333&p_a2=4&p_s2=1";
}  // namespace

TEST_F(SettingsPagesTest, TheNotificationsPageSendsTheChoiceOnlyAfterAReply) {
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
    auto* page = open<NotificationsSettings>("SettingsNotifications");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qtTrId("NotificationsSettings"));
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_EQ(transport->last().request->action().value(), RequestAction::NotificationStatus);
    // Until the reply the switches show the setting and cannot be used.
    EXPECT_TRUE(page->rings()->isOn());
    EXPECT_FALSE(page->push()->isOn());
    EXPECT_FALSE(page->rings()->isEnabled());
    EXPECT_FALSE(page->push()->isEnabled());

    transport->answer(kThreeNumbers);
    settle();
    EXPECT_TRUE(page->push()->isOn());
    EXPECT_FALSE(page->rings()->isOn());
    EXPECT_TRUE(page->push()->isEnabled());
    EXPECT_EQ(page->availableNumbers(), (QStringList{"+393331111111", "+393333333333"}));
    EXPECT_EQ(page->availableNumbersRetry(), (QStringList{"2", "4"}));
    EXPECT_EQ(page->mirvoFreeNumber(), "393401111111");
    EXPECT_EQ(page->mirvoClassicNumber(), "393402222222");
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "notifications-settings").isEmpty());

    // A rebuild shows the reply's type, not the older setting.
    page->viewWillAppear(false);
    EXPECT_TRUE(page->push()->isOn());
    EXPECT_FALSE(page->rings()->isOn());

    // Rings on turns push off.
    click(page->rings());
    EXPECT_TRUE(page->rings()->isOn());
    EXPECT_FALSE(page->push()->isOn());
    // Push on while the system keeps push off: the user is told, the choice stands.
    push.enabled = RemoteNotificationTypeNone;
    click(page->push());
    EXPECT_TRUE(page->push()->isOn());
    EXPECT_FALSE(page->rings()->isOn());
    EXPECT_EQ(alerts(), QStringList{qtTrId("UserMustActivateiPhonePush")});

    back();
    ASSERT_EQ(transport->posts().size(), 2);
    const Request& update = *transport->last().request;
    EXPECT_EQ(update.action().value(), RequestAction::NotificationSettings);
    // The numbers go back without the plus sign and are numbered afresh: the reply's third one,
    // p_n2, is sent as p[1].
    EXPECT_EQ(field(update, "n"), "1");
    EXPECT_EQ(field(update, "p[0][n]"), "393331111111");
    EXPECT_EQ(field(update, "p[0][a]"), "2");
    EXPECT_EQ(field(update, "p[1][n]"), "393333333333");
    EXPECT_EQ(field(update, "p[1][a]"), "4");
    // Null means the field is absent, so the dropped number was not sent in a third place.
    EXPECT_TRUE(field(update, "p[2][n]").isNull());
    EXPECT_EQ(field(update, "o"), "393401111111");
    EXPECT_EQ(setting(SettingsKeys::PushNotification), "1");
}

TEST_F(SettingsPagesTest, AFailedOrEmptyStatusSendsNothingOnLeave) {
    const struct {
        const char* reply;  // null: the connection fails
        const char* alertKey;
        // The expected state of the push switch after the answer. The stored 1 keeps it on in the
        // three failing cases; the reply without numbers shows it off.
        bool fromProtocol;
    } cases[] = {
        {nullptr, nullptr, true},
        {"r=30", nullptr, true},
        {"garbage without a code", nullptr, true},
        {"r=20&n=0&o=393401111111", "NoPhoneNumberAssociated", false},
    };
    for (const auto& c : cases) {
        SettingsManager::writeValue("1", SettingsKeys::PushNotification);
        auto* page = open<NotificationsSettings>("SettingsNotifications");
        ASSERT_NE(page, nullptr);
        const int before = int(transport->posts().size());
        if (c.reply == nullptr) {
            transport->fail();
        } else {
            transport->answer(c.reply);
        }
        settle();
        ASSERT_EQ(alerts().size(), 1) << (c.reply ? c.reply : "failed");
        if (c.alertKey != nullptr) {
            EXPECT_EQ(alerts().first(), qtTrId(c.alertKey));
        }
        presenter.answer(0);
        // The switches stay as they were and cannot be used.
        EXPECT_EQ(page->push()->isOn(), c.fromProtocol);
        EXPECT_FALSE(page->push()->isEnabled());
        EXPECT_FALSE(page->rings()->isEnabled());
        back();
        // The count is the same as before leaving: a page that got no usable status sends no
        // choice, and the stored 1 is untouched.
        EXPECT_EQ(int(transport->posts().size()), before) << (c.reply ? c.reply : "failed");
        EXPECT_EQ(setting(SettingsKeys::PushNotification), "1");
        // Each row expects exactly one alert, so nothing from this one may be queued or remembered
        // for the next.
        AlertQueue::standardAlertQueue()->reset();
        presenter.clear();
    }
}

TEST_F(SettingsPagesTest, TheDownloadChoiceKeepsOneSwitchOnAndStoresAtOnce) {
    SettingsManager::writeValue("1", SettingsKeys::StartupDownload);
    auto* page = open<DownloadMessagesSettings>("SettingsMessagesDownload");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qtTrId("DownloadMessagesSettings"));
    // A stored "once" shows all three off.
    EXPECT_FALSE(page->yes()->isOn() || page->no()->isOn() || page->ask()->isOn());
    // Every step starts from the state the step before left. Clicking no while it is on gives ask
    // with 0, not an empty choice, and clicking ask while it is on changes nothing, so one switch
    // stays on after the first click.
    const struct {
        Switch* (DownloadMessagesSettings::*item)() const;
        bool yes, no, ask;
        const char* stored;
    } steps[] = {
        {&DownloadMessagesSettings::yes, true, false, false, "2"},
        {&DownloadMessagesSettings::no, false, true, false, "3"},
        {&DownloadMessagesSettings::no, false, false, true, "0"},
        {&DownloadMessagesSettings::yes, true, false, false, "2"},
        {&DownloadMessagesSettings::ask, false, false, true, "0"},
        {&DownloadMessagesSettings::ask, false, false, true, "0"},
    };
    int step = 0;
    for (const auto& s : steps) {
        // The inner parentheses are needed because a call binds more tightly than ->*.
        click((page->*s.item)());
        EXPECT_EQ(page->yes()->isOn(), s.yes) << step;
        EXPECT_EQ(page->no()->isOn(), s.no) << step;
        EXPECT_EQ(page->ask()->isOn(), s.ask) << step;
        EXPECT_EQ(setting(SettingsKeys::StartupDownload), s.stored) << step;
        ++step;
    }
    click(page->no());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "download-settings").isEmpty());
}

TEST_F(SettingsPagesTest, TheCountryCodeIsStoredOnlyWhenTheContactModelCanUseIt) {
    const struct {
        const char* typed;
        // What the setting holds after leaving. A refused entry keeps the value of the row before:
        // 001 is typed over 0044 and 0044 remains.
        const char* stored;
        bool refused;
    } cases[] = {
        {"0044", "0044", false}, {"001", "0044", true},   {"39", "0044", true},
        {"0x", "0044", true},    {"0039", "0039", false},
    };
    for (const auto& c : cases) {
        auto* page = open<CountryCodeSettings>("SettingsCountryCode");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), qtTrId("CountryCode"));
        // The page shows the code in use.
        const QString inUse = setting(SettingsKeys::DefaultCountryCode);
        // Nothing is stored before the first row, and the page then shows 0039.
        EXPECT_EQ(page->codeTf()->text(), inUse.isNull() ? QString("0039") : inUse);
        page->codeTf()->setText(c.typed);
        // Leaving the page is what checks and stores the text; there is no save step.
        back();
        EXPECT_EQ(setting(SettingsKeys::DefaultCountryCode), c.stored) << c.typed;
        EXPECT_EQ(alerts(), c.refused ? QStringList{qtTrId("InvalidCountryCode")} : QStringList())
            << c.typed;
        // The contact model holds the code without its two leading zeros, so 0044 is compared as
        // 44.
        EXPECT_EQ(MirvoContact::defaultCountryCode(), QString(c.stored).mid(2)) << c.typed;
        AlertQueue::standardAlertQueue()->reset();
        presenter.clear();
    }
    open<CountryCodeSettings>("SettingsCountryCode");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "country-code-settings").isEmpty());
}

TEST_F(SettingsPagesTest, SignaturesAreStoredOnSaveAndOnLeave) {
    for (const int serviceId : {3, 4}) {
        auto account = std::make_shared<Account>();
        account->setService(AccountManager::serviceWithId(serviceId));
        account->setName(QString("Tier %1").arg(serviceId));
        ASSERT_GE(AccountManager::saveAccount(account), 0);
    }
    auto* menu = open<MessageSettings>("SettingsMessages");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), qtTrId("MessageSettings"));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "message-settings").isEmpty());
    const struct {
        QPushButton* button;
        const char* page;
    } buttons[] = {{menu->startupDownloadBtn(), "SettingsMessagesDownload"},
                   {menu->countryCodeBtn(), "SettingsCountryCode"},
                   {menu->signatureBtn(), "AccountSignatureList"}};
    for (const auto& b : buttons) {
        b.button->click();
        settle();
        EXPECT_EQ(navigation->topViewController()->nibName(), b.page);
        // The first two pages are closed so that the menu is on top for the next click; the
        // signature list stays open for the rest of the test.
        if (QString(b.page) != "AccountSignatureList") {
            back();
        }
    }
    auto* list = qobject_cast<AccountSignatureList*>(navigation->topViewController());
    ASSERT_NE(list, nullptr);
    const QList<AccountPtr> accounts = AccountManager::accountList();
    ASSERT_FALSE(accounts.isEmpty());
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), accounts.size());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "signature-list").isEmpty());
    // Row 0 of section 0 is taken to be accounts.first(), which the title check below confirms.
    list->tableView()->tapRowAtIndexPath({0, 0});
    settle();
    auto* page = qobject_cast<AccountSignature*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), accounts.first()->completeName());
    EXPECT_EQ(page->saveBtn()->text(), qtTrId("Save"));
    page->signatureTf()->setText("Anna's phone");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "account-signature").isEmpty());
    page->saveBtn()->click();
    settle();
    // Saving goes back to the list by itself, so there is no back() here.
    EXPECT_EQ(navigation->topViewController(), list);
    // Looked up again by id, so the check does not depend on the account objects read before the
    // change.
    EXPECT_EQ(AccountManager::accountWithId(accounts.first()->aId())->signature(), "Anna's phone");

    // Leaving another way stores too, also when the text is changed behind the store's back.
    list->tableView()->tapRowAtIndexPath({0, 0});
    settle();
    page = qobject_cast<AccountSignature*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->signatureTf()->text(), "Anna's phone");
    page->signatureTf()->setText("Second");
    back();
    EXPECT_EQ(AccountManager::accountWithId(accounts.first()->aId())->signature(), "Second");
}

TEST_F(SettingsPagesTest, TheNumberPickerChoosesAndItsOverlayAsksToHide) {
    auto* picker = qobject_cast<NumberPicker*>(ScreenFactory::create("NumberPicker"));
    ASSERT_NE(picker, nullptr);
    // Given before the push, so the numbers are there when the page loads its list.
    picker->setNumberList({"+391", "+392"});
    navigation->pushViewController(picker, false);
    settle();
    ASSERT_EQ(picker->picker()->count(), 2);
    picker->picker()->setCurrentRow(1);
    EXPECT_EQ(picker->selectedNumber(), "+392");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "number-picker").isEmpty());

    HidingParent parent;
    NumberPickerOverlay overlay;
    overlay.setParentController(&parent);
    overlay.resize(100, 100);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers straight away and does not take ownership of the event, so the count can
    // be read on the next line and the same event sent again below.
    QCoreApplication::sendEvent(&overlay, &release);
    EXPECT_EQ(parent.hidden, 1);
    // A parent that cannot hide it is left alone.
    QObject plain;
    overlay.setParentController(&plain);
    QCoreApplication::sendEvent(&overlay, &release);
    EXPECT_EQ(parent.hidden, 1);
}

#include "SettingsPagesTest.moc"
