/*
 * Declares the screen that sits between a composer row and three sources of contacts. It plays two
 * roles at once: as owner of the pick lists it is told to add, remove or look up a contact, and as
 * delegate of the people picker it hears which person was tapped. Both roles work on the same
 * state, the current message, the composer cell behind it and the hash of chosen contacts. Since
 * updateMessage belongs to each opening, the message and the chosen numbers must not be taken as
 * fixed for the life of the object.
 */
#pragma once

#include <QHash>
#include <QPointer>

#include "model/Message.h"
#include "platform/ui/ViewController.h"
#include "screens/contacts/ContactPickerOwner.h"
#include "screens/contacts/PeoplePickerDelegate.h"

class BarButtonItem;
class ContactCell;
class ContactDetails;
class PeoplePicker;
class SegmentedControl;
class UsedContactManager;

// The composer's contact picker: the five most used contacts, the five most recent ones, or
// the address book (where it opens), switched by a three-segment control. A pick goes to the
// composer's "To:" row and the picker goes back to the composer.
class ComposerContactManager : public ViewController,
                               public ContactPickerOwner,
                               public PeoplePickerDelegate {
    Q_OBJECT
public:
    static constexpr int kSegmentMostUsed = 0;
    static constexpr int kSegmentRecent = 1;
    static constexpr int kSegmentAddressBook = 2;

    explicit ComposerContactManager(const QString& nibName = QStringLiteral("ContactManager"),
                                    QObject* parent = nullptr);
    ~ComposerContactManager() override;

    void setParentCell(ContactCell* cell);
    // Null when no cell is set or the cell has been destroyed, so test it before use.
    ContactCell* parentCell() const { return m_parentCell; }
    // At each opening: the message, and the numbers it already goes to.
    void updateMessage(const MessagePtr& message);
    MessagePtr message() const { return m_message; }
    ContactDetails* contactDetails();
    void changeList(int segment);
    void reloadAllTables();
    void updateContactList();
    void setContactDetailsView();
    void toPortrait();
    void toLandscape();

    UsedContactManager* mostUsedList() const { return m_mostUsedList; }
    UsedContactManager* recentList() const { return m_recentList; }
    PeoplePicker* allContacts() const { return m_allContacts; }
    SegmentedControl* listSegment();
    // Hands out the live hash, not a copy: take a copy before a loop that may add or remove
    // contacts.
    const QHash<QString, ContactPtr>& selfContactList() const { return m_selfContactList; }

    // ContactPickerOwner
    void addContact(const ContactPtr& contact) override;
    void removeContact(const ContactPtr& contact) override;
    bool containsContact(const ContactPtr& contact) override;
    void restoreDefaultView() override;
    void backToMessageComposer() override;

    // PeoplePickerDelegate
    bool shouldContinueAfterSelectingPerson(PeoplePicker* picker,
                                            const AddressBook::Person& person) override;

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // Refuses orientation 2 and accepts every other value.
    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != 2;
    }
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void layoutLists();

    // These three pointers and m_backBtn have no default value, so the constructor must set them
    // before anything reads them.
    UsedContactManager* m_mostUsedList;
    UsedContactManager* m_recentList;
    PeoplePicker* m_allContacts;
    QPointer<ContactDetails> m_contactDetails;
    // One entry per key: inserting a key again replaces its contact rather than adding a second
    // one.
    QHash<QString, ContactPtr> m_selfContactList;
    MessagePtr m_message;
    SegmentedControl* m_listSegment = nullptr;
    BarButtonItem* m_backBtn;
    QPointer<ContactCell> m_parentCell;
};
