/*
 * Tests the bar of a message screen as one piece: keys typed into its text view, its two buttons,
 * its layout, and where a screen keeps its picture. Keys and clicks go in as events and come out
 * as signals of the bar, which the tests count with spies. The first tests share a 320 x 436
 * screen that is laid out and shown before use. The last needs no widget and works on a message
 * alone.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "model/Message.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/textbox/MessagePictureHost.h"
#include "screens/blocks/textbox/TextBoxBar.h"
#include "support/PointerClick.h"
#include "support/TestSupport.h"

namespace {
// A screen of the composer's size with the bar at its bottom.
struct BarScreen {
    // The maximum of 5 is small enough to reach with a few keys. textViewDidChange comes last
    // because the maximum is set in code, and the counter has to be brought up to date before the
    // first key.
    explicit BarScreen(const QStringList& specialCharacters = Message::specialCharacters()) {
        screen.resize(320, 436);
        ComposerTextBox::Policy policy;
        policy.specialCharacters = specialCharacters;
        policy.widthFromScreen = true;
        bar = new TextBoxBar(&screen, policy, &screen);
        bar->textBox()->setMaxLength(5);
        bar->layout(320, 436, false);
        screen.show();
        bar->textBox()->textViewDidChange();
    }
    QWidget screen;
    TextBoxBar* bar;
};
}  // namespace

// With "€" counted twice, "ab€c" makes 1 + 1 + 2 + 1 = 5 and fills the text, so "d" and "e" are
// refused. Counted once, "d" still fits.
TEST(TextBoxBarTest, TypedKeysGoThroughTheScreensCheckAndReturnHandsOverTheText) {
    // What each screen makes of the same keys: the message screens count "€" twice, the
    // social screen once; Return is never inserted and tells the text it would have made.
    struct Case {
        QStringList specialCharacters;
        QString typed;
        QString kept;
        QString counter;
    } cases[] = {
        {Message::specialCharacters(), "ab€cde", "ab€c", "0"},
        {{}, "ab€cde", "ab€cd", "0"},
        {{}, "abc", "abc", "2"},
    };
    for (const Case& c : cases) {
        BarScreen s(c.specialCharacters);
        QSignalSpy returns(s.bar, &TextBoxBar::returnTyped);
        QSignalSpy edits(s.bar, &TextBoxBar::textEdited);
        TextView* view = s.bar->textView();
        view->setFocus();
        for (const QChar key : c.typed) {
            // The key code is 0 and the character travels in the event's text, so "€" can be typed
            // without depending on a keyboard layout.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(view, &press);
        }
        EXPECT_EQ(view->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(s.bar->counterLabel()->text(), c.counter);
        // One signal comes for each key that was kept. A refused key is silent.
        EXPECT_EQ(edits.size(), c.kept.size());

        // The cursor goes behind the first character to show that the break is placed at the
        // cursor and not at the end: "ab€c" is handed over as "a\nb€c", while the view keeps its
        // text.
        view->moveCursor(QTextCursor::Start);
        view->moveCursor(QTextCursor::Right);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(view->text(), c.kept);
        ASSERT_EQ(returns.size(), 1);
        EXPECT_EQ(returns.first().at(0).toString(), c.kept.left(1) + "\n" + c.kept.mid(1));
    }
}

TEST(TextBoxBarTest, TheButtonsSpeakForThemselvesAndLeaveTheKeyboardWithTheText) {
    BarScreen s;
    QSignalSpy sends(s.bar, &TextBoxBar::sendTouched);
    QSignalSpy pictures(s.bar, &TextBoxBar::pictureTouched);
    // QApplication::focusWidget looks at the active window, so the window is activated before the
    // focus is set and later compared.
    s.screen.activateWindow();
    s.bar->textView()->setFocus();
    TestSupport::clickAsPointer(s.bar->sendButton());
    EXPECT_EQ(sends.size(), 1);
    EXPECT_TRUE(pictures.isEmpty());
    TestSupport::clickAsPointer(s.bar->pictureButton());
    EXPECT_EQ(pictures.size(), 1);
    EXPECT_EQ(sends.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), s.bar->textView());
    EXPECT_EQ(s.bar->textView()->property("returnKeyTitle").toString(), qtTrId("Send"));
}

TEST(TextBoxBarTest, TheBarSitsOnTheBottomWithItsButtonsAtBothEnds) {
    BarScreen s;
    // The keyboard takes the lower part: the bar sits on it, Send at the right, "+" at the left.
    struct Case {
        int width;
        int bottom;
        bool landscape;
        qreal maxHeight;
    } cases[] = {{320, 436, false, 100}, {320, 221, false, 100}, {480, 276, true, 70}};
    for (const Case& c : cases) {
        s.screen.resize(c.width, 436);
        EXPECT_EQ(s.bar->layout(c.width, c.bottom, c.landscape), 40);
        EXPECT_EQ(s.bar->bar()->geometry(), QRect(0, c.bottom - 40, c.width, 40));
        // QRect::right is x + width - 1, so a right of width - 3 leaves two points free beside the
        // button.
        EXPECT_EQ(s.bar->sendButton()->geometry().right(), c.width - 3);
        EXPECT_EQ(s.bar->pictureButton()->x(), 4);
        EXPECT_EQ(s.bar->textView()->geometry(), QRect(40, 1, c.width - 80, 38));
        // The box fills the bar between the buttons.
        EXPECT_EQ(s.bar->textBox()->box()->geometry(), QRect(34, 5, c.width - 80, 30));
        // The box may grow to 100 in portrait but to 70 in landscape, where the screen is lower.
        EXPECT_EQ(s.bar->textBox()->maxTVHeight(), c.maxHeight);
    }
    // With a thumbnail the text view starts right of it and ends where it did.
    s.bar->textBox()->setThumbnailSize(QSizeF(50, 40));
    s.bar->layout(320, 436, false);
    EXPECT_EQ(s.bar->textView()->geometry(), QRect(95, 1, 185, 38));
}

namespace {
// Gives MessagePictureHost a message and nothing else, so the picture and setPicture under test
// are the host's own.
class MessageScreen : public MessagePictureHost {
public:
    MessagePtr msg() const override { return message; }
    void picturePicked() override {}
    ViewController* pictureController() override { return nullptr; }
    MessagePtr message = Message::create();
};
}  // namespace

TEST(TextBoxBarTest, AMessageScreensPictureLivesInItsMessage) {
    MessageScreen screen;
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    screen.message->setPicture(old);
    screen.message->setBase64Picture("b2xk");
    QImage picked(20, 10, QImage::Format_RGB32);
    picked.fill(Qt::blue);
    // The new picture differs in size and colour, so finding it in the message proves that the old
    // one was replaced.
    screen.setPicture(picked);
    EXPECT_EQ(screen.message->picture(), picked);
    EXPECT_EQ(screen.picture(), picked);
    // The earlier picture's text would otherwise be what is sent.
    EXPECT_TRUE(screen.message->base64Picture().isEmpty());
    screen.setPicture(QImage());
    EXPECT_TRUE(screen.message->picture().isNull());
    EXPECT_TRUE(screen.picture().isNull());
    // Without a message there is nowhere to keep a picture: setting one must do nothing, and
    // reading gives a null image.
    screen.message = nullptr;
    screen.setPicture(picked);
    EXPECT_TRUE(screen.picture().isNull());
}
