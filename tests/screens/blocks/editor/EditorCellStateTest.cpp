/*
 * Tests how an EditorRow, the description of a form row, becomes an EditorCellState, which says
 * what the cell shows and where. forRow picks the controls by row type, and the frame methods then
 * place them for a given content width. The first test turns each state into one line of text, the
 * second follows the delegate, and the third checks the geometry.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "screens/blocks/editor/EditorCellState.h"
#include "screens/blocks/editor/EditorRow.h"
#include "support/TestSupport.h"

namespace {
// Adds nothing of its own; the test only compares its address.
class SwitchTarget : public QObject, public EditorSwitchDelegate {};

// What the cell shows of a state, as one text, so a table of cases reads at a glance.
std::string shown(const EditorCellState& s) {
    QStringList parts{"label=" + s.label, "cell=" + QString::number(s.cellTag)};
    if (s.accessory == TableViewCell::AccessoryDisclosureIndicator) {
        parts << "arrow";
    }
    if (s.showsTextField) {
        // All values go in with one arg call, so a percent sign in the row's text is not taken for
        // a later placeholder.
        parts << QString("field %1 '%2' x%3 w%4 a%5 k%6%7")
                     .arg(QString::number(s.textFieldTag), s.text, QString::number(s.textFieldLeft),
                          QString::number(s.textFieldWidth), QString::number(int(s.textAlignment)),
                          QString::number(int(s.keyboard)), s.secure ? " secure" : "");
    }
    if (s.showsRightLabel) {
        parts << "right '" + s.rightLabelText + "'";
    }
    if (s.showsSwitch) {
        parts << QString("switch %1 %2").arg(s.switchTag).arg(s.switchOn ? "on" : "off");
    } else if (s.switchTag != -1) {
        // A tag on a switch that is not shown is printed too, so a state that carries one by
        // mistake fails the comparison.
        parts << "hidden switch tag " + QString::number(s.switchTag);
    }
    if (s.customView) {
        parts << QString("view%1").arg(s.customViewAlignedRight ? " right" : "");
    }
    return parts.join(", ").toStdString();
}
}  // namespace

TEST(EditorCellStateTest, EachRowTypeShowsOnlyWhatItAsksFor) {
    QWidget view;
    // Sets every text field option away from its default, so a value that is not carried over
    // shows up in the expected line.
    EditorRow full = EditorRow::textField("Name", 201, "Anna", nullptr, 301);
    full.secure = true;
    full.tfLeftMargin = 185;
    full.tfWidth = 130;
    full.tfAlign = EditorTextAlignment::Right;
    full.tfType = TextField::KeyboardPhonePad;
    // Leaves margin and width alone, which gives the defaults 105 and 200 in the expected text.
    EditorRow centred = EditorRow::textField("Code", 202, "", nullptr);
    centred.tfAlign = EditorTextAlignment::Center;
    EditorRow noTag;
    noTag.type = EditorRowType::TextField;
    noTag.label = "Loose";
    EditorRow noArrow = EditorRow::summary("Credit", "3", 102);
    // Takes away the arrow alone; the label on the right stays.
    noArrow.hideArrow = true;
    EditorRow onSwitch = EditorRow::switchRow("Push", nullptr, 1001, true, 401);
    EditorRow offSwitch;
    offSwitch.type = EditorRowType::Switch;
    offSwitch.label = "Buzz";
    // Keeps the default row type, which shows no control at all.
    EditorRow other;
    other.label = "Just a label";
    other.cellTag = 9;

    const struct {
        EditorRow row;
        std::string expected;
    } cases[] = {
        {full, "label=Name, cell=301, field 201 'Anna' x185 w130 a2 k5 secure"},
        {centred, "label=Code, cell=0, field 202 '' x105 w200 a4 k0"},
        // A text row without a tag gives its field tag 0.
        {noTag, "label=Loose, cell=0, field 0 '' x105 w200 a1 k0"},
        {EditorRow::summary("Account", "Anna", 101),
         "label=Account, cell=101, arrow, right 'Anna'"},
        {noArrow, "label=Credit, cell=102, right '3'"},
        {onSwitch, "label=Push, cell=401, switch 1001 on"},
        // A switch row without a value or tag: off, and tag 0.
        {offSwitch, "label=Buzz, cell=0, switch 0 off"},
        {EditorRow::customViewRow("Filter", &view, true, 202),
         "label=Filter, cell=202, view right"},
        {EditorRow::customViewRow("Filter", &view, false), "label=Filter, cell=0, view"},
        {other, "label=Just a label, cell=9"},
    };
    for (const auto& c : cases) {
        // The expected text starts with the row's label, so a failure tells which case it was.
        EXPECT_EQ(shown(EditorCellState::forRow(c.row)), c.expected);
    }
}

TEST(EditorCellStateTest, ADelegateGoesToTheControlItsRowTypeHas) {
    SwitchTarget target;
    EditorRow switchRow = EditorRow::switchRow("Push", &target, 1, false);
    EXPECT_EQ(EditorCellState::forRow(switchRow).switchDelegate.get(), &target);
    // A summary row that names a switch delegate has no switch to give it to.
    switchRow.type = EditorRowType::Summary;
    EXPECT_EQ(EditorCellState::forRow(switchRow).switchDelegate.get(), nullptr);
}

TEST(EditorCellStateTest, FramesFollowTheContentWidthAndStayInsideIt) {
    // The row asks for x 105 and width 200. In a width of 300 the field must end at 300 - 4 = 296,
    // which leaves 191.
    EditorCellState state = EditorCellState::forRow(EditorRow::textField("Name", 1, "", nullptr));
    // The design width keeps the design frame, cut to stay clear of the right edge.
    EXPECT_EQ(state.textFieldFrame(300), QRect(105, 11, 191, 24));
    for (int width : {268, 298, 458}) {
        const QRect field = state.textFieldFrame(width);
        EXPECT_LE(field.x() + field.width(), width - 4) << width;
        EXPECT_GT(field.width(), 100) << width;
        const QRect right = state.rightLabelFrame(width);
        EXPECT_LE(right.x() + right.width(), width - 4) << width;
    }
    // Landscape widens the field.
    EXPECT_GT(state.textFieldFrame(458).width(), state.textFieldFrame(298).width());
    // A field placed past the edge gets no negative width.
    state.textFieldLeft = 400;
    // The limit is 298 - 4 = 294, and 294 - 400 would be -106; the width stops at 0.
    EXPECT_EQ(state.textFieldFrame(298).width(), 0);

    // Keeps 10 free on the right: 298 - 10 - 94 = 194.
    EXPECT_EQ(state.switchFrame(298, QSize(94, 27)), QRect(194, 10, 94, 27));
    state.customViewAlignedRight = true;
    // Only x is replaced, by 298 - 10 - 50 = 238; the view's own y and size stay.
    EXPECT_EQ(state.customViewFrame(298, QRect(5, 7, 50, 30)), QRect(238, 7, 50, 30));
    state.customViewAlignedRight = false;
    // Without right alignment the view's own frame is used and the content width plays no part.
    EXPECT_EQ(state.customViewFrame(298, QRect(5, 7, 50, 30)), QRect(5, 7, 50, 30));
}
