#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

#include "model/MirvoContact.h"
#include "platform/AddressBook.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

class ContactCell;

// The type-ahead list under the "To:" row: a plain table with one row per phone number of the
// address-book people whose name matches the typed text. A touch on a row adds its contact.
class ContactSearchList : public QObject, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit ContactSearchList(QObject* parent = nullptr);
    ~ContactSearchList() override;

    TableView* tableView() const { return m_tableView; }
    void setParentController(ContactCell* controller);
    // Searches the address book (opened on the first search and kept) and shows the rows.
    void searchContactWithName(const QString& name);
    bool isEmpty() const { return m_contactList.isEmpty(); }
    const QList<MirvoContactPtr>& contactList() const { return m_contactList; }

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    // Near the end of the rows shown, the next page of rows is added.
    void scrollViewDidScroll(ScrollView* scrollView) override;

    // Rows are shown a page at a time: a keystroke that matches thousands of numbers lays out
    // only the first page, and scrolling brings the rest.
    static constexpr int kRowsPerPage = 40;
    int shownRows() const { return m_shownRows; }

private:
    QList<MirvoContactPtr> m_contactList;
    std::shared_ptr<AddressBook> m_addressBook;
    ContactCell* m_parentController = nullptr;
    int m_shownRows = 0;
    QPointer<TableView> m_tableView;
};
