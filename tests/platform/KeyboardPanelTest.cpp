/*
 * Checks the keys of the on-screen keyboard, its layouts and the clicks it takes. The fixture
 * gives a field the focus, which brings the panel up. The tests find keys by kind and text with
 * keyCentre(), click them through press() and type(), and read what arrived in the focused input.
 * A button lies under the panel, and its click count shows whether a click fell through.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"

namespace {
// Records the return key, and closes the keyboard on it as the forms' "Done" does.
class ClosingOnReturn : public QObject, public TextFieldDelegate {
public:
    int returns = 0;
    bool textFieldShouldReturn(TextField* field) override {
        ++returns;
        field->resignFirstResponder();
        return true;
    }
};

// Counts the line breaks offered to the text view and refuses them, while other changes pass. Only
// a text that is exactly one line break counts, not a longer text with a break inside.
class LineBreakCounter : public QObject, public TextViewDelegate {
public:
    int breaks = 0;
    bool shouldChangeTextInRange(TextView*, const TextRange&, const QString& text) override {
        if (text == "\n") {
            ++breaks;
            return false;
        }
        return true;
    }
};

// A screen with a field at the top and a button where the keyboard comes up.
class PanelScreen : public ViewController {
public:
    TextField* field = nullptr;
    QPushButton* covered = nullptr;
    int coveredClicks = 0;

    // Every orientation is allowed, so that the landscape test can turn the window.
    bool shouldAutorotateToInterfaceOrientation(int) override { return true; }

protected:
    void viewDidLoad() override {
        field = new TextField(view());
        field->setGeometry(10, 10, 280, 30);
        covered = new QPushButton("Under", view());
        covered->setGeometry(0, 300, 320, 140);
        QObject::connect(covered, &QPushButton::clicked, [this] { ++coveredClicks; });
    }
};

class KeyboardPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setRootViewController(&screen);
        window.makeKeyAndVisible();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        screen.field->setDelegate(&closing);
        screen.field->setFocus();
        TestSupport::settle();
        ASSERT_TRUE(window.isKeyboardUp());
    }
    // The screen is a member of the fixture and not made with new, so the window must let go of it
    // before the two are destroyed.
    void TearDown() override { window.setRootViewController(nullptr); }

    KeyboardPanel* panel() const { return window.keyboardPanel(); }
    // Looks for the key in the layout now on show; keyCentre() answers -1, -1 when there is none.
    // The assertion then leaves only this method, and the calling test goes on with its next line.
    void press(KeyboardKey::Kind kind, const QString& text = QString()) {
        const QPoint centre = panel()->keyCentre(kind, text);
        ASSERT_NE(centre, QPoint(-1, -1)) << "no key " << text.toStdString();
        TestSupport::clickAsPointerAt(panel(), centre);
    }
    // All the characters must be on the layout in view, so a caller presses Switch between letters
    // and symbols.
    void type(const QString& characters) {
        for (const QChar c : characters) {
            press(KeyboardKey::Character, QString(c));
        }
    }

    PhoneWindow window;
    PanelScreen screen;
    ClosingOnReturn closing;
};
}  // namespace

TEST_F(KeyboardPanelTest, TakesEveryClickThatLandsOnIt) {
    const QPoint spots[] = {
        panel()->keyCentre(KeyboardKey::Character, "i"),
        panel()->keyCentre(KeyboardKey::Space),
        // Beside the second row's keys, at either edge of the panel.
        QPoint(1, panel()->height() / 4 + 2),
        QPoint(panel()->width() - 1, panel()->height() / 4 + 2),
    };
    // The click count is not set back between spots, so one click that falls through also fails
    // the spots after it.
    for (const QPoint& spot : spots) {
        TestSupport::clickAsPointerAt(panel(), spot);
        EXPECT_EQ(screen.coveredClicks, 0) << spot.x() << "," << spot.y();
        EXPECT_TRUE(screen.field->hasFocus()) << "the typing goes on in the field";
        EXPECT_TRUE(window.isKeyboardUp());
    }
    TestSupport::saveScreenshot(&window, "keyboard-panel-letters");
}

TEST_F(KeyboardPanelTest, ItsKeysTypeIntoTheFocusedField) {
    type("hi");
    press(KeyboardKey::Shift);
    // Keys are found by their small letter even while shift is on: "y" types Y and ends the shift,
    // so "o" stays small.
    type("yo");
    press(KeyboardKey::Space);
    EXPECT_EQ(screen.field->text(), "hiYo ") << "shift holds for one letter";
    press(KeyboardKey::Backspace);
    EXPECT_EQ(screen.field->text(), "hiYo");

    press(KeyboardKey::Switch);
    EXPECT_EQ(panel()->mode(), KeyboardKeys::Symbols);
    TestSupport::saveScreenshot(&window, "keyboard-panel-symbols");
    type("7@.");
    press(KeyboardKey::Switch);
    EXPECT_EQ(panel()->mode(), KeyboardKeys::Letters);
    type("x");
    EXPECT_EQ(screen.field->text(), "hiYo7@.x");

    // The real keyboard types as well.
    QTest::keyClicks(screen.field, "z");
    EXPECT_EQ(screen.field->text(), "hiYo7@.xz");

    // The return key is Return, whatever its title: here it closes the keyboard.
    screen.field->setReturnKeyTitle("Done");
    // The title changed while the panel was already up for this field, so the field is handed to
    // the panel again.
    window.keyboardPanel()->setTextInput(screen.field);
    press(KeyboardKey::Return);
    EXPECT_EQ(closing.returns, 1);
    EXPECT_FALSE(window.isKeyboardUp());
    EXPECT_EQ(screen.coveredClicks, 0);
}

TEST_F(KeyboardPanelTest, ReturnReachesATextBoxAsTheRealKeyIs) {
    auto* box = new TextView(screen.view());
    box->setGeometry(10, 50, 280, 60);
    LineBreakCounter counter;
    box->setDelegate(&counter);
    box->show();
    box->setFocus();
    TestSupport::settle();
    ASSERT_TRUE(window.isKeyboardUp());
    // The key of the panel and the real one must both offer the line break to the delegate, which
    // brings the count to 1 and then to 2.
    press(KeyboardKey::Return);
    EXPECT_EQ(counter.breaks, 1);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(counter.breaks, 2);
    // The counter is local to this test while the box lives on in the screen's view, so the box
    // must not keep a pointer to it.
    box->setDelegate(nullptr);
}

TEST_F(KeyboardPanelTest, NumericInputsGetTheNumberPad) {
    const struct {
        TextField::KeyboardType type;
        KeyboardKeys::Mode mode;
        QString typed;
    } cases[] = {
        {TextField::KeyboardNumberPad, KeyboardKeys::NumberPad, "409"},
        {TextField::KeyboardPhonePad, KeyboardKeys::PhonePad, "+39"},
        {TextField::KeyboardEmailAddress, KeyboardKeys::Letters, "a"},
        {TextField::KeyboardDefault, KeyboardKeys::Letters, "b"},
    };
    for (const auto& c : cases) {
        auto* other = new TextField(screen.view());
        other->setGeometry(10, 50, 280, 30);
        // The type is set before the field takes the focus, so that the panel comes up with the
        // matching layout.
        other->setKeyboardType(c.type);
        other->setDelegate(&closing);
        other->show();
        other->setFocus();
        TestSupport::settle();
        ASSERT_TRUE(window.isKeyboardUp());
        EXPECT_EQ(panel()->mode(), c.mode) << c.typed.toStdString();
        type(c.typed);
        EXPECT_EQ(other->text(), c.typed);
        if (c.mode == KeyboardKeys::PhonePad) {
            TestSupport::saveScreenshot(&window, "keyboard-panel-phone-pad");
        }
        if (c.mode == KeyboardKeys::NumberPad) {
            EXPECT_EQ(panel()->keyCentre(KeyboardKey::Character, "+"), QPoint(-1, -1))
                << "digits only";
        }
        // Even a pad has a return key to close the keyboard with.
        const int returns = closing.returns;
        press(KeyboardKey::Return);
        EXPECT_EQ(closing.returns, returns + 1);
        EXPECT_FALSE(window.isKeyboardUp());
        // The next case puts its field in the same place, so this one is removed first.
        delete other;
    }
}

TEST_F(KeyboardPanelTest, FitsTheLandscapeBandToo) {
    ASSERT_TRUE(window.setOrientation(3));
    TestSupport::settle();
    ASSERT_TRUE(window.isKeyboardUp());
    // The turned window is 480 wide and 320 high. The panel fills the width and the lowest 162
    // pixels, so its top is at 158.
    EXPECT_EQ(panel()->geometry(), QRect(0, 320 - 162, 480, 162));
    type("ok");
    EXPECT_EQ(screen.field->text(), "ok");
    EXPECT_EQ(screen.coveredClicks, 0);
    window.setOrientation(1);
}
