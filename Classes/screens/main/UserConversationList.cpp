/*
 * Keeps the main screen's table in step with a window of conversations and with the cells that
 * show them. The window decides which rows exist and in what order, and m_cellList maps a
 * formatted number to the cell now showing it. Changes go to the cell and the window first; the
 * table follows on reloadData, or at the next appearance when m_listUpdated is set. Rows are read
 * from the store through the window's source, which is installed at the first appearance.
 */
#include "screens/main/UserConversationList.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Timers.h"
#include "screens/main/UserConversationCell.h"

namespace {
// Leaves 5 pixels under the cell's lowest labels, which end at 25 + 30 = 55.
constexpr int kRowHeight = 60;
}

UserConversationList::UserConversationList(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

UserConversationList::~UserConversationList() {
    // Cells the table never showed have no parent yet.
    for (const QPointer<UserConversationCell>& cell : std::as_const(m_cellList)) {
        // A cell with a parent is deleted by that parent, so deleting it here as well would be
        // wrong. The guarded pointers are null for cells already destroyed.
        if (cell != nullptr && cell->parent() == nullptr) {
            delete cell;
        }
    }
}

// The formatted number is the identity of a conversation, so two contact objects with the same
// number share one entry. cellFor builds the same key by hand and must change together with this.
QString UserConversationList::cellKey(const ContactPtr& contact) {
    return QStringLiteral("UserCell_%1").arg(contact->formattedPhoneNumber());
}

void UserConversationList::loadView() {
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("conversationTable");
    table->setRowHeight(kRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
}

TableView* UserConversationList::tableView() {
    return static_cast<TableView*>(view());
}

void UserConversationList::viewDidLoad() {
    m_listUpdated = true;
}

bool UserConversationList::isEditing() const {
    // Asking for the table would create the view, so an unloaded list simply answers that it is
    // not editing.
    return isViewLoaded() && const_cast<UserConversationList*>(this)->tableView()->isEditing();
}

void UserConversationList::setEditing(bool editing, bool animated) {
    tableView()->setEditing(editing, animated);
}

void UserConversationList::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // The source must be in place before the reload, as both the footer and the row count are
    // taken from the window. The flag is cleared last, so a later appearance without changes keeps
    // the table as it is.
    if (m_listUpdated) {
        fillList();
        reloadData();
        m_listUpdated = false;
    }
}

void UserConversationList::fillList() {
    if (!m_filled) {
        // Only the conversations the shown rows need are read; more as the user asks.
        auto cursor = std::make_shared<MessageManager::ConversationCursor>();
        // The lambda shares ownership of the cursor, which thus outlives this method and carries
        // its state from one batch to the next. Setting the source again would start over with a
        // new cursor, hence m_filled.
        m_window.setSource([cursor](int count) {
            QList<ContactPtr> contacts;
            for (const MirvoContactPtr& contact : MessageManager::contactList(count, *cursor)) {
                contacts.append(contact);
            }
            return contacts;
        });
        m_filled = true;
    }
}

// Runs after each change of the window that may use up or bring conversations. A footer that is
// still needed is kept, and a dropped one also turns m_moreSMSBtn null.
void UserConversationList::updateFooter() {
    TableView* table = tableView();
    if (!m_window.hasMore()) {
        table->setTableFooterView(nullptr);
        return;
    }
    if (table->tableFooterView() != nullptr) {
        return;
    }
    // The table deletes a footer it lets go, so one is made each time it is needed.
    auto* footer = new QWidget;
    footer->setObjectName("moreSMSView");
    footer->setFixedHeight(50);
    footer->resize(table->width(), 50);
    auto* layout = new QVBoxLayout(footer);
    layout->setContentsMargins(10, 6, 10, 6);
    m_moreSMSBtn = new QPushButton(qtTrId("PrevConversationsBtn"), footer);
    m_moreSMSBtn->setObjectName("moreSMSBtn");
    layout->addWidget(m_moreSMSBtn);
    connect(m_moreSMSBtn, &QPushButton::clicked, this, [this]() { showMoreConversations(); });
    table->setTableFooterView(footer);
}

void UserConversationList::reloadData() {
    updateFooter();
    tableView()->reloadData();
}

void UserConversationList::setLoading(bool loading) {
    if (m_setLoading) {
        m_setLoading(loading);
    }
}

UserConversationCell* UserConversationList::cellFor(const QString& formattedNumber) const {
    return m_cellList.value(QStringLiteral("UserCell_%1").arg(formattedNumber));
}

void UserConversationList::reloadCells() {
    reloadData();
    setLoading(false);
}

// The window grows at once, but the table is reloaded by the timer. Returning to the event loop in
// between lets the spinner be drawn before the reload keeps the thread busy.
void UserConversationList::showMoreConversations() {
    m_window.showMore();
    setLoading(true);
    Timers::singleShot(kShowMoreDelayMs, this, [this]() { reloadCells(); });
}

// Finds the conversation's contact, updates its cell if one is on screen, then moves it to the
// front of the window. The table itself is not reloaded here: the caller does that, as after a
// download, or the next appearance does through m_listUpdated. Without a contact nothing changes.
void UserConversationList::updateConversationCell(const MessagePtr& message, int type) {
    if (message == nullptr) {
        return;
    }
    const ContactPtr contact =
        type == MessageTypeReceived
            ? message->sender()
            : (message->receivers().isEmpty() ? nullptr : message->receivers().first());
    if (contact == nullptr) {
        return;
    }
    m_listUpdated = true;
    if (!m_filled) {
        // The list is read from the store when it first shows, this message included.
        return;
    }
    if (UserConversationCell* cell = m_cellList.value(cellKey(contact))) {
        // The row is named after its newest message that has a name, as when the list is read.
        const QString name = contact->screenName();
        if (!name.isEmpty() && cell->user() && cell->user()->screenName() != name) {
            cell->user()->setScreenName(name);
            cell->updateTitle();
        }
        cell->incMsgNo();
        cell->updateLastMessage(message);
        // A read message leaves the dot alone, since older ones may still be unread.
        if (!message->read()) {
            cell->setUnread();
        }
    } else if (m_window.indexOf(contact->formattedPhoneNumber()) < 0 &&
               contact->screenName().isEmpty()) {
        contact->setScreenName(
            ContactManager::contactNameInAddressBookWithNumber(contact->formattedPhoneNumber()));
    }
    // A listed conversation moves to the front wherever it stood; only a new one is added. One
    // not read yet is new when the store has no other message of it.
    const QString number = contact->formattedPhoneNumber();
    // A message with an id is allowed one counted message, itself: a count of 1 means a new
    // conversation, while 2 means an older one the window has not reached. With id 0, a count of 1
    // already means an older one.
    if (m_window.indexOf(number) < 0 && !m_window.isComplete() &&
        MessageManager::messageCountForUser(number) > (message->msgId() != 0 ? 1 : 0)) {
        m_window.bringToFront(MessageManager::conversationContact(number), true);
        return;
    }
    m_window.bringToFront(contact);
}

void UserConversationList::forgetCell(const ContactPtr& contact) {
    // The table keeps the widget for another row; it is only no longer this conversation's.
    m_cellList.remove(cellKey(contact));
}

void UserConversationList::deleteMessageForContact(const ContactPtr& contact) {
    if (contact == nullptr) {
        return;
    }
    UserConversationCell* cell = m_cellList.value(cellKey(contact));
    if (cell == nullptr) {
        // Off the screen: the row is read again when it comes in; only an emptied
        // conversation leaves the list.
        if (MessageManager::messageCountForUser(contact->formattedPhoneNumber()) == 0 &&
            m_window.removeConversation(contact->formattedPhoneNumber())) {
            m_listUpdated = true;
        }
        return;
    }
    // On screen, the cell's own count decides whether the conversation is empty. The window loses
    // the row now, and the flag makes the table reload at the next appearance.
    cell->deleteMessage();
    if (cell->hasEmptyConversation()) {
        m_listUpdated = true;
        forgetCell(contact);
        m_window.removeConversation(contact->formattedPhoneNumber());
    }
}

void UserConversationList::removeAllUserMessages(const ContactPtr& contact) {
    MessageManager::deleteMessagesForUser(contact);
}

int UserConversationList::numberOfRowsInSection(TableView*, int) {
    return m_window.shownCount();
}

TableViewCell* UserConversationList::cellForRowAtIndexPath(TableView* tableView,
                                                           const IndexPath& path) {
    const QList<ContactPtr> shown = m_window.shownContacts();
    if (path.row < 0 || path.row >= shown.size()) {
        return nullptr;
    }
    const ContactPtr& contact = shown.at(path.row);
    auto* cell = static_cast<UserConversationCell*>(
        tableView->dequeueReusableCellWithIdentifier(kReuseIdentifier));
    if (cell == nullptr) {
        cell = new UserConversationCell(kReuseIdentifier);
        cell->setParentList(this);
    } else if (cell->user() != nullptr && m_cellList.value(cellKey(cell->user())) == cell) {
        m_cellList.remove(cellKey(cell->user()));
    }
    // Set for each row, as the navigation controller may reach the list after a cell was made.
    cell->setController(m_controller);
    cell->setUser(contact);
    // Read from the store each time the row comes in, so a reused cell shows its row's state.
    cell->initLayout();
    m_cellList.insert(cellKey(contact), cell);
    return cell;
}

bool UserConversationList::canEditRowAtIndexPath(TableView*, const IndexPath&) {
    return true;
}

void UserConversationList::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle,
                                              const IndexPath& path) {
    // The window gives up its row before the table is told, because the table takes its row count
    // from the window. The stored messages are deleted last, using the contact held here.
    const ContactPtr contact = m_window.removeShownRow(path.row);
    if (contact == nullptr) {
        return;
    }
    forgetCell(contact);
    updateFooter();
    tableView->deleteRowsAtIndexPaths({path});
    removeAllUserMessages(contact);
}

void UserConversationList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    const QList<ContactPtr> shown = m_window.shownContacts();
    if (path.row >= 0 && path.row < shown.size()) {
        if (UserConversationCell* cell = m_cellList.value(cellKey(shown.at(path.row)))) {
            cell->onClick();
        }
    }
    // The highlight is cleared even when no cell was found to open.
    tableView->deselectRowAtIndexPath(path, true);
}
