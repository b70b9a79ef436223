/*
 * Checks that text controls offer each typed or pasted change to a delegate before it takes
 * effect, and that a refused change leaves no trace. The pure function that finds the changed
 * stretch between two strings is tested first by itself. The field and the view then run in an
 * active phone window, with real key events. One delegate serves both controls: it records each
 * proposal and accepts it only if the result fits its limit.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"

namespace {
// Refuses any change that would make the text longer than its limit.
class Limiter : public QObject, public TextFieldDelegate, public TextViewDelegate {
public:
    int limit = 5;
    QList<TextRange> ranges;
    QStringList replacements;
    int returns = 0;
    int changes = 0;
    QStringList steps;

    // Works out the length the text would have: the old length, minus what is replaced, plus what
    // comes in. Four characters and a paste of three over nothing give 4 - 0 + 3 = 7, too long for
    // a limit of 5. The proposal is recorded before the decision, so refused ones are in the lists
    // as well. Lengths are UTF-16 units.
    bool check(int length, const TextRange& range, const QString& replacement) {
        ranges << range;
        replacements << replacement;
        return length - range.length + replacement.size() <= limit;
    }
    bool shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                       const QString& replacement) override {
        return check(int(field->text().size()), range, replacement);
    }
    bool shouldChangeTextInRange(TextView* view, const TextRange& range,
                                 const QString& text) override {
        return check(int(view->text().size()), range, text);
    }
    bool textFieldShouldReturn(TextField*) override {
        ++returns;
        return true;
    }
    void textViewDidChange(TextView*) override { ++changes; }
    void textFieldDidBeginEditing(TextField*) override { steps << "begin"; }
    void textFieldDidEndEditing(TextField*) override { steps << "end"; }
};
}  // namespace

TEST(TextRange, TheReplacedStretchInUtf16Units) {
    struct Case {
        const char* before;
        const char* after;
        TextRange range;
        const char* replacement;
    };
    // The common start is matched first: "hello" and "help" share "hel", so two units at 3 give
    // way to "p". Where several places would do, as with one more "a" after "aaa", this puts the
    // insertion at the end. The two emoji share their first UTF-16 unit, so a plain unit
    // comparison would give {2, 1} and split the pair.
    const Case cases[] = {
        {"", "a", {0, 0}, "a"},       {"abc", "abXc", {2, 0}, "X"},
        {"abc", "ac", {1, 1}, ""},    {"hello", "help", {3, 2}, "p"},
        {"aaa", "aaaa", {3, 0}, "a"}, {"a😀", "a😁", {1, 2}, "😁"},  // a pair is replaced whole
        {"x", "", {0, 1}, ""},
    };
    for (const Case& c : cases) {
        QString replacement;
        const TextRange range = TextRange::changed(QString::fromUtf8(c.before),
                                                   QString::fromUtf8(c.after), &replacement);
        EXPECT_EQ(range, c.range) << c.before << " -> " << c.after;
        EXPECT_EQ(replacement.toStdString(), c.replacement) << c.before << " -> " << c.after;
    }
}

TEST(TextField, TheDelegateSeesEveryChangeFirstAndCanRefuseIt) {
    PhoneWindow window;
    ViewController screen;
    auto* field = new TextField(screen.view());
    Limiter limiter;
    field->setDelegate(&limiter);
    window.setRootViewController(&screen);
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    // Key events and focus need an active window, so the test stops here if it does not get one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int heard = 0;
    QObject::connect(field, &TextField::editingChanged, [&] { ++heard; });

    field->setFocus();
    QTest::keyClicks(field, "abcdefg");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(heard, 5) << "refused changes are never heard of";
    // The third key, "c", is an insertion at position 2 that replaces nothing.
    EXPECT_EQ(limiter.ranges.at(2), (TextRange{2, 0}));

    QTest::keyClick(field, Qt::Key_Backspace);
    // Backspace on "abcde" is offered as removing one unit at 4, with an empty replacement.
    EXPECT_EQ(limiter.ranges.last(), (TextRange{4, 1}));
    EXPECT_EQ(limiter.replacements.last(), "");
    QApplication::clipboard()->setText("xyz");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abcd") << "a paste that would pass the limit is refused whole";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(limiter.returns, 1);
    // Return does not end editing by itself, although the delegate answered true; the "end" step
    // only comes with resignFirstResponder.
    EXPECT_TRUE(window.isKeyboardUp());
    field->resignFirstResponder();
    EXPECT_EQ(limiter.steps, QStringList({"begin", "end"}));
    // The screen is destroyed before the window, so it is detached while both still exist.
    window.setRootViewController(nullptr);
}

TEST(TextView, PlainTextGuardedChangesAndContentHeight) {
    PhoneWindow window;
    ViewController screen;
    auto* view = new TextView(screen.view());
    view->setGeometry(0, 0, 200, 40);
    Limiter limiter;
    limiter.limit = 8;
    view->setDelegate(&limiter);
    window.setRootViewController(&screen);
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    view->setFocus();
    QTest::keyClicks(view, "hello world");
    EXPECT_EQ(view->text(), "hello wo");
    // Eleven keys, of which the last three are refused; each accepted one is reported once.
    EXPECT_EQ(limiter.changes, 8);

    // These eleven characters exceed the limit of 8, yet they are taken over: text set by the
    // program is not held to the delegate's limit.
    view->setText("<b>bold</b>");
    EXPECT_EQ(view->text(), "<b>bold</b>") << "markup stays text";
    const qreal one = view->contentHeightForWidth(200);
    view->setText(QString("word ").repeated(40));
    EXPECT_GT(view->contentHeightForWidth(200), one * 3);
    // Half the width needs more lines, so the height must follow the width passed in and not the
    // view's own.
    EXPECT_GT(view->contentHeightForWidth(100), view->contentHeightForWidth(200));
    window.setRootViewController(nullptr);
}
