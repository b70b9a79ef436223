/*
 * Runs the credit transfer form and the credit settings page against a scripted server. A test
 * types into the fields, presses a button, inspects the posted action and fields, then answers
 * with reply() or fail() and checks the alert and the busy state. Action "k" carries a transfer
 * and "j" asks for the credit. Alerts are compared as exact lists, so the presenter has to be
 * cleared of earlier ones first.
 */
#include <QPushButton>

#include "model/ContactLike.h"
#include "platform/ui/ActivityIndicator.h"
#include "screens/credit/CreditController.h"
#include "screens/credit/CreditSettings.h"
#include "service/Response.h"
#include "support/SettingsScreenFixture.h"

namespace {
class CreditScreensTest : public SettingsScreenFixture {
protected:
    // Opening the form shows the introduction alert, which is cleared here so that later
    // comparisons hold only the alerts a test causes itself.
    CreditController* openTransfer() {
        auto* screen = open<CreditController>("CreditPanel");
        presenter.clear();
        return screen;
    }
};

TEST_F(CreditScreensTest, TheIntroductionShowsEachTimeTheTransferScreenOpens) {
    for (int i = 0; i < 2; ++i) {
        presenter.clear();
        open<CreditController>("CreditPanel");
        EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("CreditIntroduction")}));
        // The screen is popped so that the second pass is a real new opening; the introduction
        // must come again then.
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(CreditScreensTest, AmountsAreCheckedBeforeAnyRequestAndTwoCommaFiveTravelsAs250) {
    CreditController* screen = openTransfer();
    // A valid receiver is filled in first, which leaves the amount as the only possible reason for
    // a refusal.
    type(screen->editorTable(), SenderFormScreen::kUsernameTag, "bruno");
    for (const char* refused : {"1abc", "0", "0,00", "-1", "1,234", ","}) {
        presenter.clear();
        type(screen->editorTable(), CreditController::kAmountTag, refused);
        screen->moveCreditBtn()->click();
        settle();
        EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("InsertValidAmount")})) << refused;
    }
    EXPECT_TRUE(transport->posts().isEmpty());

    type(screen->editorTable(), CreditController::kAmountTag, "2,5");
    screen->moveCreditBtn()->click();
    settle();
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_EQ(action(), "k");
    // Amounts travel in hundredths without a separator: "2,5" becomes 250.
    EXPECT_EQ(field("s"), "250");
    EXPECT_EQ(field("u"), "bruno");
    // The receiver goes out either as "u" for a name or as "p" for a number, and the other field
    // is left out entirely.
    EXPECT_FALSE(hasField("p"));
    // The button stays disabled until the answer arrives, so a second press cannot send the same
    // transfer twice.
    EXPECT_FALSE(screen->moveCreditBtn()->isEnabled());
    EXPECT_TRUE(screen->isBusy());

    presenter.clear();
    reply("r=20&s=7.5");
    EXPECT_TRUE(screen->moveCreditBtn()->isEnabled());
    EXPECT_FALSE(screen->isBusy());
    // The credit in the reply is shown with two decimals, so "7.5" reads 7.50.
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("CreditMoved").arg("7.50")}));
}

TEST_F(CreditScreensTest, TheReceiverIsANameOrAValidNumberAndTheFieldsExcludeEachOther) {
    CreditController* screen = openTransfer();
    MirvoEditorTable* table = screen->editorTable();
    TextField* name = table->textFieldWithTag(SenderFormScreen::kUsernameTag);
    TextField* phone = table->textFieldWithTag(SenderFormScreen::kPhoneTag);
    TextField* amount = table->textFieldWithTag(CreditController::kAmountTag);
    ASSERT_TRUE(name && phone && amount);
    EXPECT_EQ(phone->text(), "+" + ContactLike::defaultCountryCode());
    // The prefill does not block the name; a name blocks the phone; the amount is always free.
    EXPECT_TRUE(screen->textFieldShouldBeginEditing(name));
    name->setText("bruno");
    EXPECT_FALSE(screen->textFieldShouldBeginEditing(phone));
    EXPECT_TRUE(screen->textFieldShouldBeginEditing(amount));
    name->setText("");
    EXPECT_TRUE(screen->textFieldShouldBeginEditing(phone));
    // Digits beyond the prefilled country code count as a number being entered, and that blocks
    // the name.
    phone->setText("+39333");
    EXPECT_FALSE(screen->textFieldShouldBeginEditing(name));
    phone->setText("");
    // Leaving the phone field empty puts the country code prefix back.
    screen->textFieldDidEndEditing(phone);
    EXPECT_EQ(phone->text(), "+" + ContactLike::defaultCountryCode());

    // The amount is valid here, so the alert can only come from the receiver: "12" is too short to
    // be a number.
    amount->setText("10");
    phone->setText("12");
    screen->moveCreditBtn()->click();
    settle();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("InsertValidUsernameOrPhoneNumber")}));
    EXPECT_TRUE(transport->posts().isEmpty());

    phone->setText("+393331234567");
    screen->moveCreditBtn()->click();
    settle();
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_EQ(field("s"), "1000");
    EXPECT_FALSE(field("p").isEmpty());
    EXPECT_FALSE(hasField("u"));
}

TEST_F(CreditScreensTest, RefusalsAndAFailedConnectionEndTheWaitingWithOneAlert) {
    CreditController* screen = openTransfer();
    type(screen->editorTable(), CreditController::kAmountTag, "10");
    type(screen->editorTable(), SenderFormScreen::kUsernameTag, "bruno");
    // An empty reply stands for a failed connection, which shows the text of code 0. Code 110 puts
    // the credit from "s" into its text, while code 112 shows its text unchanged though "s" is
    // sent too.
    const struct {
        QByteArray reply;
        QString shown;
    } cases[] = {
        {"r=110&s=3.25", Response::alertStringFromResponseCode(110).arg("3.25")},
        {"r=112&s=3.25", Response::alertStringFromResponseCode(112)},
        {"", Response::alertStringFromResponseCode(0)},
    };
    // All cases use the same open form, so each one also proves that the previous refusal left it
    // able to send again.
    for (const auto& c : cases) {
        presenter.clear();
        screen->moveCreditBtn()->click();
        settle();
        ASSERT_TRUE(screen->isBusy());
        if (c.reply.isEmpty()) {
            fail();
        } else {
            reply(c.reply);
        }
        EXPECT_FALSE(screen->isBusy()) << c.reply.constData();
        EXPECT_TRUE(screen->moveCreditBtn()->isEnabled()) << c.reply.constData();
        EXPECT_EQ(presenter.shownMessages(), QStringList({c.shown})) << c.reply.constData();
    }
    // QString::arg leaves a text without a placeholder as it is, so the 110 case above would pass
    // without showing the credit if "%1" were lost.
    EXPECT_TRUE(Response::alertStringFromResponseCode(110).contains("%1"));
}

// A refused credit request names no credit of its own: both screens that ask show the code's
// text, never an empty alert.
TEST_F(CreditScreensTest, ARefusedCreditRequestShowsItsCodesText) {
    CreditController* transfer = openTransfer();
    transfer->getCreditBtn()->click();
    settle();
    EXPECT_EQ(action(), "j");
    reply("r=63");
    EXPECT_EQ(presenter.shownMessages(), QStringList({Response::alertStringFromResponseCode(63)}));

    presenter.clear();
    auto* page = open<CreditSettings>("SettingsCredit");
    page->actualCreditBtn()->click();
    settle();
    EXPECT_EQ(action(), "j");
    reply("r=63");
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(presenter.shownMessages(), QStringList({Response::alertStringFromResponseCode(63)}));
    // The comparisons above would also hold if both sides were empty; this rules that out.
    EXPECT_FALSE(Response::alertStringFromResponseCode(63).isEmpty());
}

TEST_F(CreditScreensTest, TheCreditPageShowsTheCreditAndOpensTheTransfer) {
    auto* page = open<CreditSettings>("SettingsCredit");
    page->actualCreditBtn()->click();
    settle();
    EXPECT_EQ(action(), "j");
    EXPECT_TRUE(page->isBusy());
    // The body is percent-encoded: "%3A" is the colon, "%2C" the comma and "%20" a space. The
    // decoded "t" is shown as it stands.
    reply("r=20&s=2&t=Your%20credit%3A%202%2C00%20euro");
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(presenter.shownMessages(), QStringList({"Your credit: 2,00 euro"}));

    // The page must accept another request after a successful one, and a failed connection must
    // end that wait as well.
    page->actualCreditBtn()->click();
    settle();
    fail();
    EXPECT_FALSE(page->isBusy());

    page->transferCreditBtn()->click();
    settle();
    EXPECT_NE(qobject_cast<CreditController*>(navigation->topViewController()), nullptr);
}
}  // namespace
