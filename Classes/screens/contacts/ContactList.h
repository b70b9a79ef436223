/*
 * Declares a list screen that holds its contacts and serves them to its own table. The owner sets
 * the contacts and the delegate, then calls reloadData() to make the rows follow. Picks leave
 * through the delegate, so the list needs no knowledge of what a pick leads to.
 */
#pragma once

#include <QList>

#include "model/MirvoContact.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

class ContactListActionDelegate;
class ContactListCell;
class TableView;

// A list of contacts of the contacts tab (the service users, or one person's numbers); its
// rows report a pick to the parent delegate.
class ContactList : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit ContactList(QObject* parent = nullptr);

    const QList<MirvoContactPtr>& contactList() const { return m_contactList; }
    // Only stores the list; the rows change after reloadData().
    void setContactList(const QList<MirvoContactPtr>& contacts) { m_contactList = contacts; }
    void setParentDelegate(ContactListActionDelegate* delegate) { m_parentDelegate = delegate; }
    ContactListActionDelegate* parentDelegate() const { return m_parentDelegate; }
    TableView* tableView();
    void reloadData();
    ContactListCell* cellAt(int row);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView*, const IndexPath&) override { return false; }
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    // The cells report the pick.
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != 2;
    }

protected:
    void loadView() override;

private:
    QList<MirvoContactPtr> m_contactList;
    // Not owned: the delegate must outlive the list or be reset, as the cells receive this raw
    // pointer too.
    ContactListActionDelegate* m_parentDelegate = nullptr;
    // Null until loadView() has run, so go through tableView().
    TableView* m_table = nullptr;
};
