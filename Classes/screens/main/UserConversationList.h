#pragma once

#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>

#include "model/ContactLike.h"
#include "model/Message.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/main/ConversationWindow.h"

class QWidget;
class UserConversationCell;
class TableView;
class TableViewCell;

// The main screen's conversations, newest first, 20 at a time with a button for 20 more. It
// keeps itself current as messages are sent, received and deleted. One row per formatted
// number; a cell stays with its conversation until the conversation is deleted.
class UserConversationList : public ViewController,
                             public TableViewDataSource,
                             public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kShowMoreDelayMs = 100;

    explicit UserConversationList(const QString& nibName = QString(), QObject* parent = nullptr);
    ~UserConversationList() override;

    // A message just sent (type 2, its first receiver's conversation) or received (type 1, its
    // sender's): the conversation moves to the front, or comes in as a new one.
    void updateConversationCell(const MessagePtr& message, int type);
    // A message of the contact was deleted in the conversation screen.
    void deleteMessageForContact(const ContactPtr& contact);
    void removeAllUserMessages(const ContactPtr& contact);
    void reloadCells();
    // The footer's button: 20 more after a moment, with the main screen's spinner meanwhile.
    void showMoreConversations();

    void setController(NavigationController* controller) { m_controller = controller; }
    NavigationController* controller() const { return m_controller; }
    // How the list turns its own main screen's title spinner on and off.
    void setLoadingHandler(std::function<void(bool)> handler) { m_setLoading = std::move(handler); }
    bool listUpdated() const { return m_listUpdated; }
    void setListUpdated(bool updated) { m_listUpdated = updated; }

    const ConversationWindow& conversations() const { return m_window; }
    QList<ContactPtr> userList() const { return m_window.shownContacts(); }
    bool hasMoreSMS() const { return m_window.hasMore(); }
    // The footer's button while more conversations exist, else null.
    QPushButton* moreSMSBtn() const { return m_moreSMSBtn; }
    // The cell showing a conversation's row on screen, or null: the table has cells only for
    // the rows on screen, and reuses them for the rows that come in.
    UserConversationCell* cellFor(const QString& formattedNumber) const;

    TableView* tableView();
    bool isEditing() const;
    void setEditing(bool editing, bool animated);
    // The table shows the rows again.
    void reloadData();

    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                            const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    static QString cellKey(const ContactPtr& contact);
    static constexpr char kReuseIdentifier[] = "UserCell";
    void fillList();
    void updateFooter();
    void setLoading(bool loading);
    void forgetCell(const ContactPtr& contact);

    ConversationWindow m_window;
    bool m_filled = false;
    QHash<QString, QPointer<UserConversationCell>> m_cellList;
    QPointer<QPushButton> m_moreSMSBtn;
    QPointer<NavigationController> m_controller;
    std::function<void(bool)> m_setLoading;
    bool m_listUpdated = true;
};
