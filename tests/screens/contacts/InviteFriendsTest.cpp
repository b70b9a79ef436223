// The invite-friends screen through its widgets: invitees as balloons, the address book with
// switches, the preview, the checks before sending, and every outcome of the request.
#include <QLabel>
#include <QPushButton>

#include "ContactScreenFixture.h"
#include "model/Contact.h"
#include "model/MirvoContact.h"
#include "platform/Localizer.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactListContainer.h"
#include "screens/contacts/ContactDetails.h"
#include "screens/contacts/InviteFriendsController.h"
#include "screens/contacts/InviteFriendsTable.h"
#include "screens/contacts/InviteReport.h"
#include "screens/contacts/InviteeList.h"
#include "screens/contacts/UsedContactCell.h"
#include "screens/sending/ReportCell.h"
#include "screens/sending/ReportResult.h"
#include "screens/sending/ReportTableController.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "support/ManualStepScheduler.h"
#include "support/PointerClick.h"

namespace {
// Each test gets a new controller that isn't on the stack yet, so contacts can be handed over
// before show() pushes it. The usual path is show(), typeName(), addContact() and sendInvites(),
// then an answer or a failure from transport, and settle() before the checks.
class InviteFriendsTest : public ContactScreenFixture {
protected:
    void SetUp() override {
        ContactScreenFixture::SetUp();
        // The name stands twice in the text so that a test sees whether both places are filled.
        // The key depends on the preferred language.
        SettingsManager::writeValue(
            "Join me on Mirvo! %NAME% (from %NAME%)",
            QString(SettingsKeys::InviteSMSTextFormat).arg(UserDefaults::firstPreferredLanguage()));
        // One person with two numbers, the first written with blanks; as invitees they are
        // expected to read 393332000001 and 393472000002.
        book->addPerson("Luca", "Verdi", {{"mobile", "333 200 0001"}, {"work", "3472000002"}});
        invite = new InviteFriendsController;
        auto preview = std::make_unique<ManualStepScheduler>();
        // The controller takes over the scheduler, so the raw pointer is taken before the move and
        // is good only while the scheduler lives.
        previewSteps = preview.get();
        invite->setScheduler(std::move(preview));
    }
    void show() {
        navigation->pushViewController(invite, true);
        settle();
    }
    // Clears first because key clicks add to the text already there. The preview's steps run only
    // by hand, so runAll() has to come before a check of the preview, and no test waits on a
    // timer.
    void typeName(const QString& name) {
        invite->nameField()->setFocus();
        invite->nameField()->clear();
        QTest::keyClicks(invite->nameField(), name);
        previewSteps->runAll();
        settle();
    }
    QStringList balloons() {
        QStringList texts;
        for (ContactBalloon* balloon : invite->contactView()->balloonList()) {
            texts.append(balloon->text());
        }
        return texts;
    }
    QStringList invitees() {
        QStringList numbers;
        for (const ContactPtr& contact : invite->contactList().contacts()) {
            numbers.append(contact->formattedPhoneNumber());
        }
        return numbers;
    }
    void pressReturn() {
        invite->nameField()->setFocus();
        QTest::keyClick(invite->nameField(), Qt::Key_Return);
        settle();
    }

    InviteFriendsController* invite = nullptr;
    ManualStepScheduler* previewSteps = nullptr;
};

// The contact is handed over before show() and must still get its balloon. The screen opens with
// the keyboard up, so the scroll view is shorter than the view by the keyboard's height: 215
// upright, 162 after the turn to orientation 3.
TEST_F(InviteFriendsTest, AContactHandedOverShowsItsBalloonAndTheNameTakesTheKeyboard) {
    invite->addContact(MirvoContact::create("3331112222", "Gino"));
    show();
    EXPECT_EQ(invite->title(), qtTrId("InviteFriends"));
    EXPECT_EQ(balloons(), QStringList{"Gino"});
    EXPECT_TRUE(invite->nameField()->hasFocus());
    EXPECT_EQ(invite->keyboardShrink(), 215);
    EXPECT_EQ(invite->scrollView()->height(), invite->view()->height() - 215);
    ASSERT_TRUE(window.setOrientation(3));
    settle();
    EXPECT_EQ(invite->keyboardShrink(), 162) << "the landscape keyboard's height";
    // The screen first gave up 215 and now gives up 162. Giving back the wrong one of the two
    // would leave the scroll view off by 53.
    invite->nameField()->clearFocus();
    settle();
    EXPECT_EQ(invite->scrollView()->height(), invite->view()->height())
        << "exactly what was taken is given back";
}

TEST_F(InviteFriendsTest, LayoutFollowsTheBalloonsAndThePreviewFillsInTheName) {
    show();
    EXPECT_EQ(invite->nameField()->y(), 45);
    EXPECT_EQ(invite->msgText()->y(), 120);
    EXPECT_EQ(invite->contentView()->height(), 230);
    EXPECT_EQ(invite->nameField()->placeholderText(), qtTrId("YourName"));
    EXPECT_EQ(invite->msgTitle()->text(), qtTrId("InviteSMSTitle"));

    typeName("Luca");
    EXPECT_EQ(invite->msgText()->text(), "Join me on Mirvo! Luca (from Luca)");
    // Enough balloons for a second line push everything down by 30.
    for (int i = 0; i < 6 && invite->nameField()->y() == 45; ++i) {
        invite->addContact(Contact::create(QString("33310000%1").arg(i), "Somebody Long"));
        settle();
    }
    EXPECT_EQ(invite->nameField()->y(), 75);
    EXPECT_EQ(invite->msgText()->y(), 150);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "invite_balloons").isEmpty());
}

TEST_F(InviteFriendsTest, TheAddressBookWithSwitchesAddsAndRemovesInviteesInOrder) {
    show();
    QTest::mouseClick(invite->addContactBtn(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(invite->addressBook()->isPresented());
    ASSERT_TRUE(tapPerson(invite->addressBook(), "Luca Verdi"));
    ContactDetails* details = invite->contactDetails();
    ASSERT_EQ(invite->addressBook()->topViewController(), details);
    EXPECT_TRUE(details->useSwitches());
    // Row 1 (work) is switched on before row 0 (mobile), so the order expected is that of the taps
    // and not that of the rows.
    QTest::mouseClick(details->cellAt(1)->selectSwitch(), Qt::LeftButton);
    QTest::mouseClick(details->cellAt(0)->selectSwitch(), Qt::LeftButton);
    settle();
    EXPECT_EQ(invitees(), (QStringList{"393472000002", "393332000001"})) << "in the order added";
    EXPECT_EQ(balloons().size(), 2);
    EXPECT_EQ(invite->addressBook()->topViewController(), details) << "the list stays open";
    QTest::mouseClick(details->cellAt(1)->selectSwitch(), Qt::LeftButton);
    settle();
    EXPECT_EQ(invitees(), QStringList{"393332000001"});
    EXPECT_EQ(balloons(), QStringList{"Luca Verdi"});

    // The same number again replaces the invitee in its place.
    invite->addContact(MirvoContact::create("3331110000", "Eva"));
    // Blanks and the country code make no difference: +39 333 2000001 is 393332000001, already
    // first in the list. Only its name changes, to Luca V., and Eva stays second.
    invite->addContact(Contact::create("+39 333 2000001", "Luca V."));
    EXPECT_EQ(invitees(), (QStringList{"393332000001", "393331110000"}));
    EXPECT_EQ(balloons(), (QStringList{"Luca V.", "Eva"}));

    details->backToAllContacts();
    invite->peoplePickerDidCancel(invite->addressBook());
    settle();
    EXPECT_FALSE(invite->addressBook()->isPresented());
    EXPECT_EQ(navigation->topViewController(), invite);
}

// Walks through the checks in turn: Lu has two characters and brings a warning, Luc has three and
// passes, and then the empty list still stops the request.
TEST_F(InviteFriendsTest, ANameOfTwoCharactersOrNoInviteeSendsNothing) {
    show();
    typeName("Lu");
    invite->sendInvites();
    settle();
    EXPECT_EQ(warnings(), QStringList{qtTrId("NameMissingAlert")});
    EXPECT_TRUE(invite->nameField()->hasFocus());
    typeName("Luc");
    invite->sendInvites();
    EXPECT_TRUE(transport->posts().isEmpty()) << "no invitee";
    invite->addContact(Contact::create("3332000001", "Luca"));
    pressReturn();
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_TRUE(transport->body().contains("n=Luc"));
    EXPECT_TRUE(invite->isSending());
    EXPECT_NE(invite->navigationItem()->titleView(), nullptr) << "the spinner";
    // Sending again while one runs does nothing: the return key and the call.
    pressReturn();
    invite->sendInvites();
    EXPECT_EQ(transport->posts().size(), 1);
    // A failed request brings no reply code, so the text for code 0 is shown. The spinner goes and
    // the invitee is kept for another try.
    transport->fail();
    settle();
    EXPECT_FALSE(invite->isSending());
    EXPECT_EQ(invite->navigationItem()->titleView(), nullptr);
    EXPECT_EQ(warnings().last(), Response::alertStringFromResponseCode(0));
    EXPECT_EQ(invitees(), QStringList{"393332000001"}) << "the invitees stay";
}

TEST_F(InviteFriendsTest, OneInviteeRefusedShowsTheCodeOfItsValueElseOfTheReply) {
    // With one invitee the outcome is an alert. In the first case s_0=61 wins over r=70; without
    // s_0 the text follows r, which gives 140 and 70.
    const struct {
        const char* reply;
        int shown;
    } cases[] = {{"r=70&s_0=61", 61}, {"r=140", 140}, {"r=70", 70}};
    show();
    typeName("Luca");
    invite->addContact(Contact::create("3332000001", "Luca"));
    // The cases share one screen: a refusal leaves the invitee in the list, so the next pass can
    // send again without adding it.
    for (const auto& c : cases) {
        invite->sendInvites();
        ASSERT_FALSE(transport->posts().isEmpty());
        transport->answer(c.reply);
        settle();
        EXPECT_EQ(warnings().last(), Response::alertStringFromResponseCode(c.shown)) << c.reply;
    }
    // If both codes had the same text, the r=140 case would pass even when the code was lost.
    EXPECT_NE(Response::alertStringFromResponseCode(140), Response::alertStringFromResponseCode(0));
}

// The reply gives its values by place, so they must be matched with the invitees as they were
// sent. Anna, Bruno and Carla go out as 0, 1 and 2; when the answer comes the list is Bruno,
// Carla, Dario, and reading s_0=20 against that would credit Bruno with Anna's result.
TEST_F(InviteFriendsTest, SeveralInviteesGetAReportInTheOrderSentEvenWhenTheListChanged) {
    show();
    typeName("Luca");
    invite->addContact(Contact::create("3331000001", "Anna"));
    invite->addContact(Contact::create("3331000002", "Bruno"));
    invite->addContact(Contact::create("3331000003", "Carla"));
    invite->sendInvites();
    // Meanwhile the user drops the first and adds another.
    invite->removeContact(Contact::create("3331000001"));
    invite->addContact(Contact::create("3331000004", "Dario"));
    transport->answer("r=70&s_0=20&s_1=61&s_2=5");
    settle();
    ReportTableController* report = invite->reportView();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(navigation->topViewController(), report);
    // A reference into the report, so it isn't read again once the retry has left that screen.
    const QList<ReportRow>& rows = report->reportList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].displayText, "Anna");
    EXPECT_EQ(rows[0].result, ReportResultOK);
    EXPECT_EQ(rows[1].displayText, "Bruno");
    EXPECT_EQ(rows[1].result, ReportResultAlreadyUser);
    EXPECT_EQ(rows[2].displayText, "Carla");
    EXPECT_EQ(rows[2].result, ReportResultFailed);
    ASSERT_NE(report->navigationItem()->rightBarButtonItem(), nullptr);
    EXPECT_EQ(report->navigationItem()->rightBarButtonItem()->title(), qtTrId("RetrySend"));

    // Again only to the one that failed; the one added meanwhile stays in the list.
    report->navigationItem()->rightBarButtonItem()->trigger();
    settle();
    EXPECT_EQ(navigation->topViewController(), invite);
    ASSERT_EQ(transport->posts().size(), 2);
    EXPECT_TRUE(transport->body().contains("393331000003"));
    EXPECT_FALSE(transport->body().contains("393331000002"));
    EXPECT_FALSE(transport->body().contains("393331000004")) << "only the failed are retried";
    EXPECT_EQ(invitees(), (QStringList{"393331000003", "393331000004"}));
    EXPECT_EQ(balloons().size(), 2);
    // r=20 for the retried invitee takes Carla out of the list. The screen stays because Dario is
    // left; only after his own r=20 is the list empty, and the stack goes back to root.
    transport->answer("r=20");
    settle();
    EXPECT_EQ(warnings().last(), qtTrId("InviteSent"));
    ASSERT_EQ(navigation->topViewController(), invite) << "Dario was never invited";
    EXPECT_EQ(invitees(), QStringList{"393331000004"});
    invite->sendInvites();
    ASSERT_EQ(transport->posts().size(), 3);
    EXPECT_TRUE(transport->body().contains("393331000004"));
    transport->answer("r=20");
    settle();
    EXPECT_EQ(navigation->topViewController(), root) << "success pops to the root";
}

TEST_F(InviteFriendsTest, TheReportShowsWholeNumbersAndTitlesThatFitInEitherLanguage) {
    // English is put back in a destructor because a failed ASSERT leaves the test early, and later
    // tests could otherwise run in Italian.
    struct BackToEnglish {
        ~BackToEnglish() { Localizer::installTranslators("en"); }
    } backToEnglish;
    for (const char* language : {"en", "it"}) {
        SCOPED_TRACE(language);
        Localizer::installTranslators(language);
        // The first pass uses the controller from SetUp. The second makes its own after the
        // translators are in, so that texts set while it is built are Italian too, and points
        // previewSteps at the new scheduler for typeName().
        if (QString(language) != "en") {
            invite = new InviteFriendsController;
            auto preview = std::make_unique<ManualStepScheduler>();
            previewSteps = preview.get();
            invite->setScheduler(std::move(preview));
        }
        show();
        typeName("Luca");
        // One long name with two numbers (which the rows must tell apart) and another long one.
        invite->addContact(Contact::create("3331000001", "Nadia Marino Bellavista"));
        invite->addContact(Contact::create("3471000002", "Nadia Marino Bellavista"));
        invite->addContact(Contact::create("3331000003", "Giovanbattista Esposito Ferraro"));
        invite->sendInvites();
        // One failed, one already a user and one sent, so each kind of result is laid out beside a
        // long name. The failed one also brings the retry button checked below.
        transport->answer("r=70&s_0=5&s_1=20&s_2=61");
        settle();
        ReportTableController* report = invite->reportView();
        ASSERT_NE(report, nullptr);
        ASSERT_EQ(navigation->topViewController(), report);
        const QStringList numbers = {"(393331000001)", "(393471000002)", ""};
        for (int row = 0; row < 3; ++row) {
            auto* cell =
                qobject_cast<ReportCell*>(report->tableView()->cellForRowAtIndexPath({0, row}));
            ASSERT_NE(cell, nullptr);
            auto* name = cell->findChild<QLabel*>("contactNameLbl");
            ASSERT_NE(name, nullptr);
            const QString shown = cell->shownNameText();
            const std::string text = shown.toStdString();
            // The ending shows that the number is whole, and the ellipsis shows that the text
            // really was too long for the row and was cut in the name.
            EXPECT_TRUE(shown.endsWith(numbers.at(row))) << text;
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << text << ": the name gives way";
            EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->width()) << text;
            // The result beside it stays clear of the name.
            const QLabel* result = cell->findChild<QLabel*>("contactResult");
            // The left edge of what is drawn on the right. The label may be wider than its text,
            // so the edge is counted back from the label's right by the text's width; when the
            // label is hidden, the icon's x is used.
            const int resultLeft = result->isVisible()
                                       ? result->geometry().right() -
                                             result->fontMetrics().horizontalAdvance(result->text())
                                       : cell->findChild<QWidget*>("mirvoIcon")->x();
            EXPECT_LT(name->geometry().right(), resultLeft) << text;
        }
        NavigationBar* bar = navigation->navigationBar();
        EXPECT_EQ(bar->titleLabel()->text(), qtTrId("SendReport"));
        EXPECT_EQ(bar->backButton()->text(), qtTrId("Back"));
        EXPECT_EQ(bar->rightButton()->text(), qtTrId("RetrySend"));
        EXPECT_FALSE(TestSupport::saveScreenshot(
                         &window, QString("invite_report_long_names_%1").arg(language))
                         .isEmpty());
        // Back to a bare root, without animation, before the next language pushes its screen.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(InviteFriendsTest, AnotherCodeOrAReportWithoutValuesForSeveralShowsTheCodesText) {
    // With several invitees a report needs values. Neither reply has an s_ entry, so both end in
    // an alert for r and reportView() stays null; the invitees are kept, and the second case sends
    // to the same two again.
    const struct {
        const char* reply;
        int shown;
    } cases[] = {{"r=140", 140}, {"r=70", 70}};
    show();
    typeName("Luca");
    invite->addContact(Contact::create("3331000001", "Anna"));
    invite->addContact(Contact::create("3331000002", "Bruno"));
    for (const auto& c : cases) {
        invite->sendInvites();
        transport->answer(c.reply);
        settle();
        EXPECT_EQ(warnings().last(), Response::alertStringFromResponseCode(c.shown)) << c.reply;
        EXPECT_EQ(navigation->topViewController(), invite) << c.reply;
        EXPECT_EQ(invite->reportView(), nullptr) << "no empty report for " << c.reply;
    }
    EXPECT_NE(Response::alertStringFromResponseCode(70), Response::alertStringFromResponseCode(0));
}

TEST(InviteReportTest, ValuesMapOntoTheInviteesAsSent) {
    const QList<ContactPtr> sent = {Contact::create("3331000001", "A"),
                                    Contact::create("3331000002", "B"),
                                    Contact::create("3331000003", "C")};
    // A row is made for each value that has an invitee: s_3=5 is one too many for three invitees
    // and is dropped, while s_0=140 alone gives a single row. 20 is OK, 141 is already a user, and
    // 32 and 140 are failures.
    const struct {
        const char* reply;
        QList<int> results;
    } cases[] = {
        {"r=70&s_0=20&s_1=141&s_2=32",
         {ReportResultOK, ReportResultAlreadyUser, ReportResultFailed}},
        {"r=70&s_0=20&s_1=20&s_2=20&s_3=5", {ReportResultOK, ReportResultOK, ReportResultOK}},
        {"r=70&s_0=140", {ReportResultFailed}},
        {"r=70", {}},
    };
    for (const auto& c : cases) {
        const QList<ReportRow> rows =
            InviteReport::rows(sent, Response::responseFromString(c.reply));
        QList<int> results;
        for (const ReportRow& row : rows) {
            results.append(row.result);
        }
        EXPECT_EQ(results, c.results) << c.reply;
    }
    // Only failures are worth a second try: 5 and 0 fail and 61 is already a user, so the first
    // and third invitees come back, in the order sent.
    const QList<ReportRow> mixed =
        InviteReport::rows(sent, Response::responseFromString("r=70&s_0=5&s_1=61&s_2=0"));
    const QList<ContactPtr> again = InviteReport::failed(sent, mixed);
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0], sent[0]);
    EXPECT_EQ(again[1], sent[2]);
}

TEST(InviteeListTest, KeepsInsertionOrderAndReplacesInPlace) {
    InviteeList list;
    // C goes in before A, so a list sorted by name or number would be noticed. The third insert
    // has C's number in another form and lands in place 0, which leaves two entries.
    list.insert(Contact::create("3331000003", "C"));
    list.insert(Contact::create("3331000001", "A"));
    list.insert(Contact::create("+393331000003", "C2"));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.contacts()[0]->screenName(), "C2");
    // The second removal finds nothing and says so with false; A has moved up to place 0.
    EXPECT_TRUE(list.remove("393331000003"));
    EXPECT_FALSE(list.remove("393331000003"));
    EXPECT_TRUE(list.contains("393331000001"));
    EXPECT_EQ(list.contacts()[0]->screenName(), "A");
}

TEST_F(InviteFriendsTest, TheInviteeTableDeletesARowByItsPlace) {
    InviteFriendsTable table;
    table.view();
    table.addContactToList(Contact::create("3331000001", "A"));
    table.addContactToList(Contact::create("3331000002", "B"));
    ASSERT_EQ(table.tableView()->numberOfRowsInSection(0), 2);
    table.commitEditingStyle(table.tableView(), TableViewCellEditingStyleDelete, {0, 0});
    ASSERT_EQ(table.contactList().size(), 1);
    EXPECT_EQ(table.contactList().contacts()[0]->screenName(), "B");
    EXPECT_EQ(table.tableView()->numberOfRowsInSection(0), 1);
    // This test never pushes invite, so no stack holds it and it is deleted here. previewSteps
    // must not be used after this, as its scheduler was handed to invite.
    delete invite;
    invite = nullptr;
}
}  // namespace

// On its side the window leaves little room between the bar and the keyboard. Places are compared
// in window coordinates, since the preview moves with the scrolling while the bar and the keyboard
// stay.
TEST_F(InviteFriendsTest, OnItsSideWithTheKeyboardUpThePreviewCanBeBroughtIntoSight) {
    invite->addContact(MirvoContact::create("3331112222", "Gino"));
    show();
    ASSERT_TRUE(window.setOrientation(3));
    settle();
    ASSERT_TRUE(window.isKeyboardUp());
    const int bandTop = window.height() - PhoneWindow::keyboardHeightFor(window.orientation());
    const int barBottom = navigation->view()->mapTo(&window, QPoint(0, 0)).y() +
                          navigation->navigationBar()->height();
    const auto shown = [&](QWidget* part) {
        return QRect(part->mapTo(&window, QPoint(0, 0)), part->size());
    };
    TestSupport::saveScreenshot(&window, "invite-landscape-keyboard");
    // The preview's title and the first lines of its text, above the keyboard.
    const auto previewInSight = [&]() {
        const QRect text = shown(invite->msgText());
        return shown(invite->msgTitle()).top() >= barBottom &&
               text.top() + 2 * invite->msgText()->fontMetrics().height() < bandTop;
    };
    // Each drag moves the pointer up by 30, from 10 above the keyboard to 40 above it. The loop
    // ends once the preview is in sight and gives up after six drags, 180 in all.
    for (int drag = 0; drag < 6 && !previewInSight(); ++drag) {
        TestSupport::dragAsPointer(&window, QPoint(5, bandTop - 10), QPoint(5, bandTop - 40));
    }
    EXPECT_TRUE(previewInSight());
    EXPECT_TRUE(invite->nameField()->hasFocus()) << "a drag keeps the keyboard";
    TestSupport::saveScreenshot(&window, "invite-landscape-keyboard-preview");
    window.setOrientation(1);
}
