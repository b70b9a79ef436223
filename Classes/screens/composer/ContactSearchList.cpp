/*
 * Searches the address book for the typed name and feeds the matches to a table in pages. A search
 * fills m_contactList and sets m_shownRows, the row count the table is told; scrolling raises that
 * count up to the number of matches. A touched row goes back to the "To:" row as a contact.
 */
#include "screens/composer/ContactSearchList.h"

#include <algorithm>

#include "screens/composer/ContactCell.h"
#include "screens/composer/ContactSearchCell.h"
#include "screens/composer/TypeAheadSearch.h"

ContactSearchList::ContactSearchList(QObject* parent) : QObject(parent) {
    // Created without a parent and hidden; the "To:" row places it on the composer's view and
    // shows it.
    m_tableView = new TableView(TableView::StylePlain);
    m_tableView->setObjectName("ContactSearchList");
    m_tableView->setFocusPolicy(Qt::NoFocus);  // a touch on the list leaves the keyboard alone
    QPalette palette = m_tableView->palette();
    palette.setColor(QPalette::Window, QColor::fromHsvF(0, 0, 0.93));
    palette.setColor(QPalette::Base, QColor::fromHsvF(0, 0, 0.93));
    m_tableView->setPalette(palette);
    m_tableView->setAutoFillBackground(true);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->hide();
}

ContactSearchList::~ContactSearchList() {
    // If the view holding the table was destroyed first, the guarded pointer is null and this does
    // nothing.
    delete m_tableView;
}

void ContactSearchList::setParentController(ContactCell* controller) {
    m_parentController = controller;
}

void ContactSearchList::searchContactWithName(const QString& name) {
    m_contactList.clear();
    // When opening fails the pointer stays null, the result is empty and the next search tries
    // again.
    if (!m_addressBook) {
        m_addressBook = AddressBook::open();
    }
    if (m_addressBook) {
        m_contactList = TypeAheadSearch::contactsMatching(*m_addressBook, name);
    }
    m_shownRows = std::min<int>(kRowsPerPage, int(m_contactList.size()));
    m_tableView->reloadData();
    // New matches start at the top, whatever the scroll position of the previous ones.
    m_tableView->setContentOffset(QPointF(0, 0));
}

int ContactSearchList::numberOfRowsInSection(TableView* tableView, int section) {
    return m_shownRows;
}

void ContactSearchList::scrollViewDidScroll(ScrollView* scrollView) {
    if (m_shownRows >= m_contactList.size()) {
        return;
    }
    const qreal bottom = scrollView->contentOffset().y() + scrollView->height();
    // True once the last shown row begins to come into view. With 100 matches and 40 shown, the
    // limit is 40 * 44 - 44 = 1716; reaching it shows 80, and the next page stops at 100.
    if (bottom >= m_shownRows * ContactSearchCell::kRowHeight - ContactSearchCell::kRowHeight) {
        // Kept across the reload and restored, so the list does not jump while it grows.
        const QPointF offset = scrollView->contentOffset();
        m_shownRows = std::min<int>(m_shownRows + kRowsPerPage, int(m_contactList.size()));
        m_tableView->reloadData();
        m_tableView->setContentOffset(offset);
    }
}

TableViewCell* ContactSearchList::cellForRowAtIndexPath(TableView* tableView,
                                                        const IndexPath& path) {
    // Rows leaving the screen come back for the rows coming in.
    const MirvoContactPtr contact = m_contactList.value(path.row);
    if (auto* reused = static_cast<ContactSearchCell*>(
            tableView->dequeueReusableCellWithIdentifier(ContactSearchCell::kReuseIdentifier))) {
        reused->setContact(contact, path.row == 0);
        return reused;
    }
    return new ContactSearchCell(contact, path.row == 0);
}

qreal ContactSearchList::heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    return ContactSearchCell::kRowHeight;
}

void ContactSearchList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    tableView->deselectRowAtIndexPath(path, false);
    if (m_parentController && path.row < m_contactList.size()) {
        m_parentController->addContactFromSearch(m_contactList.at(path.row));
    }
}
