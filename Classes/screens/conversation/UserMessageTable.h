#pragma once

#include <QList>
#include <QPointer>

#include <optional>

#include "model/Message.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageInfo.h"

class TableView;

// A conversation as a table, one 150-high row per message of an in-memory list. No screen opens
// it: the balloon column is the conversation's view. Its edit operations do nothing.
class UserMessageTable : public ViewController,
                         public TableViewDataSource,
                         public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 150;

    explicit UserMessageTable(const QString& nibName = QString(), QObject* parent = nullptr);

    void setMsgList(const QList<MessagePtr>& list) { m_msgList = list; }
    const QList<MessagePtr>& msgList() const { return m_msgList; }
    void setParentController(UserConversation* parent) { m_parentController = parent; }
    TableView* tableView();

    // The row's layout, worked out on first use and kept.
    const UserMessageInfo& msgInfoForIndexPath(const IndexPath& path);
    int layoutsMade() const { return m_layoutsMade; }

    void showDeleteButtons() {}
    void hideDeleteButtons() {}
    void deleteSelectedMessages() {}
    MessagePtr selectedMessage() const { return nullptr; }
    void scrollToLast() {}

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView*, const IndexPath&) override {}

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QList<MessagePtr> m_msgList;
    QList<std::optional<UserMessageInfo>> m_msgInfo;
    QPointer<UserConversation> m_parentController;
    TableView* m_tableView = nullptr;
    int m_layoutsMade = 0;
};
