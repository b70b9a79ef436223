// The invite-friends screen's address book: the modal people picker and a person's numbers
// with switches.
#include <QPushButton>

#include "managers/AlertManager.h"
#include "platform/ui/TextField.h"
#include "screens/contacts/ContactDetails.h"
#include "screens/contacts/InviteFriendsController.h"
#include "screens/contacts/PeoplePicker.h"
#include "screens/contacts/PersonNumbers.h"

ContactDetails* InviteFriendsController::contactDetails() {
    if (!m_contactDetails) {
        m_contactDetails = new ContactDetails;
        m_contactDetails->setParentManager(this);
        // Kept for the next person: leaving the picker's stack does not delete it.
        m_contactDetails->beginWork();
    }
    return m_contactDetails;
}

void InviteFriendsController::buttonTouched(QObject* sender) {
    if (sender == m_addContactBtn) {
        showAddressBook();
    }
}

void InviteFriendsController::showAddressBook() {
    // The address book covers the screen: the name field gives its keyboard up first.
    if (m_nameField->hasFocus()) {
        m_nameField->resignFirstResponder();
    }
    m_addressBook->presentOver(this);
}

void InviteFriendsController::peoplePickerDidCancel(PeoplePicker* picker) {
    picker->dismiss();
}

void InviteFriendsController::backToMessageComposer() {
    m_addressBook->dismiss();
}

bool InviteFriendsController::shouldContinueAfterSelectingPerson(
    PeoplePicker* picker, const AddressBook::Person& person) {
    picker->clearSelection();
    if (person.phones.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("NoPhoneNumber"), nullptr);
        return false;
    }
    QList<ContactPtr> contacts;
    for (const std::shared_ptr<Contact>& contact : PersonNumbers::contacts(person)) {
        contacts.append(contact);
    }
    ContactDetails* details = contactDetails();
    details->setUseSwitches(true);
    details->setActive(true);
    details->setCList(contacts);
    details->setTitle(PersonNumbers::name(person));
    details->reloadData();
    m_addressBook->pushViewController(details, true);
    return false;
}
