/*
 * Tests the pages where a user enters logins for social networks, switches the networks on and
 * reads the results of a post. Most tests open an editor or a list, fill in fields or click
 * switches, and go back. Leaving the editor is what stores its login, so the stored network and
 * the credential store are checked after back(). The fixture provides one network that needs a
 * login and one that does not, and the last test reaches the editor from the message composer.
 */
#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Message.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "platform/CredentialStore.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/composer/MessageComposer.h"
#include "screens/social/SocialServiceActivation.h"
#include "screens/social/SocialServiceCell.h"
#include "screens/social/SocialServiceEditor.h"
#include "screens/social/SocialServiceList.h"
#include "screens/social/SocialServiceResults.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
constexpr int kTwitter = 100;
// SetUp renames the stored network with this id and marks it as needing no login, so the tests
// have one network of each kind.
constexpr int kBlog = 101;

class SocialServicePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        Animator::setInstant(true);
        store = std::make_shared<InMemoryCredentialStore>();
        CredentialStore::setShared(store);
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        // The blog needs no login.
        const SocialServicePtr blog = AccountManager::socialServiceWithId(kBlog);
        ASSERT_TRUE(blog);
        blog->setName("Blog");
        blog->setCredentials(0);
        blog->setActive(1);
        ASSERT_GE(AccountManager::saveSocialService(blog), 0);
        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
    }
    void TearDown() override {
        presenter.setAnswerAtOnce(0);
        // Alerts still open are answered until answer() finds no more, while the controllers that
        // may be waiting for those answers still exist.
        while (presenter.answer(0)) {
        }
        delete navigation;
        TestSupport::settle();
        AlertPresenter::setCurrent(nullptr);
        CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
        // Some tests put in an empty notifier, and it belongs to the whole process, so it is reset
        // for the tests that follow.
        CredentialStore::setUnavailableNotifier({});
        SpecialNumbersManager::reset();
        Animator::setInstant(false);
    }
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    SocialServiceEditor* openEditor(int id, bool activate) {
        auto* editor =
            qobject_cast<SocialServiceEditor*>(ScreenFactory::create("SocialServiceEditor"));
        // EXPECT and not ASSERT, because a GoogleTest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_NE(editor, nullptr);
        // The network and the flag are set before the push, so the editor has both when it
        // appears.
        editor->setService(AccountManager::socialServiceWithId(id));
        editor->setActivateIfConfigured(activate);
        navigation->pushViewController(editor, false);
        settle();
        return editor;
    }
    SocialServiceEditor* topEditor() const {
        // Gives null when another page is on top, so a test can also see that no editor has
        // opened.
        return qobject_cast<SocialServiceEditor*>(navigation->topViewController());
    }
    void back() {
        navigation->popViewControllerAnimated(false);
        settle();
    }
    // Asks the account manager again at each call, so that a check after back() does not rest on a
    // pointer taken before the edit.
    static SocialServicePtr stored(int id) { return AccountManager::socialServiceWithId(id); }

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    // The same object that is installed as the shared store, kept here to read secrets directly
    // and to lock and unlock it.
    std::shared_ptr<InMemoryCredentialStore> store;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
};
}  // namespace

TEST_F(SocialServicePagesTest, TheEditorStoresALoginAndClearsAnIncompleteOne) {
    SocialServiceEditor* editor = openEditor(kTwitter, false);
    EXPECT_EQ(editor->title(), "Twitter");
    // A reference into the editor's own table, so it must not be read after back() has popped the
    // editor.
    const QList<EditorRow>& rows = editor->editorTable()->sections().first().list;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).type, EditorRowType::CustomView);
    EXPECT_TRUE(rows.at(2).secure);
    EXPECT_EQ(editor->passwordField()->echoMode(), QLineEdit::Password);
    editor->usernameField()->setText("anna");
    editor->passwordField()->setText("tw-pw");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-service-editor").isEmpty());
    back();
    EXPECT_EQ(stored(kTwitter)->username(), "anna");
    EXPECT_EQ(stored(kTwitter)->password(), "tw-pw");
    // Read straight from the credential store under the network's key, which shows that the
    // password has arrived there and does not just sit in the network object.
    EXPECT_EQ(store->get(CredentialStore::socialKey(kTwitter)).secret, "tw-pw");
    // Without activateIfConfigured a complete login keeps the switch as it was.
    EXPECT_EQ(stored(kTwitter)->active(), 0);

    // Nothing is typed this time: opening with the flag set and leaving is enough to switch on a
    // network whose stored login is complete.
    editor = openEditor(kTwitter, true);
    EXPECT_EQ(editor->usernameField()->text(), "anna");
    back();
    EXPECT_EQ(stored(kTwitter)->active(), 1);

    // An empty password clears the user name too and switches the network off.
    editor = openEditor(kTwitter, true);
    // The user name field still holds anna. Half a login is not kept, so both values are cleared
    // and the secret leaves the store as well.
    editor->passwordField()->setText("");
    back();
    EXPECT_EQ(stored(kTwitter)->username(), "");
    EXPECT_EQ(stored(kTwitter)->password(), "");
    EXPECT_EQ(stored(kTwitter)->active(), 0);
    EXPECT_TRUE(store->get(CredentialStore::socialKey(kTwitter)).secret.isEmpty());
    EXPECT_TRUE(presenter.shown().isEmpty());
}

TEST_F(SocialServicePagesTest, ALoginWhosePasswordCannotBeReadIsLeftAlone) {
    const SocialServicePtr twitter = stored(kTwitter);
    twitter->setUsername("anna");
    twitter->setPassword("tw-pw");
    twitter->setActive(1);
    ASSERT_GE(AccountManager::saveSocialService(twitter), 0);
    CredentialStore::setUnavailableNotifier([] {});
    store->setAvailable(false);
    // With the store locked the password field comes up empty, which looks just like the emptied
    // password that clears a login in the test before. The editor must tell a password it could
    // not read from one the user removed.
    SocialServiceEditor* editor = openEditor(kTwitter, false);
    EXPECT_TRUE(editor->passwordField()->text().isEmpty());
    back();
    // Unlocked before the checks, because the password could not be read back otherwise.
    store->setAvailable(true);
    EXPECT_EQ(stored(kTwitter)->username(), "anna");
    EXPECT_EQ(stored(kTwitter)->password(), "tw-pw");
    EXPECT_EQ(stored(kTwitter)->active(), 1);
}

TEST_F(SocialServicePagesTest, ANetworkWithoutLoginIsNeverSwitchedOffByItsEditor) {
    // The blog has no login, and for a network that needs one this would mean switching it off on
    // leaving. Both values of the flag are tried, and the blog stays on with either.
    for (const bool activate : {false, true}) {
        openEditor(kBlog, activate);
        back();
        EXPECT_EQ(stored(kBlog)->active(), 1) << activate;
    }
}

TEST_F(SocialServicePagesTest, MadeWithoutANetworkTheEditorEditsTheTwitterLogin) {
    auto* editor = qobject_cast<SocialServiceEditor*>(ScreenFactory::create("SocialServiceEditor"));
    ASSERT_NE(editor, nullptr);
    // Pushed without a call to setService, so the editor has to come up with a network by itself.
    navigation->pushViewController(editor, false);
    settle();
    ASSERT_TRUE(editor->service());
    EXPECT_EQ(editor->service()->sId(), kTwitter);
    editor->usernameField()->setText("anna");
    editor->passwordField()->setText("pw");
    back();
    EXPECT_TRUE(stored(kTwitter)->isComplete());
}

TEST_F(SocialServicePagesTest, TheActivationPageAsksForAMissingLoginFirst) {
    auto* page =
        qobject_cast<SocialServiceActivation*>(ScreenFactory::create("SocialServiceActivation"));
    ASSERT_NE(page, nullptr);
    navigation->pushViewController(page, false);
    settle();
    EXPECT_EQ(page->title(), qtTrId("SocialServiceActivation"));
    TableView* table = page->tableView();
    ASSERT_EQ(table->numberOfRowsInSection(0), 2);
    // Fetches the cell again at each call, because the table may rebuild its cells while an editor
    // is open, and a switch kept from before could be stale. Returns null when the row has no cell
    // of this type.
    auto switchAt = [table](int row) {
        auto* cell = qobject_cast<SocialServiceCell*>(table->cellForRowAtIndexPath({0, row}));
        return cell ? cell->activeSwitch() : nullptr;
    };
    ASSERT_NE(switchAt(0), nullptr);
    EXPECT_FALSE(switchAt(0)->isOn());
    EXPECT_TRUE(switchAt(1)->isOn());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-service-activation").isEmpty());

    // Twitter needs a login it lacks: its editor opens and nothing is stored yet.
    switchAt(0)->click();
    settle();
    SocialServiceEditor* editor = topEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->service()->sId(), kTwitter);
    EXPECT_TRUE(editor->activateIfConfigured());
    EXPECT_EQ(stored(kTwitter)->active(), 0);
    // Back without the login: still off, and the page shows it so.
    editor->usernameField()->setText("anna");
    back();
    EXPECT_EQ(stored(kTwitter)->active(), 0);
    EXPECT_FALSE(switchAt(0)->isOn());

    // With the login filled in it is on, and so is its switch.
    table->tapRowAtIndexPath({0, 0});
    settle();
    editor = topEditor();
    ASSERT_NE(editor, nullptr);
    editor->usernameField()->setText("anna");
    editor->passwordField()->setText("pw");
    back();
    EXPECT_EQ(stored(kTwitter)->active(), 1);
    EXPECT_TRUE(switchAt(0)->isOn());

    // Switched off and on, each stored at once; the blog needs no login and opens nothing.
    switchAt(1)->click();
    settle();
    EXPECT_EQ(stored(kBlog)->active(), 0);
    switchAt(1)->click();
    settle();
    EXPECT_EQ(stored(kBlog)->active(), 1);
    table->tapRowAtIndexPath({0, 1});
    settle();
    EXPECT_EQ(navigation->topViewController(), page);
    switchAt(0)->click();
    settle();
    EXPECT_EQ(stored(kTwitter)->active(), 0);
}

TEST_F(SocialServicePagesTest, TheListOpensTheEditorOfTheNetworksThatNeedALogin) {
    auto* list = qobject_cast<SocialServiceList*>(ScreenFactory::create("SocialServiceList"));
    ASSERT_NE(list, nullptr);
    navigation->pushViewController(list, false);
    settle();
    EXPECT_EQ(list->title(), qtTrId("Twitter, Facebook..."));
    // The blog needs no login and is left out, so one row remains of the two networks.
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 1);
    auto* cell = qobject_cast<SocialServiceCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nameLabel()->text(), "Twitter");
    EXPECT_FALSE(cell->icon()->image().isNull());
    EXPECT_EQ(cell->accessoryType(), TableViewCell::AccessoryDisclosureIndicator);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-service-list").isEmpty());
    list->tableView()->tapRowAtIndexPath({0, 0});
    settle();
    SocialServiceEditor* editor = topEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->service()->sId(), kTwitter);
    // The list is for editing logins, so its editor leaves the switch as it was. The activation
    // page opens the same editor with the flag set.
    EXPECT_FALSE(editor->activateIfConfigured());
    EXPECT_EQ(list->navigationItem()->backBarButtonItem()->title(), qtTrId("Back"));
}

TEST_F(SocialServicePagesTest, TheResultsShowOkOnlyForCode20) {
    auto* page = qobject_cast<SocialServiceResults*>(ScreenFactory::create("SocialServiceResults"));
    ASSERT_NE(page, nullptr);
    auto twitter = stored(kTwitter);
    auto blog = stored(kBlog);
    // The third network has no entry in the results below, and its name contains characters that
    // could be taken for markup.
    auto third = std::make_shared<SocialService>();
    third->setSId(102);
    third->setName("Photos <i>");
    page->setServiceList({twitter, blog, third});
    page->setResults({{"100", "20"}, {"101", "42"}});
    navigation->pushViewController(page, false);
    settle();
    EXPECT_EQ(page->title(), qtTrId("SocialServiceResults"));
    // One row for each case: code 20 gives OK, the other code 42 gives KO, and a network without a
    // code gives KO too.
    const QStringList expected = {"OK", "KO", "KO"};
    for (int row = 0; row < 3; ++row) {
        auto* cell =
            qobject_cast<SocialServiceCell*>(page->tableView()->cellForRowAtIndexPath({0, row}));
        ASSERT_NE(cell, nullptr);
        // The byte array from toUtf8 is a temporary that lives until the end of the full
        // expression, so the pointer passed to qtTrId stays valid during the call.
        EXPECT_EQ(cell->resultLabel()->text(), qtTrId(expected[row].toUtf8().constData())) << row;
    }
    // The name must appear exactly as stored; read as rich text, the tag would vanish from the
    // label.
    EXPECT_EQ(qobject_cast<SocialServiceCell*>(page->tableView()->cellForRowAtIndexPath({0, 2}))
                  ->nameLabel()
                  ->text(),
              "Photos <i>");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-service-results").isEmpty());
}

TEST_F(SocialServicePagesTest, TheComposerOpensTheTwitterLoginForTheTrackingNumber) {
    // The tracking number is registered and the list updated before the composer is made, so that
    // the number is already known as a special one when sending starts.
    SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", TwitterTrackingNumber}, {"label", "Tracking"}, {"service", "0"}}});
    SpecialNumbersManager::updateSpecialNumberList();
    auto* composer = new MessageComposer;
    navigation->pushViewController(composer, false);
    settle();
    auto message = Message::create();
    message->editAccount(AccountManager::defaultAccount(), LCRStatusFixed);
    // The tracking number is the sole receiver and no Twitter login is stored, so starting to send
    // has to bring up the login editor.
    message->setReceivers({MirvoContact::create(TwitterTrackingNumber, QString())});
    message->setContent("Where is my parcel?");
    composer->setMsg(message);
    composer->startSending();
    settle();
    SocialServiceEditor* editor = topEditor();
    ASSERT_NE(editor, nullptr) << "the real editor, not a stand-in";
    ASSERT_TRUE(editor->service());
    EXPECT_EQ(editor->service()->sId(), kTwitter);
    EXPECT_TRUE(editor->activateIfConfigured());
    editor->usernameField()->setText("anna");
    editor->passwordField()->setText("pw");
    // Leaving the editor stores the login, and since the composer opened it with the flag set, the
    // network is switched on as well.
    back();
    EXPECT_TRUE(AccountManager::twitterSocialService()->isComplete());
    EXPECT_EQ(stored(kTwitter)->active(), 1) << "the login entered there switches it on";
}
