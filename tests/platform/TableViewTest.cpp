/*
 * Checks a table view from the outside: it asks a data source for counts and cells, lays the rows
 * out, and turns mouse events into selection, scrolling and deletion. One source is small and also
 * acts as delegate, with uneven heights and editable rows. The other has thousands of equal rows
 * and records which of them it was asked for. Both count the cells they create, which shows
 * whether the table hands old ones back. The source has to be set before reloadData, which the
 * tests call before they look at any row.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/TableView.h"
#include "support/Screenshot.h"

namespace {
// Two sections of named rows; the second row of each is twice as high.
class Rows : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    QList<QStringList> sections = {{"Anna", "Bruno", "Carla"}, {"Dario", "Elena"}};
    QList<IndexPath> selected;
    QList<IndexPath> deleted;
    // Counts cells created, not cells handed out; the difference between the two is the reuse.
    int made = 0;

    int numberOfSectionsInTableView(TableView*) override { return int(sections.size()); }
    int numberOfRowsInSection(TableView*, int section) override {
        return int(sections.at(section).size());
    }
    // Asks the table for a spare cell first and creates one only if there is none. Text and
    // accessory are set either way, because a reused cell still carries those of its former row.
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override {
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("Cell");
        if (cell == nullptr) {
            cell = new TableViewCell(TableViewCell::StyleDefault, "Cell");
            ++made;
        }
        cell->textLabel()->setText(sections.at(path.section).at(path.row));
        cell->setAccessoryType(path.row == 0 ? TableViewCell::AccessoryDisclosureIndicator
                                             : TableViewCell::AccessoryNone);
        return cell;
    }
    QString titleForHeaderInSection(TableView*, int section) override {
        return section == 0 ? "Friends" : "<b>Family</b>";
    }
    bool canEditRowAtIndexPath(TableView*, const IndexPath& path) override {
        return path.section == 0;
    }
    // The row leaves the data before the table is told, so that the counts the table asks for
    // afterwards already match the deletion.
    void commitEditingStyle(TableView* table, TableViewCellEditingStyle,
                            const IndexPath& path) override {
        deleted << path;
        sections[path.section].removeAt(path.row);
        table->deleteRowsAtIndexPaths({path});
    }
    // A negative height leaves the choice to the table, which uses 44 in the checks below.
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& path) override {
        return path.row == 1 ? 88 : -1;
    }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& path) override { selected << path; }
};
}  // namespace

TEST(TableView, SectionsRowsAndReuse) {
    TableView table;
    table.resize(320, 416);
    Rows rows;
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.reloadData();
    table.show();

    EXPECT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRowsInSection(1), 2);
    // Each section starts with a header 22 high. Row 0 spans 22 to 66 and the double row 66 to
    // 154; the third ends at 198, and after the next header section 1 begins at 220.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}), QRect(0, 22, 320, 44));
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 1}), QRect(0, 66, 320, 88));
    EXPECT_EQ(table.rectForRowAtIndexPath({1, 0}), QRect(0, 22 + 44 + 88 + 44 + 22, 320, 44));
    // The first section's rows add up to 44 + 88 + 44 = 176 and the second's to 44 + 88 = 132.
    // With two headers that makes 352, which fits into the 416 of the table, so all five rows are
    // on screen.
    EXPECT_EQ(table.contentSize().height(), 22 + 176 + 22 + 132);
    EXPECT_EQ(table.cellForRowAtIndexPath({1, 1})->textLabel()->text(), "Elena");

    table.reloadData();
    TestSupport::settle();
    // Five rows, five cells: the second load must not create a sixth.
    EXPECT_EQ(rows.made, 5) << "a reload reuses the cells";
}

TEST(TableView, ATapSelectsADragScrolls) {
    TableView table;
    table.resize(320, 200);
    Rows rows;
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.reloadData();
    table.show();

    // At y 40 the click lands in the first row, which spans 22 to 66.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(rows.selected, QList<IndexPath>({{0, 0}}));
    EXPECT_TRUE(table.cellForRowAtIndexPath({0, 0})->isSelected());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath{0, 0}));
    table.deselectRowAtIndexPath({0, 0}, true);
    EXPECT_FALSE(table.cellForRowAtIndexPath({0, 0})->isSelected());

    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, QPoint(100, 150));
    QMouseEvent drag(QEvent::MouseMove, QPointF(100, 90),
                     table.viewport()->mapToGlobal(QPointF(100, 90)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &drag);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_EQ(rows.selected.size(), 1) << "a drag selects nothing";
    // From y 150 up to 90 is 60. The content is 352 high in a table of 200, so up to 152 can be
    // scrolled and the offset is not cut short.
    EXPECT_EQ(table.contentOffset().y(), 60);
}

TEST(TableView, EditingDeletesOnlyEditableRowsAfterConfirmation) {
    TableView table(TableView::StyleGrouped);
    table.resize(320, 416);
    Rows rows;
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.reloadData();
    table.show();
    table.setEditing(true);
    EXPECT_TRUE(table.cellForRowAtIndexPath({0, 1})->isEditing());
    // The data source allows editing in section 0 only, so this cell stays as it was.
    EXPECT_FALSE(table.cellForRowAtIndexPath({1, 0})->isEditing());
    TableViewCell* bruno = table.cellForRowAtIndexPath({0, 1});
    // The first click only brings up the confirmation; the data source hears of the deletion after
    // the second click, on the delete button.
    QTest::mouseClick(bruno->deleteControl(), Qt::LeftButton);
    EXPECT_TRUE(bruno->isShowingDeleteConfirmation());
    TestSupport::saveScreenshot(&table, "table-grouped-editing");
    QTest::mouseClick(bruno->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(rows.deleted, QList<IndexPath>({{0, 1}}));
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);
    // The following row has moved up into the freed index.
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 1})->textLabel()->text(), "Carla");
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_TRUE(rows.selected.isEmpty()) << "no selection while editing";
}

namespace {
// Many rows of 44 points: with or without a reuse identifier.
class ManyRows : public QObject, public TableViewDataSource {
public:
    explicit ManyRows(bool reuse) : m_reuse(reuse) {}
    int count = 5000;
    int made = 0;
    // Rows in the order they were requested, repeats included. It shows which rows the table
    // touched, which the number of cells alone cannot.
    QList<int> asked;
    int numberOfRowsInSection(TableView*, int) override { return count; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, const IndexPath& path) override {
        asked << path.row;
        // Without reuse the table is never asked for a spare, so each request creates a cell.
        TableViewCell* cell = m_reuse ? table->dequeueReusableCellWithIdentifier("Row") : nullptr;
        if (cell == nullptr) {
            cell = new TableViewCell(TableViewCell::StyleDefault, m_reuse ? "Row" : "");
            ++made;
        }
        cell->textLabel()->setText(QString("Row %1").arg(path.row));
        return cell;
    }

private:
    bool m_reuse;
};

// Counts the cells that would be seen if the content area is, leaving out hidden ones that are
// still its children. Asking relative to the content area makes the count independent of whether
// the window itself is on screen.
int cellWidgets(const TableView& table) {
    int shown = 0;
    for (TableViewCell* cell : table.contentArea()->findChildren<TableViewCell*>()) {
        shown += cell->isVisibleTo(table.contentArea()) ? 1 : 0;
    }
    return shown;
}
}  // namespace

TEST(TableView, OnlyTheRowsOnScreenHaveCellsAndScrolledOutOnesAreReused) {
    TableView table;
    table.resize(320, 440);  // ten rows
    ManyRows rows(true);
    table.setDataSource(&rows);
    table.reloadData();
    table.show();
    QApplication::processEvents();
    // Ten rows of 44 fill the 440 points exactly; the eleventh allows for one more at the edge.
    EXPECT_LE(rows.made, 11);
    EXPECT_GT(rows.made, 0);
    EXPECT_LE(cellWidgets(table), 11);
    EXPECT_GE(cellWidgets(table), 10);
    ASSERT_NE(table.cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 0})->textLabel()->text(), "Row 0");
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 100}), nullptr);
    // Positions are known for rows that have no cell: 4999 rows of 44 lie above the last one.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 4999}).top(), 4999 * 44);

    // Far down: the rows there are asked for and get the cells that left the screen.
    rows.asked.clear();
    // Jumps to row 3000 in one step, so the rows in between should not be asked for; row 100 below
    // stands for them.
    table.setContentOffset(QPointF(0, 3000 * 44));
    QApplication::processEvents();
    // At most one cell more than before, although a whole screen of new rows has appeared.
    EXPECT_LE(rows.made, 12);
    EXPECT_TRUE(rows.asked.contains(3000)) << rows.asked.size();
    EXPECT_FALSE(rows.asked.contains(100));
    ASSERT_NE(table.cellForRowAtIndexPath({0, 3001}), nullptr);
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 3001})->textLabel()->text(), "Row 3001");
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 0}), nullptr);
    // A tap on a row far down selects it.
    table.selectRowAtIndexPath({0, 3002}, false, TableView::ScrollPositionNone);
    EXPECT_TRUE(table.cellForRowAtIndexPath({0, 3002})->isSelected());

    // A reload keeps to the rows on screen as well.
    table.reloadData();
    QApplication::processEvents();
    EXPECT_LE(rows.made, 12);
    EXPECT_LE(cellWidgets(table), 12);
}

TEST(TableView, ACellWithoutAnIdentifierLeavingTheScreenIsDeleted) {
    TableView table;
    table.resize(320, 440);
    ManyRows rows(false);
    table.setDataSource(&rows);
    table.reloadData();
    table.show();
    QApplication::processEvents();
    // The guarded pointer becomes null when the cell is destroyed, so it can still be examined
    // after the scroll.
    QPointer<TableViewCell> first = table.cellForRowAtIndexPath({0, 0});
    ASSERT_NE(first, nullptr);
    table.setContentOffset(QPointF(0, 1000 * 44));
    // A deletion put off with deleteLater needs this push, as no event loop is running in the
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first, nullptr);
    // Counts hidden children too, so cells that were merely hidden and piled up would be noticed.
    EXPECT_LE(table.contentArea()->findChildren<TableViewCell*>().size(), 12);
}
