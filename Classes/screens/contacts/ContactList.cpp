/*
 * Feeds a plain table from the stored contacts, acting as both its data source and its delegate. A
 * tap goes from the table to the cell's select(), which passes it on to the parent delegate.
 */
#include "screens/contacts/ContactList.h"

#include "platform/ui/TableView.h"
#include "screens/contacts/ContactListCell.h"

ContactList::ContactList(QObject* parent) : ViewController(QString(), parent) {}

void ContactList::loadView() {
    m_table = new TableView(TableView::StylePlain);
    m_table->setRowHeight(ContactListCell::kRowHeight);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->resize(320, 370);
    setView(m_table);
}

TableView* ContactList::tableView() {
    // Asking for the view first gets loadView() run, which is what sets m_table.
    view();
    return m_table;
}

void ContactList::reloadData() {
    tableView()->reloadData();
}

ContactListCell* ContactList::cellAt(int row) {
    return qobject_cast<ContactListCell*>(tableView()->cellForRowAtIndexPath(IndexPath{0, row}));
}

int ContactList::numberOfRowsInSection(TableView*, int) {
    return int(m_contactList.size());
}

qreal ContactList::heightForRowAtIndexPath(TableView*, const IndexPath&) {
    return ContactListCell::kRowHeight;
}

TableViewCell* ContactList::cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    auto* cell =
        qobject_cast<ContactListCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (cell == nullptr) {
        cell = new ContactListCell("Cell");
    }
    // An index past the end gives a null contact instead of failing.
    cell->setContact(m_contactList.value(path.row));
    // Set on reused cells too, so a changed delegate reaches a row when it is next built.
    cell->setActionDelegate(m_parentDelegate);
    return cell;
}

void ContactList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    tableView->deselectRowAtIndexPath(path, false);
    if (ContactListCell* cell = cellAt(path.row)) {
        cell->select();
    }
}
