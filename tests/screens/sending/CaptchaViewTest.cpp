/*
 * Drives the captcha screen in a phone window with simulated clicks and keys, and answers its
 * posts through a fake transport. SetUp puts an opener at the root of the navigation stack and
 * shows the captcha for it with session s1. The tests then press buttons, supply a reply and read
 * the opener's recorded events, the session and the stack. Where the screen should leave by
 * itself, or should stay, the test must also wait longer than kLeaveDelayMs, because leaving is
 * delayed even though animations are instant.
 */
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include "platform/ui/ActivityIndicator.h"

#include <gtest/gtest.h>

#include "managers/MessageSendingDelegate.h"
#include "model/NSDataAdditions.h"
#include "platform/ui/Animator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/RotatingScrollView.h"
#include "screens/sending/CaptchaView.h"
#include "service/Response.h"
#include "support/FakeTransport.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// The screen that opened the captcha: it records what reaches it.
class Opener : public ViewController, public MessageSendingDelegate {
public:
    // A null text is written out as the word null, so that an event tells it from an empty text.
    void messageSent(const Response& response, const QString& mirvoText) override {
        events.append(QString("sent %1 %2")
                          .arg(response.intCode())
                          .arg(mirvoText.isNull() ? "null" : mirvoText));
    }
    void messageError(int code) override { events.append(QString("error %1").arg(code)); }
    void specialMessageError(const Response& response) override {
        events.append(QString("special %1").arg(response.fieldValueForKey("t")));
    }
    void showCaptcha(const QString&, const QString&) override { events.append("captcha"); }
    // Kept in order of arrival and never emptied by the opener, so a test that runs several cases
    // has to clear it between them.
    QStringList events;
};

QString pngBase64(const QColor& colour) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return NSDataAdditions::base64Encoding(bytes);
}

// Builds an r=25 reply with a new picture and session. The picture is percent-encoded because
// Base64 can hold plus and equals signs, which have their own meaning in a form body. Both values
// go into one arg call: with two chained calls, an escape such as %2B in the picture would be
// taken for place %2 followed by a B.
QByteArray captchaReply(const QString& session, const QColor& colour) {
    return QString("r=25&i=%1&z=%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(pngBase64(colour))), session)
        .toUtf8();
}

class CaptchaViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        // The fake goes in before the captcha is made, so that it is there for the first request.
        transport = FakeTransport::install();
        opener = new Opener;
        navigation = new NavigationController(opener);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        captcha = new CaptchaView;
        // This call also pushes the captcha onto the navigation stack, above the opener.
        captcha->showForOpener(opener, navigation, pngBase64(Qt::darkBlue), "s1");
        settle();
    }
    void TearDown() override {
        FakeTransport::uninstall();
        // Instant animation is a global switch, so it is put back for the tests that follow.
        Animator::setInstant(false);
    }

    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    QPushButton* button(const char* name) { return captcha->view()->findChild<QPushButton*>(name); }
    QLineEdit* field() { return captcha->view()->findChild<QLineEdit*>("captchaField"); }
    // Sets the text directly, without key events, so the field needs no focus.
    void type(const QString& text) { field()->setText(text); }
    // The fields of a posted body, percent escapes kept.
    QString fieldOf(int post, const QString& name) {
        // Posts are counted from 0 over the whole test, cancelled ones included. The equals sign
        // is part of the match, so that p does not match a longer name such as p1.
        for (const QString& part : transport->body(post).split('&')) {
            if (part.startsWith(name + "=")) {
                return part.mid(name.size() + 1);
            }
        }
        // A missing field gives a null string, which compares equal to an empty one; expecting an
        // empty value would not show that the field is absent.
        return QString();
    }

    PhoneWindow window;
    std::shared_ptr<FakeTransport> transport;
    Opener* opener = nullptr;
    NavigationController* navigation = nullptr;
    // A screen that has left the stack can be deleted at any turn of the event loop. The QPointer
    // then becomes null instead of dangling.
    QPointer<CaptchaView> captcha;
};
}  // namespace

TEST_F(CaptchaViewTest, AnAnswerThatIsSentReachesTheOpener) {
    ASSERT_EQ(navigation->topViewController(), captcha);
    EXPECT_TRUE(captcha->showsPicture());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "captcha_view").isEmpty());
    type("xk42");
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    ASSERT_EQ(transport->posts().size(), 1);
    // The send button posts a=h with the typed text in p. The refresh button posts a=i, as the
    // next test shows.
    EXPECT_EQ(fieldOf(0, "a"), "h");
    EXPECT_EQ(fieldOf(0, "p"), "xk42");
    EXPECT_EQ(fieldOf(0, "z"), "s1");
    // While the answer is pending the pressed button turns into Cancel and the other one is
    // disabled, so a second kind of request cannot start beside the first.
    EXPECT_EQ(button("sendBtn")->text(), "Cancel");
    EXPECT_FALSE(button("refreshBtn")->isEnabled());
    EXPECT_TRUE(captcha->view()->findChild<ActivityIndicator*>("loading")->isAnimating());

    transport->answer("r=22&c=10");
    settle();
    // The reply has no text for the opener to pass on, so the second argument arrives as null.
    EXPECT_EQ(opener->events, QStringList({"sent 22 null"}));
    EXPECT_FALSE(captcha->hasPendingRequest());
    EXPECT_FALSE(captcha->view()->findChild<ActivityIndicator*>("loading")->isAnimating());
    EXPECT_TRUE(button("sendBtn")->isEnabled());
    EXPECT_TRUE(button("refreshBtn")->isEnabled());
    EXPECT_EQ(button("sendBtn")->text(), "Send");
    // After a success the opener takes the captcha away; it does not leave by itself.
    QTest::qWait(CaptchaView::kLeaveDelayMs + 100);
    EXPECT_EQ(navigation->topViewController(), captcha);
}

TEST_F(CaptchaViewTest, ANewCaptchaReplacesThePictureAndTheSession) {
    type("wrong");
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    // An r=25 reply to an answer is not an outcome but another question: the opener hears nothing,
    // the field is emptied, and the next post must carry s2 instead of s1.
    transport->answer(captchaReply("s2", Qt::darkRed));
    settle();
    EXPECT_TRUE(opener->events.isEmpty());
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(captcha->sessionString(), "s2");
    const QPixmap shown = captcha->view()->findChild<QLabel*>("captchaPicture")->pixmap();
    // The picture is filled with one colour, so a single pixel tells whether the new one is shown.
    EXPECT_EQ(shown.toImage().pixel(5, 5), QColor(Qt::darkRed).rgb());

    type("right");
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    EXPECT_EQ(fieldOf(1, "z"), "s2");

    // Refresh asks for a picture of the same session.
    transport->answer(captchaReply("s3", Qt::darkGreen));
    // Send is no longer pending after the r=25 reply, so refresh can be pressed. Its post is
    // number 2, after the two answers.
    QTest::mouseClick(button("refreshBtn"), Qt::LeftButton);
    EXPECT_EQ(fieldOf(2, "a"), "i");
    EXPECT_EQ(fieldOf(2, "z"), "s3");
    EXPECT_EQ(button("refreshBtn")->text(), "Cancel");
    EXPECT_FALSE(button("sendBtn")->isEnabled());
}

TEST_F(CaptchaViewTest, AnErrorGoesToTheOpenerAndTheCaptchaLeaves) {
    struct Case {
        QByteArray reply;
        const char* event;
    };
    // Code 48 reaches the opener as a bare number through messageError. Code 98 goes through
    // specialMessageError with its text from t, where the plus sign is read as a blank.
    const Case cases[] = {
        {"r=48", "error 48"},
        {"r=98&t=Not+now", "special Not now"},
    };
    for (const Case& c : cases) {
        opener->events.clear();
        // A screen that has left the stack goes; the opener makes a new one then.
        if (captcha.isNull()) {
            captcha = new CaptchaView;
        }
        // In the first pass SetUp's captcha is still on the stack and takes the new picture in
        // place; in the second the screen has left and is pushed again.
        captcha->showForOpener(opener, navigation, pngBase64(Qt::darkBlue), "s1");
        settle();
        ASSERT_EQ(navigation->topViewController(), captcha);
        QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
        transport->answer(c.reply);
        settle();
        EXPECT_EQ(opener->events, QStringList({c.event}));
        // The opener is told at once, but the captcha stays on top until the delay has run out.
        // The 100 ms added to the wait below give the timer room to fire.
        EXPECT_EQ(navigation->topViewController(), captcha);
        QTest::qWait(CaptchaView::kLeaveDelayMs + 100);
        settle();
        EXPECT_EQ(navigation->topViewController(), opener) << c.event;
    }
    // A failed connection is code 0.
    opener->events.clear();
    // Both cases above ended with the captcha off the stack, so this part needs a new one.
    captcha = new CaptchaView;
    captcha->showForOpener(opener, navigation, pngBase64(Qt::darkBlue), "s1");
    settle();
    QTest::mouseClick(button("refreshBtn"), Qt::LeftButton);
    transport->fail();
    settle();
    EXPECT_EQ(opener->events, QStringList({"error 0"}));
}

TEST_F(CaptchaViewTest, AnErrorAfterTheUserMovedOnPopsNothingElse) {
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    transport->answer("r=48");
    auto* other = new ViewController;
    // The push comes while the captcha's leave delay is still running. When the delay ends the
    // captcha is no longer on top, and popping the top screen then would take away this one.
    navigation->pushViewController(other, false);
    settle();
    QTest::qWait(CaptchaView::kLeaveDelayMs + 100);
    settle();
    EXPECT_EQ(navigation->topViewController(), other);
}

TEST_F(CaptchaViewTest, APlainSuccessEndsTheWaitAndLeaves) {
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    // Code 20 reports a success to the opener just as code 22 does, but here the captcha leaves by
    // itself after the delay, whereas after code 22 it waits for the opener.
    transport->answer("r=20");
    settle();
    EXPECT_EQ(opener->events, QStringList({"sent 20 null"}));
    EXPECT_TRUE(button("sendBtn")->isEnabled());
    EXPECT_TRUE(button("refreshBtn")->isEnabled());
    QTest::qWait(CaptchaView::kLeaveDelayMs + 100);
    settle();
    EXPECT_EQ(navigation->topViewController(), opener);
}

TEST_F(CaptchaViewTest, PressingAPendingButtonAgainCancelsItsRequest) {
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    // The second press cancels and posts nothing, so the count stays at 1.
    EXPECT_EQ(transport->posts().size(), 1);
    EXPECT_FALSE(captcha->hasPendingRequest());
    EXPECT_EQ(button("sendBtn")->text(), "Send");
    // The second argument picks the post to answer. This reply belongs to post 0, which is already
    // cancelled, so it must not reach the opener.
    transport->answer("r=22", 0);
    settle();
    EXPECT_TRUE(opener->events.isEmpty());

    QTest::mouseClick(button("refreshBtn"), Qt::LeftButton);
    QTest::mouseClick(button("refreshBtn"), Qt::LeftButton);
    EXPECT_FALSE(captcha->hasPendingRequest());
    EXPECT_EQ(button("refreshBtn")->text(), "Refresh");
    transport->answer(captchaReply("s9", Qt::red), 1);
    settle();
    // The late reply carried s9; keeping s1 shows that a cancelled refresh changes neither the
    // session nor, with it, what the next answer is sent for.
    EXPECT_EQ(captcha->sessionString(), "s1");

    // The return key sends, and while the answer is pending it cancels.
    field()->setFocus();
    QTest::keyClick(field(), Qt::Key_Return);
    // One post each from the send button, the refresh button and this key; the cancelling presses
    // add none.
    EXPECT_EQ(transport->posts().size(), 3);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(captcha->hasPendingRequest());
    EXPECT_EQ(field()->text(), "");
}

TEST_F(CaptchaViewTest, LeavingWithARequestPendingCancelsIt) {
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    // settle() must not run between this pop and the reply. It could delete the screen first, and
    // the test would then no longer show that leaving itself cancels the request.
    navigation->popViewControllerAnimated(false);
    // The reply comes before the screen that left has gone.
    ASSERT_FALSE(captcha.isNull());
    EXPECT_FALSE(captcha->hasPendingRequest());
    transport->answer("r=22");
    settle();
    EXPECT_TRUE(opener->events.isEmpty());
}

TEST_F(CaptchaViewTest, ASecondCaptchaInOneBatchReloadsTheScreenOnTheStack) {
    QTest::mouseClick(button("sendBtn"), Qt::LeftButton);
    transport->answer("r=22");
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    // Kept to compare after the second call: the same widget must still be shown, which proves
    // that the screen was reloaded and not built again.
    QWidget* shownView = captcha->view();

    // The next recipient's send asks for a captcha too: the same screen, not a second push.
    captcha->showForOpener(opener, navigation, pngBase64(Qt::darkGreen), "s7");
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(navigation->topViewController(), captcha);
    EXPECT_EQ(captcha->view(), shownView);
    EXPECT_EQ(captcha->sessionString(), "s7");
}

TEST_F(CaptchaViewTest, AFieldThatIsNoPictureShowsNoneAndRefreshStillWorks) {
    captcha->showForOpener(opener, navigation, "\"><script>alert(1)</script>", "s1");
    settle();
    EXPECT_FALSE(captcha->showsPicture());
    // A refresh goes by the session, not by the picture on show, so it works even when the first
    // field could not be read.
    QTest::mouseClick(button("refreshBtn"), Qt::LeftButton);
    transport->answer(captchaReply("s2", Qt::darkBlue));
    settle();
    EXPECT_TRUE(captcha->showsPicture());
}

TEST_F(CaptchaViewTest, RotationKeepsPictureAndText) {
    type("abc");
    ASSERT_TRUE(window.setOrientation(InterfaceOrientationLandscapeRight));
    settle();
    EXPECT_TRUE(captcha->showsPicture());
    EXPECT_EQ(field()->text(), "abc");
    window.setOrientation(InterfaceOrientationPortrait);
}

TEST_F(CaptchaViewTest, InLandscapeThePictureFieldAndButtonsCanEachBeBroughtAboveTheKeyboard) {
    ASSERT_TRUE(window.setOrientation(InterfaceOrientationLandscapeRight));
    settle();
    // The captcha's root view is itself the scroll view, so no search for a child is needed.
    auto* scroll = qobject_cast<RotatingScrollView*>(captcha->view());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->contentView()->width(), 480) << "the content takes the window's width";
    EXPECT_EQ(scroll->contentSize().width(), 480);
    QWidget* picture = scroll->findChild<QWidget*>("captchaPicture");
    QWidget* page = scroll->findChild<QWidget*>("captchaPage");
    ASSERT_NE(picture, nullptr);
    // The picture is centred in the 480 pixels of the landscape window: the space left over is
    // split in two halves.
    EXPECT_EQ(picture->mapTo(&window, QPoint(0, 0)).x(), (480 - CaptchaView::kPictureWidth) / 2);

    field()->setFocus();
    settle();
    ASSERT_TRUE(window.isKeyboardUp());
    // The first row that the keyboard covers. Between the bar's bottom edge and this row lies the
    // band that stays visible, and the checks below are made against that band.
    const int bandTop = window.height() - PhoneWindow::keyboardHeightFor(window.orientation());
    const int barBottom = navigation->view()->mapTo(&window, QPoint(0, 0)).y() +
                          navigation->navigationBar()->height();
    // Positions are taken in window coordinates, because scrolling moves the content but not the
    // parts within it.
    const auto shown = [&](QWidget* part) {
        return QRect(part->mapTo(&window, QPoint(0, 0)), part->size());
    };
    // QRect::bottom() is the last row inside the part, hence the strict comparison: a part 20 high
    // with its top at 100 ends at 119 and is in sight when the keyboard starts at 120.
    const auto inSight = [&](QWidget* part) {
        return shown(part).top() >= barBottom && shown(part).bottom() < bandTop;
    };
    EXPECT_TRUE(inSight(field()));
    // As much of the picture as fits: from the bar down to the field it is all picture.
    EXPECT_GE(shown(field()).bottom(), bandTop - 2) << "the field sits on the keyboard";
    // With the next line this says that the page fills the band from the bar down to the field.
    // Since bottom() names the last row inside, the 13 allows a gap of at most 12 rows above the
    // field.
    EXPECT_LE(shown(page).top(), barBottom);
    EXPECT_GE(shown(page).bottom(), shown(field()).top() - 13);
    TestSupport::saveScreenshot(&window, "captcha-landscape-keyboard");

    // A drag brings the buttons up, another the whole picture down; the keyboard stays.
    const int margin = 5;
    // The content follows the pointer: 60 pixels up along the left edge, at x = 5, uncover what
    // lay under the keyboard.
    TestSupport::dragAsPointer(&window, QPoint(margin, barBottom + 60), QPoint(margin, barBottom));
    EXPECT_TRUE(inSight(button("sendBtn")));
    EXPECT_TRUE(inSight(button("refreshBtn")));
    TestSupport::saveScreenshot(&window, "captcha-landscape-keyboard-buttons");
    // Two drags of 95 pixels move the content down by up to 190, more than the first drag took it
    // up, so that the picture's top edge comes into sight as well.
    for (int drag = 0; drag < 2; ++drag) {
        TestSupport::dragAsPointer(&window, QPoint(margin, barBottom + 5),
                                   QPoint(margin, barBottom + 100));
    }
    EXPECT_TRUE(inSight(picture));
    // Dragging must neither close the keyboard nor take the focus from the field, or the return
    // key below would have nothing to send from.
    EXPECT_TRUE(window.isKeyboardUp());
    EXPECT_TRUE(field()->hasFocus());

    // The keyboard's return key sends the answer.
    TestSupport::clickAsPointerAt(window.keyboardPanel(),
                                  window.keyboardPanel()->keyCentre(KeyboardKey::Return));
    EXPECT_EQ(transport->posts().size(), 1);

    // Back to portrait, the content is as narrow as the window again.
    window.setOrientation(InterfaceOrientationPortrait);
    settle();
    // The width must shrink again, too; content left at 480 would scroll sideways in a window of
    // 320.
    EXPECT_EQ(scroll->contentView()->width(), 320);
    EXPECT_TRUE(captcha->showsPicture());
}
