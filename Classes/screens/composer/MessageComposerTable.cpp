/*
 * Fills the composer's two-row table: the contacts in row 0 and the account in row 1. Both cells
 * are made on first use and then kept, so reloads show the same objects with their state. Changes
 * to the message, the rotation or the special-number status go to the cells first, and most then
 * end in reloadTable(), which keeps the keyboard where it was. What concerns the whole screen goes
 * up to the owner.
 */
#include "screens/composer/MessageComposerTable.h"

#include <QApplication>
#include <QLabel>

#include "screens/blocks/accountpicker/AccountLabels.h"
#include "screens/composer/AccountSelectionCell.h"
#include "screens/composer/ContactCell.h"

MessageComposerTable::MessageComposerTable(QObject* parent) : QObject(parent) {
    m_tableView = new TableView(TableView::StylePlain);
    m_tableView->setObjectName("MessageComposerTable");
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

MessageComposerTable::~MessageComposerTable() {
    // The rows are the table's own; the table goes with this controller.
    delete m_tableView;
}

void MessageComposerTable::setParentContainer(ComposerTableOwner* container) {
    m_parentContainer = container;
}

// Only cells that already exist are told; one made later takes m_msg when it is created.
void MessageComposerTable::setMsg(const MessagePtr& message) {
    m_msg = message;
    if (m_cc) {
        m_cc->setMessage(message);
    }
    if (m_asc) {
        m_asc->setMsg(message);
    }
    reloadTable();
}

ContactCell* MessageComposerTable::contactsCell() {
    if (!m_cc) {
        m_cc = new ContactCell("Cell");
        m_cc->setParentTable(this);
        m_cc->setParentController(m_parentContainer.get());
        m_cc->setMessage(m_msg);
    }
    return m_cc;
}

AccountSelectionCell* MessageComposerTable::accountCell() {
    if (!m_asc) {
        m_asc = new AccountSelectionCell("Cell");
        m_asc->setMsg(m_msg);
        m_asc->setParentResponder(m_parentContainer.get());
        m_asc->setParentTable(this);
    }
    return m_asc;
}

// The contacts row sets its own height, so asking for it creates that cell if need be.
qreal MessageComposerTable::heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    if (path.row == 0) {
        return contactsCell()->cellHeight();
    }
    return path.row == 1 ? AccountSelectionCell::kHeight : 25;
}

TableViewCell* MessageComposerTable::cellForRowAtIndexPath(TableView* tableView,
                                                           const IndexPath& path) {
    if (path.row == 0) {
        return contactsCell();
    }
    if (path.row != 1) {
        return nullptr;
    }
    AccountSelectionCell* cell = accountCell();
    const AccountPtr account = m_msg ? m_msg->account() : AccountPtr();
    cell->accountNameLbl()->setText(account ? AccountLabels::rowName(*account) : QString(""));
    // This runs while the table builds its rows; a reloadTable() called from there during a reload
    // returns at once.
    if (ComposerTableOwner* owner = parentContainer()) {
        // Routing may have moved the message to another service since the last time.
        owner->accountRowReloaded();
    }
    return cell;
}

void MessageComposerTable::reloadTable() {
    if (m_reloadingTable) {
        return;
    }
    m_reloadingTable = true;
    ++m_reloadCount;
    // The rows are hidden and shown again: the input holding the keyboard keeps it.
    QPointer<QWidget> focused = QApplication::focusWidget();
    // Hiding the rows moves the focus for a moment. The contacts cell must not take that for the
    // user leaving it, so the flag is lifted only after the focus is back.
    if (m_cc) {
        m_cc->setIgnoringFocusChanges(true);
    }
    if (m_tableView) {
        m_tableView->reloadData();
    }
    if (focused && focused->isVisible()) {
        focused->setFocus();
    }
    if (m_cc) {
        m_cc->setIgnoringFocusChanges(false);
    }
    m_reloadingTable = false;
}

void MessageComposerTable::resetTable() {
    contactsCell()->resetCell();
    reloadTable();
}

// Unlike setMsg(), this creates both cells if needed and has the contacts cell start on a new
// message.
void MessageComposerTable::newMessage(const MessagePtr& message) {
    m_msg = message;
    contactsCell()->newMessage(message);
    accountCell()->setMsg(message);
    reloadTable();
}

// The contacts cell is turned and laid out before the reload, because the reload may ask for its
// height.
void MessageComposerTable::toPortrait() {
    accountCell()->toPortrait();
    contactsCell()->toPortrait();
    contactsCell()->layoutSubviews();
    reloadTable();
}

void MessageComposerTable::toLandscape() {
    accountCell()->toLandscape();
    contactsCell()->toLandscape();
    contactsCell()->layoutSubviews();
    reloadTable();
}

void MessageComposerTable::updateSpecialNumberStatus(int status) {
    accountCell()->updateSpecialNumberStatus(status);
    contactsCell()->updateSpecialNumberStatus(status);
}

void MessageComposerTable::updateCounterValue() {
    if (ComposerTableOwner* owner = parentContainer()) {
        owner->updateCounterValue();
    }
}

// Only the contacts row is asked; focus elsewhere on the screen does not count.
bool MessageComposerTable::hasFirstResponder() {
    return contactsCell()->hasFirstResponder();
}
