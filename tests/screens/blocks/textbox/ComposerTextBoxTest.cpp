/*
 * Checks the box around a composer's text view: the counter of characters left, the verdict on
 * each edit, and the growth of the box with its text. Edits go through shouldChangeText(), which
 * accepts, refuses or asks to send; after a change textViewDidChange() brings the counter and the
 * frames up to date. Height that the bar gains is taken from the content through a signal. Most
 * tests call these two methods directly, and the last one reaches them through real key presses
 * and a delegate.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "model/Message.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TextViewDelegate.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "support/Screenshot.h"

namespace {
using Edit = ComposerTextRules::Edit;

// A screen of the composer's size with the bottom bar, the text view and the counter.
struct Screen {
    // The content (396) and the bar (40) fill the 436 of the screen exactly, so whatever the bar
    // gains the content must lose. Only a message screen passes the list of characters that count
    // double.
    explicit Screen(bool messageScreen = true) {
        screen.resize(320, 436);
        content = new QWidget(&screen);
        content->setGeometry(0, 0, 320, 396);
        content->setStyleSheet("background: #dfe6ee;");
        bar = new QWidget(&screen);
        bar->setGeometry(0, 396, 320, 40);
        bar->setStyleSheet("background: #9aa9bd;");
        counterView = new QWidget(bar);
        counterView->setGeometry(280, 5, 40, 20);
        counterView->hide();
        counter = new QLabel(counterView);
        counter->resize(40, 20);
        textView = new TextView(bar);
        textView->setGeometry(40, 1, 240, 38);
        ComposerTextBox::Policy policy;
        policy.specialCharacters = messageScreen ? Message::specialCharacters() : QStringList();
        policy.widthFromScreen = true;
        box = new ComposerTextBox(textView, bar, counter, counterView, policy, &screen);
        box->setMaxLength(160);
        // The amount is a change, not a total: it is subtracted from the current height, so a
        // negative one gives height back when the text shrinks.
        QObject::connect(box, &ComposerTextBox::contentGaveWay, content, [this](int grow) {
            content->resize(content->width(), content->height() - grow);
        });
        screen.show();
        // Brings the counter and frames up to date for the empty text, so each test starts from a
        // settled state.
        box->textViewDidChange();
    }
    // Puts text in without asking shouldChangeText(), as a screen may, which is how a test gets
    // past the maximum.
    void setText(const QString& text) {
        textView->setPlainText(text);
        box->textViewDidChange();
    }

    QWidget screen;
    QWidget* content;
    QWidget* bar;
    QWidget* counterView;
    QLabel* counter;
    TextView* textView;
    ComposerTextBox* box;
};
}  // namespace

TEST(ComposerTextBoxTest, CounterAndEditCheck) {
    Screen s;
    EXPECT_EQ(s.counter->text(), "160");
    s.box->setMaxLength(10);
    s.setText("123456789");
    EXPECT_EQ(s.counter->text(), "1");

    // Nine of ten are used and the euro sign counts two, making 11, so it is refused and the
    // counter turns red. The "a" makes exactly 10, is accepted and clears the red.
    EXPECT_EQ(s.box->shouldChangeText(9, 0, "€"), Edit::Refuse);
    EXPECT_TRUE(s.box->counterRed());
    EXPECT_EQ(s.box->shouldChangeText(9, 0, "a"), Edit::Accept);
    EXPECT_FALSE(s.box->counterRed());
    EXPECT_EQ(s.box->shouldChangeText(TextRange{9, 0}, "\n"), Edit::Send);
    s.setText("1234567890");
    EXPECT_EQ(s.counter->text(), "0");
    EXPECT_EQ(s.box->leftChars(), 0);

    // Over the maximum (a text put in by the screen): empty counter, deletions still go.
    s.setText("12345678901234");
    EXPECT_EQ(s.counter->text(), "");
    EXPECT_EQ(s.box->leftChars(), 0);
    // Taking one from 14 leaves 13, still over 10, yet it is accepted; otherwise a text that is
    // too long could never be shortened step by step.
    EXPECT_EQ(s.box->shouldChangeText(13, 1, ""), Edit::Accept);
    EXPECT_EQ(s.box->shouldChangeText(14, 0, "x"), Edit::Refuse);

    // Two euro signs count four, wherever they came from.
    s.box->setMaxLength(160);
    s.setText("€€");
    EXPECT_EQ(s.counter->text(), "156");

    Screen social(false);
    social.box->setMaxLength(140);
    social.setText("€€");
    // Without the list of special characters each euro sign counts one: 140 - 2 = 138.
    EXPECT_EQ(social.counter->text(), "138");
}

TEST(ComposerTextBoxTest, TheBoxGrowsWithTheTextAndTheContentGivesWay) {
    Screen s;
    QSignalSpy gaveWay(s.box, &ComposerTextBox::contentGaveWay);
    EXPECT_EQ(s.box->box()->geometry(), QRect(34, 5, 240, 30));
    EXPECT_EQ(s.textView->geometry().topLeft(), QPoint(40, 1));
    EXPECT_EQ(s.textView->width(), 240);

    s.setText("One line");
    EXPECT_EQ(s.box->box()->height(), 30);
    EXPECT_FALSE(s.textView->isScrollEnabled());
    EXPECT_EQ(s.bar->geometry(), QRect(0, 396, 320, 40));
    EXPECT_FALSE(s.box->scrolling());

    s.setText("First line\nSecond line\nThird line");
    const int grown = s.box->box()->height();
    EXPECT_GT(grown, 50);
    EXPECT_LE(grown, 100);
    EXPECT_EQ(s.box->box()->height(), s.textView->height());
    // The bar grows upwards: its top rises by as much as its height gains, so the bottom stays at
    // 436. Were the box 60 high, the bar would be at y 366 with a height of 70.
    EXPECT_EQ(s.bar->geometry(), QRect(0, 396 - (grown - 30), 320, 40 + grown - 30));
    EXPECT_EQ(s.content->height(), 396 - (grown - 30));
    EXPECT_TRUE(s.counterView->isVisible());
    EXPECT_EQ(gaveWay.last().at(0).toInt(), grown - 30);
    EXPECT_FALSE(TestSupport::saveScreenshot(&s.screen, "text-box-three-lines").isEmpty());

    // Nine lines would need more than the limit of 100, so the height stops there and the text
    // view scrolls instead.
    s.setText("1\n2\n3\n4\n5\n6\n7\n8\n9");
    EXPECT_TRUE(s.box->scrolling());
    EXPECT_TRUE(s.textView->isScrollEnabled());
    EXPECT_EQ(s.textView->geometry(), QRect(33, 5, 240, 100));
    EXPECT_EQ(s.box->box()->height(), 100);
    s.box->setMaxTVHeight(70);  // turned to landscape
    s.box->textViewDidChange();
    EXPECT_EQ(s.textView->height(), 70);

    // Back to one line: everything gives its height back.
    s.setText("");
    EXPECT_EQ(s.box->box()->height(), 30);
    EXPECT_EQ(s.bar->geometry(), QRect(0, 396, 320, 40));
    EXPECT_EQ(s.content->height(), 396);
    EXPECT_TRUE(s.counterView->isVisible());  // once shown, it stays

    // A thumbnail: the text view moves right of it and the box keeps its height.
    s.box->setThumbnailSize(QSizeF(50, 50));
    s.box->textViewDidChange();
    // The thumbnail's 50 and a gap of 5 are added to x 40 and taken from the width of 240, so the
    // right edge stays at 280. The box is 10 higher than the thumbnail.
    EXPECT_EQ(s.textView->x(), 95);
    EXPECT_EQ(s.textView->width(), 185);
    EXPECT_EQ(s.box->box()->height(), 60);
}

TEST(ComposerTextBoxTest, ATenThousandCharacterPasteIsCheckedInOneStep) {
    Screen s;
    const QString paste(10000, u'€');
    EXPECT_EQ(s.box->shouldChangeText(0, 0, paste), Edit::Refuse);
    s.setText(paste);  // put in by the screen, then shortened by the user
    EXPECT_EQ(s.counter->text(), "");
    // Ten euro signs remain and count 20, well within 160.
    EXPECT_EQ(s.box->shouldChangeText(0, 9990, ""), Edit::Accept);
}

namespace {
// What a message screen does with its text view's callbacks.
class ForwardingScreen : public QObject, public TextViewDelegate {
public:
    bool shouldChangeTextInRange(TextView* view, const TextRange& range,
                                 const QString& text) override {
        const Edit edit = box->shouldChangeText(range, text);
        if (edit == Edit::Send) {
            ++sends;
        }
        return edit == Edit::Accept;
    }
    void textViewDidChange(TextView* view) override { box->textViewDidChange(); }

    ComposerTextBox* box = nullptr;
    int sends = 0;
};
}  // namespace

TEST(ComposerTextBoxTest, TypingIntoTheTextViewGoesThroughTheCheck) {
    Screen s;
    ForwardingScreen forwarding;
    forwarding.box = s.box;
    s.textView->setDelegate(&forwarding);
    s.box->setMaxLength(5);
    s.textView->setFocus();
    QTest::keyClicks(s.textView, "abcd");
    // Carries the sign as its text with key code 0. Four letters plus two make 6, over the 5
    // allowed, while the "e" that follows fits exactly.
    QKeyEvent euro(QEvent::KeyPress, 0, Qt::NoModifier, "€");
    QApplication::sendEvent(s.textView, &euro);
    EXPECT_EQ(s.textView->text(), "abcd");
    EXPECT_TRUE(s.box->counterRed());
    QTest::keyClicks(s.textView, "e");
    EXPECT_EQ(s.textView->text(), "abcde");
    EXPECT_EQ(s.counter->text(), "0");
    QTest::keyClick(s.textView, Qt::Key_Return);
    EXPECT_EQ(s.textView->text(), "abcde");
    EXPECT_EQ(forwarding.sends, 1);

    // Over the maximum after an account change: the user can still shorten it key by key.
    s.box->setMaxLength(3);
    EXPECT_EQ(s.counter->text(), "");
    s.textView->moveCursor(QTextCursor::End);
    QTest::keyClick(s.textView, Qt::Key_Backspace);
    EXPECT_EQ(s.textView->text(), "abcd");
    QTest::keyClicks(s.textView, "x");
    EXPECT_EQ(s.textView->text(), "abcd");
}
