#pragma once

#include <QPointer>

#include "model/MirvoContact.h"
#include "platform/ui/ViewController.h"
#include "screens/contacts/ContactListCell.h"
#include "screens/contacts/PeoplePickerDelegate.h"
#include "screens/main/TabPane.h"

class ContactList;
class PeoplePicker;
class SegmentedControl;

// The contacts tab of the main screen: the contacts known to use the service, the whole
// address book, or the address book for inviting, switched by a segmented control at the
// bottom. A pick opens the composer addressed to the contact, or the invite-friends screen.
class ContactListManager : public ViewController,
                           public TabPane,
                           public ContactListActionDelegate,
                           public PeoplePickerDelegate {
    Q_OBJECT
public:
    static constexpr int kSegmentMembers = 0;
    static constexpr int kSegmentAll = 1;
    static constexpr int kSegmentInvite = 2;

    explicit ContactListManager(const QString& nibName = QStringLiteral("ContactList"),
                                QObject* parent = nullptr);
    ~ContactListManager() override;

    // TabPane
    void refreshMirvoList() override;
    void selectNavigationBar() override;
    void refreshTitle() override;

    void segmentChanged(int segment);
    void actionPerformed(ContactListCell* cell) override;
    void showMessageComposerWithContact(const MirvoContactPtr& contact, bool mirvo);
    void showInviteComposerWithContact(const MirvoContactPtr& contact);
    ContactList* contactDetails();
    void detailsTableDisappeared();

    // PeoplePickerDelegate
    bool shouldContinueAfterSelectingPerson(PeoplePicker* picker,
                                            const AddressBook::Person& person) override;
    void peoplePickerDidCancel(PeoplePicker* picker) override {}
    void peopleListWillAppear(PeoplePicker* picker) override;

    ContactList* mirvoList() const { return m_mirvoList; }
    PeoplePicker* contactList() const { return m_contactList; }
    QWidget* contentView();
    SegmentedControl* bottomBar();

    void viewDidAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != 2;
    }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    NavigationController* mainNavigation() const;
    // No push of an earlier pick is running and the tab is on top.
    bool takesPicks() const;
    void setMainBarHidden(bool hidden);
    void pickedForSegment(const MirvoContactPtr& contact);
    void layoutParts();

    ContactList* m_mirvoList;
    PeoplePicker* m_contactList;
    QWidget* m_contentView = nullptr;
    QPointer<ContactList> m_detailsList;
    SegmentedControl* m_bottomBar = nullptr;
};
