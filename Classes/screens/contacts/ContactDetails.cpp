/*
 * Shows one person's numbers as rows and handles the way back to the people. Each row is built
 * from the contact at its index and then marked by asking whether that contact is already chosen.
 * Leaving runs in a fixed order: the screen pops itself, the owner restores its default view, and
 * the active flag drops.
 */
#include "screens/contacts/ContactDetails.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/contacts/UsedContactCell.h"

MIRVO_REGISTER_SCREEN("ContactDetails", ContactDetails)

ContactDetails::ContactDetails(const QString& nibName, QObject* parent)
    : PickListController(nibName, parent) {}

void ContactDetails::viewDidLoad() {
    auto* back = new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, navigationItem());
    connect(back, &BarButtonItem::triggered, this, [this]() { backToAllContacts(); });
    navigationItem()->setLeftBarButtonItem(back);
}

void ContactDetails::backToAllContacts() {
    // Pops only while this screen is on top; otherwise the pop would take away some other screen.
    if (NavigationController* stack = navigationController();
        stack != nullptr && stack->topViewController() == this) {
        stack->popViewControllerAnimated(true);
    }
    if (ContactPickerOwner* owner = parentManager()) {
        owner->restoreDefaultView();
    }
    m_active = false;
}

TableViewCell* ContactDetails::cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    const ContactPtr contact = cList().value(path.row);
    // The number is part of the identifier, so a cell is reused only for a row with the same
    // number.
    const QString identifier =
        QStringLiteral("Cell_%1").arg(contact ? contact->formattedPhoneNumber() : QString());
    auto* cell =
        qobject_cast<UsedContactCell*>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (cell == nullptr) {
        cell = new UsedContactCell(identifier);
        cell->setParentList(this);
        cell->setUseSwitches(m_useSwitches);
        cell->setShowName(false);
        if (contact) {
            contact->getProviderInfo();
            cell->setContact(contact);
        }
    } else if (contact) {
        cell->setContact(contact);
    }
    // Set on every pass, because a reused cell may still show an earlier choice.
    cell->setChecked(contact && containsContact(contact));
    return cell;
}
