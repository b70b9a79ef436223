#pragma once

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/contacts/InviteeList.h"

class TableView;

// A table of invitees, each deletable with the platform's delete control. Nothing in the
// program opens it; it is kept for a screen that lists invitees apart from their balloons.
class InviteFriendsTable : public ViewController,
                           public TableViewDataSource,
                           public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 55;
    static constexpr int kNameTag = 101;
    static constexpr int kNumberTag = 102;

    explicit InviteFriendsTable(QObject* parent = nullptr);

    void addContactToList(const ContactPtr& contact);
    void setContactList(const InviteeList& contacts);
    const InviteeList& contactList() const { return m_contactList; }
    TableView* tableView();

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                            const IndexPath& path) override;
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override {
        return kRowHeight;
    }
    bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override {
        return false;
    }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    InviteeList m_contactList;
    TableView* m_table = nullptr;
};
