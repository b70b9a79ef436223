/*
 * Checks the small controls of the interface. The first test sets values from code, which must
 * send no signal, then clicks the same controls with the mouse, which must. The second test checks
 * that a label keeps its plain text format and that a spinner is visible only while it runs.
 */
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TabBar.h"

TEST(Controls, TapsTellTheirValueCodeDoesNot) {
    QWidget screen;
    auto* segments = new SegmentedControl({"All", "Mirvo", "A & B"}, &screen);
    auto* tabs = new TabBar(&screen);
    // Tags are not positions: "Settings" is third but has tag 5, and the signal and selectedTag()
    // both give 5.
    tabs->setItems({{"Messages", {}, 1}, {"Contacts", {}, 2}, {"Settings", {}, 5}});
    auto* toggle = new Switch(&screen);
    screen.show();
    QList<int> segmentsTold;
    QList<int> tabsTold;
    QList<bool> switchTold;
    QObject::connect(segments, &SegmentedControl::valueChanged, [&](int i) { segmentsTold << i; });
    QObject::connect(tabs, &TabBar::didSelectItem, [&](int tag) { tabsTold << tag; });
    QObject::connect(toggle, &Switch::valueChanged, [&](bool on) { switchTold << on; });

    segments->setSelectedSegmentIndex(0);
    tabs->setSelectedTag(1);
    toggle->setOn(true);
    EXPECT_TRUE(segmentsTold.isEmpty() && tabsTold.isEmpty() && switchTold.isEmpty());

    QTest::mouseClick(segments->segment(2), Qt::LeftButton);
    QTest::mouseClick(segments->segment(2), Qt::LeftButton);
    EXPECT_EQ(segmentsTold, QList<int>({2})) << "the selected one again tells nothing";
    // Qt reads a single & in a button's text as a shortcut mark, so it is doubled to be shown.
    EXPECT_EQ(segments->segment(2)->text(), "A && B");
    QTest::mouseClick(tabs->buttonForTag(5), Qt::LeftButton);
    EXPECT_EQ(tabsTold, QList<int>({5}));
    EXPECT_EQ(tabs->selectedTag(), 5);
    QTest::mouseClick(toggle, Qt::LeftButton);
    // The switch was already on from setOn(true), so one click turns it off.
    EXPECT_EQ(switchTold, QList<bool>({false}));
    EXPECT_FALSE(toggle->isOn());
}

TEST(Controls, LabelsStayPlainAndTheSpinnerHidesWhenStopped) {
    Label label("<img src=x>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    label.setText("<b>now</b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);

    QWidget parent;
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleGray, &parent);
    // With the parent shown, a spinner that is not visible must be hidden itself; under a hidden
    // parent isVisible() would be false in any case.
    parent.show();
    EXPECT_FALSE(spinner->isVisible());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->isAnimating());
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isVisible());
}
