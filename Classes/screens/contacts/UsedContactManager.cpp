/*
 * Fills the pick list from the contact store according to the kind and builds a tap-mode row for
 * each contact. The kind must be set before loadData, which replaces the stored list; with any
 * other kind the list becomes empty.
 */
#include "screens/contacts/UsedContactManager.h"

#include "managers/ContactManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "screens/contacts/UsedContactCell.h"

UsedContactManager::UsedContactManager(QObject* parent) : PickListController(QString(), parent) {}

void UsedContactManager::loadData() {
    QList<MirvoContactPtr> found;
    if (m_type == kMostUsed) {
        found = ContactManager::mostUsedContacts();
    } else if (m_type == kRecent) {
        found = ContactManager::mostRecentContacts();
    }
    QList<ContactPtr> contacts;
    for (const MirvoContactPtr& contact : found) {
        contacts.append(contact);
    }
    setCList(contacts);
    // reloadData would load the view as a side effect, so an unloaded one is left alone.
    if (isViewLoaded()) {
        reloadData();
    }
}

void UsedContactManager::backToAllContacts() {
    // The picker's embedded lists are on no stack of their own.
    if (NavigationController* stack = navigationController();
        stack != nullptr && stack->topViewController() == this) {
        stack->popViewControllerAnimated(true);
    }
    // The owner is told whether or not a screen was popped.
    if (ContactPickerOwner* owner = parentManager()) {
        owner->restoreDefaultView();
    }
}

TableViewCell* UsedContactManager::cellForRowAtIndexPath(TableView*, const IndexPath& path) {
    // A row outside the list yields a null contact, and the cell stays blank.
    const ContactPtr contact = cList().value(path.row);
    auto* cell = new UsedContactCell(QStringLiteral("Cell"));
    cell->setParentList(this);
    if (contact) {
        // Asked first, since the cell picks its operator icon by the contact's providerID.
        contact->getProviderInfo();
        cell->setContact(contact);
        cell->setChecked(containsContact(contact));
    }
    return cell;
}
