/*
 * Feeds a table with one row per recipient and keeps, beside the rows, the numbers to show with
 * them. Changes go through setReportList, which derives the numbers again and reloads a table that
 * already exists. Cells are then filled from both lists by the same index.
 */
#include "screens/sending/ReportTableController.h"

#include "model/ContactLike.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/sending/ReportCell.h"

MIRVO_REGISTER_SCREEN("SendReport", ReportTableController)

ReportTableController::ReportTableController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("SendReport"));
}

void ReportTableController::loadView() {
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("reportTable");
    table->setRowHeight(kRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
}

TableView* ReportTableController::tableView() {
    // The cast holds because loadView installs a TableView as the view.
    return static_cast<TableView*>(view());
}

void ReportTableController::setReportList(const QList<ReportRow>& rows) {
    m_reportList = rows;
    m_shownNumbers = ReportRow::shownNumbers(m_reportList);
    // Before loading there is nothing to refresh; the table asks for the rows once it exists.
    if (isViewLoaded()) {
        tableView()->reloadData();
    }
}

void ReportTableController::addContact(ContactLike& contact, int result) {
    // The whole list is set again because a new row can change earlier ones: a lone "Ann" shows no
    // number, but a second "Ann" with another number gives both rows theirs.
    QList<ReportRow> rows = m_reportList;
    rows.append({contact.displayString(), contact.formattedPhoneNumber(), result});
    setReportList(rows);
}

int ReportTableController::numberOfRowsInSection(TableView*, int) {
    return int(m_reportList.size());
}

TableViewCell* ReportTableController::cellForRowAtIndexPath(TableView* tableView,
                                                            const IndexPath& path) {
    auto* cell =
        qobject_cast<ReportCell*>(tableView->dequeueReusableCellWithIdentifier("ReportCell"));
    // The cast also yields null when the table has no cell to reuse, so a new one is made under
    // the same identifier.
    if (cell == nullptr) {
        cell = new ReportCell("ReportCell");
    }
    if (path.row >= 0 && path.row < m_reportList.size()) {
        const ReportRow& row = m_reportList.at(path.row);
        cell->setContact(row.displayText, m_shownNumbers.at(path.row), row.result);
    }
    return cell;
}

bool ReportTableController::canEditRowAtIndexPath(TableView*, const IndexPath&) {
    return false;
}

bool ReportTableController::willSelectRowAtIndexPath(TableView*, const IndexPath&) {
    // Selecting a row does nothing.
    return false;
}
