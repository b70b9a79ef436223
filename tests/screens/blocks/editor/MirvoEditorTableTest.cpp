/*
 * Runs a real MirvoEditorTable inside a navigation controller and a window, and checks what its
 * rows look like and whom they tell. Each test hands over sections of EditorRow values, lets the
 * event loop settle, then reads the cells back or taps, swipes and clicks them. Because the table
 * fills existing cells again for new rows, many checks compare a cell with what its earlier row
 * put in it. The other recurring theme is ownership: custom views are lent to cells and must
 * outlive them. The Listener must therefore be read after the action, and the views deleted by the
 * test that made them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorCell.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Plays all three delegates at once and keeps the reported tags in call order, so comparing a
// whole list checks the tag, the order and the number of calls together.
class Listener : public QObject,
                 public EditorSelectionDelegate,
                 public EditorSwitchDelegate,
                 public TextFieldDelegate {
public:
    void cellSelected(int cellTag) override { selected << cellTag; }
    void accountDeleted(int cellTag) override {
        deleted << cellTag;
        // Optional: with table set, the row count of the first section is taken during the
        // callback itself, which shows whether the table shortened its list before or after
        // telling the delegate.
        if (table != nullptr) {
            rowsWhenDeleted = int(table->sections().value(0).list.size());
        }
    }
    void valueChanged(Switch* sender) override { switches << sender->tag(); }

    QList<int> selected;
    QList<int> deleted;
    QList<int> switches;
    MirvoEditorTable* table = nullptr;
    // Stays -1 until a deletion is reported with table set, so it cannot be confused with a list
    // that was emptied to 0 rows.
    int rowsWhenDeleted = -1;
};

class EditorTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setting is static and outlives the fixture, which is why TearDown switches it back.
        // It must come before the table is built and shown, so that no animation is still running
        // when a test reads frames.
        Animator::setInstant(true);
        table = new MirvoEditorTable;
        navigation = new NavigationController(table);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        TestSupport::settle();
    }
    void TearDown() override {
        // Tests that delete the controller themselves set the pointer to null, which turns this
        // delete into a no-op instead of a second deletion.
        delete navigation;
        Animator::setInstant(false);
    }

    // Replaces the whole content with a single section, unnamed unless a name is given. Settling
    // here lets the callers read cells and frames straight away.
    void show(const QList<EditorRow>& rows, std::optional<QString> name = std::nullopt) {
        table->setSections({EditorSection{name, rows}});
        TestSupport::settle();
    }
    // The row comes first and the section second, the reverse of the index path built from them.
    // The cast gives null for a cell of another class instead of a wrongly typed pointer.
    MirvoEditorCell* cell(int row, int section = 0) {
        return qobject_cast<MirvoEditorCell*>(
            table->tableView()->cellForRowAtIndexPath({section, row}));
    }
    void tap(int row, int section = 0) { table->tableView()->tapRowAtIndexPath({section, row}); }

    PhoneWindow window;
    NavigationController* navigation = nullptr;
    MirvoEditorTable* table = nullptr;
};
}  // namespace

TEST_F(EditorTableTest, AReusedCellKeepsNothingOfItsLastRow) {
    // The screen's view, which cells only borrow.
    auto* borrowed = new QWidget(table->view());
    borrowed->setGeometry(0, 5, 40, 30);
    // Becomes null by itself if the widget is destroyed, so the later checks can detect a deletion
    // without touching freed memory.
    QPointer<QWidget> guard(borrowed);
    Listener listener;
    EditorRow secure = EditorRow::textField("Password", 202, "secret", &listener, 302);
    // Each of these settings differs from what a plain text row shows, so any of them left behind
    // in the cell would fail a check further down.
    secure.secure = true;
    secure.tfAlign = EditorTextAlignment::Center;
    secure.tfType = TextField::KeyboardNumberPad;
    secure.tfLeftMargin = 150;

    show({EditorRow::customViewRow("Filter", borrowed, true, 101)});
    MirvoEditorCell* first = cell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(borrowed->parentWidget(), first->contentView());
    // Right-aligned, the 40 wide view ends 10 short of the content's edge: in a content 320 wide
    // it would stand at 320 - 40 - 10 = 270. Its own x of 0 must not survive.
    EXPECT_EQ(borrowed->x(), first->contentView()->width() - 40 - 10);

    // The same cell now shows a summary row: the view is no longer in it, and still lives.
    show({EditorRow::summary("Credit", "5", 102)});
    // The same pointer shows that the cell really was reused. With a fresh cell the checks that
    // follow would pass without testing anything.
    ASSERT_EQ(cell(0), first);
    EXPECT_EQ(first->customView(), nullptr);
    EXPECT_NE(borrowed->parentWidget(), first->contentView());
    EXPECT_FALSE(first->rightLabel()->isHidden());
    EXPECT_EQ(first->accessoryType(), TableViewCell::AccessoryDisclosureIndicator);
    // Fatal on purpose: the view is put into a row again below, which would use a dangling pointer
    // had the cell deleted it.
    ASSERT_FALSE(guard.isNull());

    // A secure, centred number field, then a plain text row in the same cell.
    show({secure});
    ASSERT_EQ(cell(0), first);
    EXPECT_TRUE(first->rightLabel()->isHidden());
    EXPECT_EQ(first->accessoryType(), TableViewCell::AccessoryNone);
    EXPECT_EQ(first->textfield()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(first->textfield()->delegate(), &listener);
    show({EditorRow::textField("Name", 201, "Anna", nullptr, 301)});
    TextField* field = first->textfield();
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    // The mask leaves out the vertical alignment bits, which are no concern of this check.
    EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(field->keyboardType(), TextField::KeyboardDefault);
    EXPECT_EQ(field->delegate(), nullptr);
    // The expected x is computed from a default row at the current width, so it follows the layout
    // rules and shows that the margin of 150 is gone.
    EXPECT_EQ(
        field->x(),
        EditorCellState::forRow(EditorRow()).textFieldFrame(first->contentView()->width()).x());
    EXPECT_EQ(field->text(), "Anna");
    // A text row carries two tags: 201 belongs to the field and 301 to the cell around it. Both
    // must be replaced on reuse, since the table finds fields and cells by them.
    EXPECT_EQ(field->tag(), 201);
    EXPECT_EQ(first->tag(), 301);

    // The view shows again in its own row, and a cell that goes never takes it along.
    show({EditorRow::customViewRow("Filter", borrowed, false, 101)});
    EXPECT_EQ(borrowed->parentWidget(), cell(0)->contentView());
    // The controller goes while a cell is showing the view, the moment at which a widget still
    // parented to that cell would be destroyed with it.
    delete navigation;
    navigation = nullptr;
    TestSupport::settle();
    ASSERT_FALSE(guard.isNull());
    // The cells only borrowed it, so the deletion is left to the test.
    delete borrowed;
}

TEST_F(EditorTableTest, TwoBorrowedViewsFollowTheirRowsWhenTheRowsSwap) {
    // Both views live on the stack, so a cell that deleted one as its child would free memory that
    // was never allocated on the heap.
    QWidget first;
    QWidget second;
    const EditorRow a = EditorRow::customViewRow("A", &first, false, 1);
    const EditorRow b = EditorRow::customViewRow("B", &second, false, 2);
    show({a, b});
    // The swap is the hard case. If the cells are refilled from the top, row 0 takes the second
    // view while the cell of row 1 still refers to it; clearing that cell afterwards must not pull
    // the view out of its new place.
    show({b, a});
    EXPECT_EQ(second.parentWidget(), cell(0)->contentView());
    EXPECT_EQ(first.parentWidget(), cell(1)->contentView());
    EXPECT_EQ(cell(0)->customView(), &second);
    EXPECT_EQ(cell(1)->customView(), &first);
    // The cells go before the views here: nothing of theirs may take the views along.
    delete navigation;
    navigation = nullptr;
    TestSupport::settle();
    // A null parent means the cells let go of the views before they were destroyed.
    EXPECT_EQ(first.parentWidget(), nullptr);
    EXPECT_EQ(second.parentWidget(), nullptr);
}

TEST_F(EditorTableTest, AReusedSwitchTellsEachChangeOnceAndOnlyToItsRow) {
    Listener before;
    Listener after;
    const EditorRow push = EditorRow::switchRow("Push", &before, 1001, true, 401);
    // Fills the cell three times with the same row. If every fill added another connection to the
    // delegate, the single click below would be reported three times; the one-element list rules
    // that out.
    for (int i = 0; i < 3; ++i) {
        show({push});
    }
    Switch* item = cell(0)->switchItem();
    EXPECT_EQ(table->switchWithTag(1001), item);
    EXPECT_TRUE(item->isOn());
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(before.switches, QList<int>{1001});

    show({EditorRow::switchRow("Buzz", &after, 1002, false, 402)});
    ASSERT_EQ(cell(0)->switchItem(), item);
    EXPECT_FALSE(item->isOn());
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(before.switches, QList<int>{1001});
    EXPECT_EQ(after.switches, QList<int>{1002});

    // The same cell as a summary row: its hidden switch tells nobody.
    show({EditorRow::summary("Credit", "5")});
    // Emitted by hand because the switch is hidden in a summary row. A connection left from the
    // Buzz row would add a second 1002.
    emit item->valueChanged(true);
    EXPECT_EQ(after.switches, QList<int>{1002});
    EXPECT_EQ(item->tag(), -1);
}

TEST_F(EditorTableTest, OnlyListedRowsCanBeSwipedAwayAndTheScreenSeesTheNewList) {
    Listener listener;
    // Lets the listener count the rows at the moment it hears of the deletion.
    listener.table = table;
    table->setSelectionDelegate(&listener);
    const QList<EditorRow> rows = {EditorRow::summary("Vodafone", "anna", 101),
                                   EditorRow::summary("Tim", "bruno", 102),
                                   EditorRow::summary("Wind", "carla", 103)};
    // No list: nothing can be deleted.
    show(rows);
    TableView* view = table->tableView();
    EXPECT_FALSE(view->swipeRowAtIndexPath({0, 0}));

    // The list holds cell tags, not row numbers: 101 and 103 are rows 0 and 2, so row 1 must
    // refuse the swipe.
    table->setEditableCellList({101, 103});
    show(rows);
    EXPECT_FALSE(view->swipeRowAtIndexPath({0, 1}));
    EXPECT_FALSE(cell(1)->isShowingDeleteConfirmation());
    ASSERT_TRUE(view->swipeRowAtIndexPath({0, 2}));
    ASSERT_TRUE(cell(2)->isShowingDeleteConfirmation());
    // A tap elsewhere takes the button away and selects nothing.
    tap(0);
    EXPECT_FALSE(cell(2)->isShowingDeleteConfirmation());
    EXPECT_TRUE(listener.selected.isEmpty());

    ASSERT_TRUE(view->swipeRowAtIndexPath({0, 2}));
    QTest::mouseClick(cell(2)->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(listener.deleted, QList<int>{103});
    // Two rows at callback time means the table took the row out of its list before telling the
    // delegate; 3 would mean the reverse order. A screen can therefore read sections() in the
    // callback and get the new list.
    EXPECT_EQ(listener.rowsWhenDeleted, 2);
    EXPECT_EQ(view->numberOfRowsInSection(0), 2);
    EXPECT_EQ(cell(1)->label()->text(), "Tim");

    // A drag across a listed row with the mouse does the same.
    QWidget* surface = view->viewport();
    // The row's rectangle is in the coordinates of the content area, while the mouse events go to
    // the viewport, so the centre has to be mapped first.
    const QPoint start =
        view->contentArea()->mapTo(surface, view->rectForRowAtIndexPath({0, 0}).center());
    const QPoint end = start - QPoint(60, 0);
    QTest::mousePress(surface, Qt::LeftButton, {}, start);
    // Built by hand so that the move reports the left button as held. For a move, Qt expects
    // NoButton as the button that changed and the held ones in the next argument.
    QMouseEvent drag(QEvent::MouseMove, QPointF(end), surface->mapToGlobal(QPointF(end)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &drag);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, end);
    EXPECT_TRUE(cell(0)->isShowingDeleteConfirmation());
}

TEST_F(EditorTableTest, SelectionFocusesTextRowsAndReachesOnlyADelegate) {
    // Made without a factory function, so that its tags keep their defaults.
    EditorRow loose;
    loose.type = EditorRowType::TextField;
    loose.label = "Loose";
    show({EditorRow::textField("Name", 201, "", nullptr, 301),
          EditorRow::summary("Credit", "5", 302), loose});

    // Without a delegate: the text row takes the focus, no row is ever selected.
    tap(0);
    EXPECT_TRUE(cell(0)->textfield()->hasFocus());
    EXPECT_FALSE(table->tableView()->indexPathForSelectedRow().has_value());
    tap(1);
    EXPECT_FALSE(table->tableView()->indexPathForSelectedRow().has_value());

    Listener listener;
    table->setSelectionDelegate(&listener);
    tap(1);
    tap(0);
    // A text row without a tag: its field (tag 0) takes the focus, and the row reports 0.
    tap(2);
    EXPECT_TRUE(cell(2)->textfield()->hasFocus());
    // The order follows the taps on rows 1, 0 and 2. The two taps made before the delegate was set
    // are not reported later.
    EXPECT_EQ(listener.selected, (QList<int>{302, 301, 0}));
    // The table leaves the row selected; the screen takes the selection off by the tag.
    ASSERT_TRUE(cell(2)->isSelected());
    table->deselectCellWithTag(0);
    EXPECT_FALSE(cell(2)->isSelected());
    EXPECT_EQ(table->cellWithTag(302), cell(1));
    EXPECT_EQ(table->textFieldWithTag(201), cell(0)->textfield());
    // No row on show has a field with this tag, so the lookup gives null rather than some other
    // field.
    EXPECT_EQ(table->textFieldWithTag(202), nullptr);
}

TEST_F(EditorTableTest, OnlyNamedSectionsHaveAHeader) {
    TableView* view = table->tableView();
    table->setSections({});
    EXPECT_EQ(view->numberOfSections(), 0);

    table->setSections({EditorSection{QString("Accounts"), {EditorRow::summary("A", "")}},
                        EditorSection{std::nullopt, {EditorRow::summary("B", "")}}});
    TestSupport::settle();
    // The 40 hold the label's frame checked below: 10 above it, 25 for the label and 5 left under
    // it.
    EXPECT_EQ(table->heightForHeaderInSection(view, 0), 40);
    EXPECT_EQ(table->heightForHeaderInSection(view, 1), 0);
    EXPECT_EQ(table->viewForHeaderInSection(view, 1), nullptr);
    QList<Label*> headers;
    // Looks for the labels that are really in the view, by object name, as the delegate methods
    // alone do not show what was put on screen. A label for the unnamed section would make the
    // count 2.
    for (Label* label : view->contentArea()->findChildren<Label*>("editorHeader")) {
        headers << label;
    }
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->text(), "Accounts");
    EXPECT_EQ(headers.first()->geometry(), QRect(10, 10, view->viewport()->width() - 10, 25));
}

TEST_F(EditorTableTest, EveryRowTypeOnScreen) {
    Listener listener;
    // Starts as a child of the table's view but is lent to a cell, so it is deleted at the end,
    // after the controller and its cells.
    auto* filter = new Switch(table->view());
    filter->setOn(true);
    EditorRow password = EditorRow::textField("Password", 202, "secret", &listener, 302);
    password.secure = true;
    EditorRow arrowless = EditorRow::summary("Credit", "12.50", 103);
    arrowless.hideArrow = true;
    EditorRow plain;
    plain.label = "Plain label";
    table->setSections(
        {EditorSection{QString("Credentials"),
                       {EditorRow::textField("Username", 201, "anna", &listener, 301), password}},
         EditorSection{QString("Accounts"),
                       {EditorRow::summary("Vodafone", "anna.rossi", 101), arrowless}},
         EditorSection{std::nullopt,
                       {EditorRow::switchRow("Push", &listener, 1001, true, 401),
                        EditorRow::customViewRow("Filter", filter, true, 402), plain}}});
    TestSupport::settle();
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "editor-table").isEmpty());
    // Nothing sticks out of its cell.
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < table->tableView()->numberOfRowsInSection(s); ++r) {
            MirvoEditorCell* c = cell(r, s);
            ASSERT_NE(c, nullptr);
            const QRect inside = c->contentView()->rect();
            // Every cell has all three controls, and a row shows only those it needs, so hidden
            // ones are skipped. The casts give the list one common element type.
            for (QWidget* control :
                 {static_cast<QWidget*>(c->textfield()), static_cast<QWidget*>(c->rightLabel()),
                  static_cast<QWidget*>(c->switchItem())}) {
                if (!control->isHidden()) {
                    // Geometry is relative to the parent, which makes it comparable with the
                    // content view's own rectangle.
                    EXPECT_TRUE(inside.contains(control->geometry())) << s << " " << r;
                }
            }
        }
    }
    delete navigation;
    navigation = nullptr;
    delete filter;
}
