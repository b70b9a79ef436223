/*
 * Checks the container that shows recipients as balloons: where they stand, how taps select them,
 * how the backspace removes them and how they collapse into one. Tests add people, send mouse
 * clicks and then compare the balloons' state with the calls the owner received. Selection is
 * shared by all balloons, so selecting or adding one changes the others. The owner's calls are
 * recorded as strings in one list, which makes their order part of each check.
 */
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "model/MirvoContact.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/recipients/ContactListContainer.h"
#include "support/Screenshot.h"

namespace {
// Records what the container tells its owner, in order.
class RecordingOwner : public QObject, public RecipientFieldOwner {
public:
    void requestFocus() override { calls.append("requestFocus"); }
    void useHiddenTf() override { calls.append("useHiddenTf"); }
    void removeContact(const ContactPtr& contact) override {
        calls.append("removeContact " + contact->screenName());
    }
    void enlargeCell() override { calls.append("enlargeCell"); }
    QStringList calls;
};

// The default number is the same for everyone, so people are told apart here by name alone.
ContactPtr person(const QString& name, const QString& number = "3331234567") {
    return MirvoContact::create(number, name);
}

// The owner is declared before the container and so destroyed after it, which keeps the
// container's pointer to it valid for the container's whole life.
struct Fixture {
    Fixture() {
        container.resize(320, 120);
        container.setParentCell(&owner);
        container.clearList();
    }
    ContactBalloon* add(const QString& name) { return container.addContact(person(name)); }
    void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    RecordingOwner owner;
    ContactListContainer container;
};
}  // namespace

TEST(ContactListContainerTest, BalloonsFlowOntoFurtherLines) {
    Fixture f;
    // Depends on the font, so it is measured instead of written as a number.
    const int toWidth = f.container.toLabel()->width();
    EXPECT_EQ(f.container.toLabel()->pos(), QPoint(10, 10));
    EXPECT_EQ(f.container.viewHeight(), 60);

    const QStringList names = {"Anna Rossi", "Bruno Bianchi", "Chiara Nicolò Conti",
                               "Davide Esposito", "Elena Ferrari"};
    QList<ContactBalloon*> balloons;
    for (const QString& name : names) {
        balloons.append(f.add(name));
    }
    EXPECT_EQ(balloons[0]->geometry().topLeft(), QPoint(toWidth + 10, 5));
    // Each balloon follows the one before on its line, or starts a line at x 5.
    BalloonFlowLayout expected;
    expected.clear(toWidth);
    int lines = 1;
    for (ContactBalloon* balloon : balloons) {
        EXPECT_EQ(balloon->geometry(), expected.place(balloon->viewSize()).toRect())
            << balloon->text().toStdString();
        EXPECT_EQ(balloon->height(), 30);
        // QRect::right() is x + width - 1, hence the added 1. The line at y 5 ends earlier, at
        // 260, than the later ones at 280.
        EXPECT_LE(balloon->geometry().right() + 1, balloon->y() == 5 ? 260 : 280);
        lines = balloon->y() / 35 + 1;
    }
    // With a single line the height formula below would give 40 and not the 60 of an almost empty
    // container, so at least two lines are required.
    ASSERT_GE(lines, 2);
    EXPECT_EQ(balloons.last()->y(), 5 + 35 * (lines - 1));
    EXPECT_EQ(f.container.viewHeight(), 5 + 35 * (lines - 1) + 35);

    // Starting afresh leaves no balloon behind.
    f.container.clearList();
    EXPECT_TRUE(f.container.balloonList().isEmpty());
    EXPECT_EQ(f.add("Anna")->geometry().topLeft(), QPoint(toWidth + 10, 5));
}

TEST(ContactListContainerTest, TapSelectsTapAgainLetsGoBackspaceRemovesOnlyTheSelected) {
    Fixture f;
    ContactBalloon* anna = f.add("Anna");
    ContactBalloon* bruno = f.add("Bruno");
    f.container.show();

    f.tap(anna);
    EXPECT_TRUE(anna->selected());
    EXPECT_EQ(anna->textColor(), QColor(Qt::white));
    EXPECT_EQ(f.container.selectedBalloon(), anna);
    // The hidden field is asked for before the focus. Comparing the whole list fixes that order.
    EXPECT_EQ(f.owner.calls, QStringList({"useHiddenTf", "requestFocus"}));

    // Tapped again: unselected, the owner's keyboard stays where it is, nothing is selected.
    f.owner.calls.clear();
    f.tap(anna);
    EXPECT_FALSE(anna->selected());
    EXPECT_EQ(anna->textColor(), QColor(Qt::black));
    EXPECT_EQ(f.container.selectedBalloon(), nullptr);
    EXPECT_EQ(f.owner.calls, QStringList({"requestFocus"}));
    // Despite its name it selects nothing when no balloon is selected: both balloons stay.
    f.container.removeOrSelectContact();
    EXPECT_EQ(f.container.balloonList().size(), 2);

    // Selecting another unselects the first; the backspace removes only it.
    f.tap(anna);
    f.tap(bruno);
    EXPECT_FALSE(anna->selected());
    EXPECT_TRUE(bruno->selected());
    f.owner.calls.clear();
    f.container.removeOrSelectContact();
    EXPECT_EQ(f.owner.calls, QStringList({"removeContact Bruno"}));
    EXPECT_EQ(f.container.balloonList(), QList<ContactBalloon*>({anna}));
    EXPECT_EQ(f.container.selectedBalloon(), nullptr);
    // Removing Bruno left nothing selected, so a second backspace must not go on to Anna.
    f.container.removeOrSelectContact();
    EXPECT_EQ(f.container.balloonList().size(), 1);

    // Adding a balloon unselects every balloon.
    f.tap(anna);
    f.add("Carla");
    EXPECT_FALSE(anna->selected());
    EXPECT_EQ(f.container.selectedBalloon(), nullptr);
}

TEST(ContactListContainerTest, BalloonsWithoutAnOwnerOrAsLabelsIgnoreTaps) {
    ContactListContainer alone;
    alone.clearList();
    ContactBalloon* balloon = alone.addContact(person("Anna"));
    alone.show();
    QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(balloon->selected());

    Fixture f;
    // Made directly with the container as parent, not through addContact, so it is a mere label
    // and cannot be selected even though an owner is set.
    ContactBalloon* label = ContactBalloon::withText("Twitter", &f.container);
    EXPECT_FALSE(label->selectable());
    EXPECT_EQ(label->viewSize().height(), 30);
    f.container.show();
    f.tap(label);
    EXPECT_FALSE(label->selected());
    EXPECT_TRUE(f.owner.calls.isEmpty());
}

TEST(ContactListContainerTest, TheCollapsedBalloonNamesTheFirstAndCountsTheRest) {
    Fixture f;
    f.add("Anna");
    EXPECT_EQ(f.container.reduceBalloon(), nullptr);
    f.container.setReduced(true);  // fewer than two: the balloons stay
    EXPECT_TRUE(f.container.reduced());
    f.container.setReduced(false);

    f.add("Bruno");
    ASSERT_NE(f.container.reduceBalloon(), nullptr);
    EXPECT_EQ(f.container.reduceBalloon()->text(), "Anna and 1 more");
    EXPECT_TRUE(f.container.reduceBalloon()->reduced());
    EXPECT_TRUE(f.container.reduceBalloon()->isHidden());
    f.add("Carla");
    EXPECT_EQ(f.container.reduceBalloon()->text(), "Anna and 2 more");
    // Three people and one collapsed balloon. One left over from the text "Anna and 1 more" would
    // make five.
    EXPECT_EQ(f.container.findChildren<ContactBalloon*>().size(), 4);

    f.container.setReduced(true);
    f.container.show();
    EXPECT_TRUE(f.container.reduceBalloon()->isVisible());
    EXPECT_TRUE(f.container.balloonList().first()->isHidden());
    EXPECT_EQ(f.container.viewHeight(), 60);
    // The click goes to the container itself, not to a balloon. While collapsed it asks the owner
    // to enlarge first and to take the focus second.
    QTest::mouseClick(&f.container, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_EQ(f.owner.calls, QStringList({"enlargeCell", "requestFocus"}));
}

TEST(ContactListContainerTest, ScreenshotOfBalloonsOnTwoLines) {
    Fixture f;
    f.container.resize(320, 115);
    for (const char* name : {"Anna Rossi", "Nicolò Ferrà", "Bruno Bianchi", "José Ávila"}) {
        f.add(name);
    }
    f.tap(f.container.balloonList().at(1));
    EXPECT_GT(f.container.balloonList().last()->y(), 5);
    EXPECT_FALSE(TestSupport::saveScreenshot(&f.container, "balloons-two-lines").isEmpty());
}
