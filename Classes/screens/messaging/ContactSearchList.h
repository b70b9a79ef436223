#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <memory>

#include "model/MirvoContact.h"
#include "platform/AddressBook.h"

class ContactCell;
class ContactSearchCell;

// The type-ahead list under the "To:" row: one row per phone number of the address-book
// people whose name matches the typed text.
class ContactSearchList : public QScrollArea {
    Q_OBJECT
public:
    explicit ContactSearchList(QWidget* parent = nullptr);

    void setParentController(ContactCell* controller) { m_parentController = controller; }
    // Searches the address book (opened on the first search and kept) and shows the rows.
    void searchContactWithName(const QString& name);
    bool isEmpty() const { return m_contactList.isEmpty(); }
    const QList<MirvoContactPtr>& contactList() const { return m_contactList; }
    const QList<ContactSearchCell*>& cells() const { return m_cells; }

private:
    void reloadData();

    QList<MirvoContactPtr> m_contactList;
    std::shared_ptr<AddressBook> m_addressBook;
    QPointer<ContactCell> m_parentController;
    QWidget* m_rows;
    QList<ContactSearchCell*> m_cells;
};
