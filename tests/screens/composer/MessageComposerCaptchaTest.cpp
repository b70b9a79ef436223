// The composer's batch through the message manager's real requests and the real captcha
// screen, on a fake transport.
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/NSDataAdditions.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/NavigationController.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/sending/CaptchaView.h"
#include "screens/sending/ReportResult.h"
#include "support/ComposerScreenFixture.h"

namespace {
// Builds the service's answer that asks for a captcha: a PNG drawn in memory, in base64, plus the
// session. The base64 is percent-encoded because its "=" and "+" have meanings of their own in a
// reply made of name=value fields.
QByteArray captchaReply(const QString& session) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Both values go in through one arg() call, which replaces the markers in a single pass. With
    // two chained calls, an encoded "+" in the image, "%2B", would be taken for the marker %2 and
    // receive the session.
    return QString("r=25&i=%1&z=%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(NSDataAdditions::base64Encoding(bytes))),
             session)
        .toUtf8();
}

class MessageComposerCaptchaTest : public ComposerScreenFixture {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns from that helper alone. The macro stops SetUp()
        // too, so nothing below runs without a signed-in account.
        ASSERT_NO_FATAL_FAILURE(signIn("333"));
        AlertPresenter::setCurrent(&presenter);
        // Each alert is answered with its first button as it appears, so no alert holds up a batch
        // in these tests.
        presenter.setAnswerAtOnce(0);

        makeComposer();
        auto message = Message::create();
        message->editAccount(AccountManager::defaultAccount(), LCRStatusFixed);
        for (int n = 1; n <= 3; ++n) {
            message->addContact(
                MirvoContact::create(QString("+39333100000%1").arg(n), QString("P%1").arg(n)));
        }
        // Ten characters over the 160 that the first test expects in the stored copies, so the cut
        // can be seen.
        message->setContent(QString(170, 'x'));
        composer->setMsg(message);
        showComposer(false);
    }

    // Null when the top screen is of another kind, which is how the tests tell that no captcha is
    // being asked.
    CaptchaView* captchaOnTop() const {
        return dynamic_cast<CaptchaView*>(navigation->topViewController());
    }
    // The assertion is fatal for this helper alone: with no captcha on top it returns early and
    // the calling test goes on to its own checks.
    void answerCaptcha() {
        CaptchaView* captcha = captchaOnTop();
        ASSERT_NE(captcha, nullptr);
        captcha->view()->findChild<QLineEdit*>("captchaField")->setText("abc");
        captcha->sendCaptchaText();
    }
    QStringList results() const {
        QStringList list;
        for (const ReportRow& row : composer->batch()->report()) {
            list.append(row.displayText + (row.result == ReportResultOK ? " OK" : " Fail"));
        }
        return list;
    }
    // Looks through the whole stack, where captchaOnTop() sees just the top, so a second captcha
    // screen lying under the first would be counted.
    int captchasOnStack() const {
        int count = 0;
        for (ViewController* screen : navigation->viewControllers()) {
            count += dynamic_cast<CaptchaView*>(screen) != nullptr;
        }
        return count;
    }

    // Installed by address in SetUp(), so it is a member and lasts as long as the test.
    HeadlessAlertPresenter presenter;
};

TEST_F(MessageComposerCaptchaTest, CaptchasInTheMiddleOfABatchAreAnsweredAndTheBatchGoesOn) {
    composer->sendMessage();
    scheduler->runAll();
    // One request is out at a time: the second recipient's goes after the first one's reply.
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_TRUE(transport->body().contains("a=g"));
    reply("r=22");
    reply(captchaReply("s1"));
    ASSERT_NE(captchaOnTop(), nullptr);
    EXPECT_EQ(transport->posts().size(), 2) << "the batch waits for the answer";

    answerCaptcha();
    reply("r=22");
    // The four posts are P1, P2, the captcha answer and P3. The reply to the answer settles P2 and
    // lets the batch move on.
    ASSERT_EQ(transport->posts().size(), 4) << "the third goes after the answer";
    EXPECT_TRUE(transport->body().contains("393331000003"));

    // A second captcha in the same batch reuses the screen on the stack.
    reply(captchaReply("s2"));
    EXPECT_EQ(captchasOnStack(), 1);
    // This captcha belongs to P3, so its accepted answer ends the batch.
    answerCaptcha();
    reply("r=22");
    EXPECT_EQ(results(), QStringList({"P1 OK", "P2 OK", "P3 OK"}));
    EXPECT_FALSE(composer->isSending());
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 3);
    // The service cut each copy to its maximum, and the stored copies say so.
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).first()->content().size(), 160);
}

TEST_F(MessageComposerCaptchaTest, ACaptchaLeftUnansweredFailsItsRecipientForRetry) {
    composer->sendMessage();
    scheduler->runAll();
    reply(captchaReply("s1"));
    ASSERT_NE(captchaOnTop(), nullptr);
    answerCaptcha();  // an answer is on its way when the user goes back
    // Going back takes the captcha screen away while its answer is still unanswered. P1 is then
    // counted as failed, and the batch continues with P2.
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(navigation->topViewController(), composer);
    scheduler->runAll();
    settle();
    // These two replies settle P2 and P3.
    reply("r=22");
    reply("r=22");
    EXPECT_EQ(results(), QStringList({"P1 Fail", "P2 OK", "P3 OK"}));
    ASSERT_EQ(composer->batch()->failedRecipients().size(), 1);
    EXPECT_EQ(composer->batch()->failedRecipients().first()->screenName(), "P1");
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 2);
}
TEST_F(MessageComposerCaptchaTest, LeavingDuringABatchStillRecordsEveryResult) {
    // A QPointer turns null when its object is deleted, while the fixture's plain pointer would
    // dangle. It lets the test tell whether the screen still exists.
    QPointer<MessageComposer> alive(composer);
    composer->sendMessage();
    scheduler->runAll();
    reply("r=22");
    // P2's request is out at this moment. The composer leaves the stack but must outlive it,
    // because the replies still have to reach its batch.
    navigation->popToRootViewControllerAnimated(false);
    settle();
    ASSERT_EQ(navigation->topViewController(), root);
    ASSERT_TRUE(alive) << "the batch keeps its screen";
    // With the composer off the stack no captcha screen is pushed. P2 fails at once and P3's
    // request goes out.
    reply(captchaReply("s1"));  // nobody can answer it now
    // The last answer ends the batch; the screen goes on the next turns of the event loop.
    transport->answer("r=22");
    // The checks that use the composer come before the event loop turns again, since the screen
    // may be deleted then and the plain pointer would be invalid.
    ASSERT_TRUE(alive);
    EXPECT_EQ(results(), QStringList({"P1 OK", "P2 Fail", "P3 OK"}));
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 2);
    EXPECT_EQ(captchasOnStack(), 0);
    EXPECT_FALSE(composer->isSending());
    EXPECT_EQ(DraftHolder::draftMessage(), composer->msg()) << "the failed one stays in the draft";
    // The wait turns the event loop, which lets the deletion happen, and gives up after three
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 3000))
        << "the screen goes once its batch has ended";
}
}  // namespace
