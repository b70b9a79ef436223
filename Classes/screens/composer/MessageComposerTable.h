#pragma once

#include <QObject>
#include <QPointer>

#include "model/Message.h"
#include "platform/DelegateRef.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "screens/composer/AccountSelectionCell.h"
#include "screens/composer/ComposerTableOwner.h"
#include "screens/composer/ContactCell.h"

// The composer's two-row table: the "To:" row, as high as its recipients need, and the account
// row. A reload lays the rows out again and names the message's account; a reload asked for
// while one runs is skipped.
class MessageComposerTable : public QObject, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit MessageComposerTable(QObject* parent = nullptr);
    ~MessageComposerTable() override;

    TableView* tableView() const { return m_tableView; }

    void setParentContainer(ComposerTableOwner* container);
    ComposerTableOwner* parentContainer() const { return m_parentContainer.get(); }
    void setMsg(const MessagePtr& message);
    MessagePtr msg() const { return m_msg; }

    ContactCell* contactsCell();
    AccountSelectionCell* accountCell();

    int numberOfSectionsInTableView(TableView* tableView) override { return 1; }
    int numberOfRowsInSection(TableView* tableView, int section) override { return 2; }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    // Selecting a row does nothing.
    bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override {
        return false;
    }

    void reloadTable();
    void setReloadingTable(bool reloading) { m_reloadingTable = reloading; }
    bool reloadingTable() const { return m_reloadingTable; }
    void resetTable();
    void newMessage(const MessagePtr& message);
    void toPortrait();
    void toLandscape();
    void updateSpecialNumberStatus(int status);
    void updateCounterValue();
    bool hasFirstResponder();
    // Sent by both rows; the table does nothing with it.
    void requestFocus(QWidget* cell) {}
    void deleteMessageText() {}

    // How many reloads ran (a reload asked for during one is not counted).
    int reloadCount() const { return m_reloadCount; }

private:
    MessagePtr m_msg;
    DelegateRef<ComposerTableOwner> m_parentContainer;
    QPointer<ContactCell> m_cc;
    QPointer<AccountSelectionCell> m_asc;
    QPointer<TableView> m_tableView;
    bool m_reloadingTable = false;
    int m_reloadCount = 0;
};
