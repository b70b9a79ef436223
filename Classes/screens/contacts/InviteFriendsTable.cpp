/*
 * Shows an invitee list as a table with a name and a number in each row, and removes an invitee
 * when the row's delete is confirmed. Row count, cell texts and deletion all index the same
 * m_contactList, so a row's position is the contact's position in contacts().
 */
#include "screens/contacts/InviteFriendsTable.h"

#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

InviteFriendsTable::InviteFriendsTable(QObject* parent) : ViewController(QString(), parent) {}

void InviteFriendsTable::loadView() {
    m_table = new TableView(TableView::StylePlain);
    m_table->setRowHeight(kRowHeight);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    // Editing mode is on from the start, so the delete controls show without an edit button.
    m_table->setEditing(true);
    setView(m_table);
}

void InviteFriendsTable::viewDidLoad() {
    m_contactList.clear();
}

TableView* InviteFriendsTable::tableView() {
    view();
    return m_table;
}

void InviteFriendsTable::addContactToList(const ContactPtr& contact) {
    m_contactList.insert(contact);
    tableView()->reloadData();
}

void InviteFriendsTable::setContactList(const InviteeList& contacts) {
    m_contactList = contacts;
    if (isViewLoaded()) {
        m_table->reloadData();
    }
}

int InviteFriendsTable::numberOfRowsInSection(TableView*, int) {
    return m_contactList.size();
}

TableViewCell* InviteFriendsTable::cellForRowAtIndexPath(TableView* tableView,
                                                         const IndexPath& path) {
    TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier("Cell");
    if (cell == nullptr) {
        cell = new TableViewCell(TableViewCell::StyleDefault, "Cell");
        cell->setSelectionStyle(TableViewCell::SelectionStyleNone);
        auto* name = new Label(cell->contentView());
        // The tag becomes the object name, "101" here, by which findChild gets the label back when
        // the cell is reused.
        name->setObjectName(QString::number(kNameTag));
        name->setGeometry(10, 8, 250, 30);
        QFont bold = MirvoFonts::boldCellFont();
        bold.setPixelSize(18);
        name->setFont(bold);
        auto* number = new Label(cell->contentView());
        number->setObjectName(QString::number(kNumberTag));
        // The name runs from 8 to 38 and the number from 30 to 50, both within the row height of
        // 55.
        number->setGeometry(10, 30, 250, 20);
        QFont small = MirvoFonts::miniCellFont();
        small.setPixelSize(12);
        number->setFont(small);
    }
    // QList::value gives a null pointer for a row out of range, where at() would not be allowed;
    // the texts are then left alone.
    const ContactPtr contact = m_contactList.contacts().value(path.row);
    if (contact) {
        cell->findChild<Label*>(QString::number(kNameTag))->setText(contact->displayString());
        cell->findChild<Label*>(QString::number(kNumberTag))->setText(contact->phoneNumber());
    }
    return cell;
}

void InviteFriendsTable::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                            const IndexPath& path) {
    if (style != TableViewCellEditingStyleDelete) {
        return;
    }
    const ContactPtr contact = m_contactList.contacts().value(path.row);
    // The list shrinks before the table is told, so that the row count it asks for already fits:
    // deleting one of three rows leaves 2. If nothing was removed, the row stays.
    if (contact && m_contactList.remove(contact->formattedPhoneNumber())) {
        tableView->deleteRowsAtIndexPaths({path});
    }
}
