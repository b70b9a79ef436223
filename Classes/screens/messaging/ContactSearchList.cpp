/*
 * Searches the address book for the typed text and rebuilds one cell per match inside the scrolled
 * container. A search replaces the match list first and the cells after it, so both keep the same
 * order. Cells receive the controller while they are built, so it must be set before the search
 * whose rows need it.
 */
#include "screens/messaging/ContactSearchList.h"

#include "screens/messaging/ContactSearchCell.h"
#include "screens/messaging/TypeAheadSearch.h"

ContactSearchList::ContactSearchList(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // a touch on the list leaves the keyboard where it is
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromHsvF(0, 0, 0.93));
    setPalette(palette);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
    m_rows = new QWidget;
    m_rows->setAttribute(Qt::WA_TranslucentBackground);
    setWidget(m_rows);
}

void ContactSearchList::searchContactWithName(const QString& name) {
    m_contactList.clear();
    // A failed open leaves this null: the search then shows no rows, and the next one tries to
    // open again.
    if (!m_addressBook) {
        m_addressBook = AddressBook::open();
    }
    if (m_addressBook) {
        m_contactList = TypeAheadSearch::contactsMatching(*m_addressBook, name);
    }
    reloadData();
}

void ContactSearchList::reloadData() {
    qDeleteAll(m_cells);
    m_cells.clear();
    const int width = viewport()->width() > 0 ? viewport()->width() : 320;
    for (int row = 0; row < m_contactList.size(); ++row) {
        auto* cell = new ContactSearchCell(m_contactList.at(row), row == 0, m_rows);
        cell->setParentController(m_parentController);
        cell->setGeometry(0, row * ContactSearchCell::kRowHeight, width,
                          ContactSearchCell::kRowHeight);
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
        m_cells.append(cell);
    }
    // The scroll range follows this size because automatic resizing is off: 3 matches give 132
    // pixels, none gives 0.
    m_rows->resize(width, int(m_contactList.size()) * ContactSearchCell::kRowHeight);
}
