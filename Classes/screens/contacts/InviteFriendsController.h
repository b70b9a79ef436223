/*
 * Declares a screen controller that is its own delegate for the picker, the request and the text
 * inputs, so their callbacks meet in one set of members. Picks enter through addContact and
 * removeContact and change m_contactList. sendInvites copies that list to m_sent, and
 * inviteSuccess, inviteError or messageError ends the request. A refusal that yields a report
 * keeps its rows in m_lastReport, which retrySend reads together with m_sent to find whom to ask
 * again.
 */
#pragma once

#include <QList>
#include <QPointer>

#include <memory>

#include "managers/InviteDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/blocks/recipients/RecipientFieldOwner.h"
#include "screens/contacts/ContactPickerOwner.h"
#include "screens/contacts/InviteeList.h"
#include "screens/contacts/PeoplePickerDelegate.h"
#include "screens/sending/ReportRow.h"
#include "screens/sending/ReportTableController.h"

class ActivityIndicator;
class ContactDetails;
class ContactListContainer;
class Label;
class PeoplePicker;
class QPushButton;
class ScrollView;
class TextField;
class TextView;

// Inviting friends to the service by SMS: the invitees as balloons, picked in the address
// book (a person's numbers with switches) or handed over by the contacts tab, the inviter's
// name, a preview of the invitation, and the per-invitee report of a refusal.
class InviteFriendsController : public ViewController,
                                public RecipientFieldOwner,
                                public ContactPickerOwner,
                                public InviteDelegate,
                                public PeoplePickerDelegate,
                                public TextFieldDelegate,
                                public TextViewDelegate {
    Q_OBJECT
public:
    // The name field asks before it applies an edit, so reading its text at once would give the
    // old name; the preview waits this long for the edit to land.
    static constexpr int kPreviewDelayMs = 100;

    explicit InviteFriendsController(const QString& nibName = QStringLiteral("InviteFriends"),
                                     QObject* parent = nullptr);
    ~InviteFriendsController() override;

    // RecipientFieldOwner and ContactPickerOwner
    void requestFocus() override {}
    // Resets the hidden text and puts the cursor behind it before taking the focus, so the next
    // backspace has its one character to delete.
    void useHiddenTf() override;
    void addContact(const ContactPtr& contact) override;
    void removeContact(const ContactPtr& contact) override;
    bool containsContact(const ContactPtr& contact) override;
    void restoreDefaultView() override {}
    void backToMessageComposer() override;

    // InviteDelegate
    void inviteSuccess(const Response& response) override;
    void inviteError(const Response& response) override;
    void messageError(int code) override;

    // PeoplePickerDelegate
    bool shouldContinueAfterSelectingPerson(PeoplePicker* picker,
                                            const AddressBook::Person& person) override;
    void peoplePickerDidCancel(PeoplePicker* picker) override;

    // The name field and the hidden view
    bool shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                       const QString& replacement) override;
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;
    // Refuses each edit, so typed text does not enter the hidden view. A change of length 1 is
    // taken as the backspace; the text is then put back for the next one.
    bool shouldChangeTextInRange(TextView* textView, const TextRange& range,
                                 const QString& text) override;

    void showAddressBook();
    // The screen's buttons: the add button opens the address book.
    void buttonTouched(QObject* sender);
    void sendInvites();
    // Fills the name into a copy of the template, so m_rawText keeps its %NAME% mark for the next
    // edit.
    void updateMsgText();
    void updateContactList();
    // The length is the bottom edge of the last balloon; values under 40 count as 40.
    void refreshView(int length);
    void setTitleLoading(bool loading);
    // Focuses the name field only when there are invitees, since otherwise the next step is to
    // pick some.
    void autoFirstResponder();
    void showReportView(const QList<ReportRow>& report);
    // Sends again to the invitees the report gave as failed; those added while the request ran
    // stay in the list.
    void retrySend();
    // Created on first use and then reused for each person, so its list and title must be set
    // before it is pushed.
    ContactDetails* contactDetails();

    const InviteeList& contactList() const { return m_contactList; }
    bool isSending() const { return m_sending; }
    // The invitees of the request that runs or ran last, as they were sent.
    const QList<ContactPtr>& sentInvitees() const { return m_sent; }
    QString rawText() const { return m_rawText; }
    // Takes ownership and destroys the scheduler held before. It must not be null, as the name
    // field's edits use it unchecked.
    void setScheduler(std::unique_ptr<StepScheduler> scheduler) {
        m_scheduler = std::move(scheduler);
    }

    ScrollView* scrollView();
    ContactListContainer* contactView();
    QPushButton* addContactBtn();
    TextField* nameField();
    TextView* hiddenTf();
    Label* msgTitle();
    Label* msgText();
    QWidget* line();
    QWidget* line2();
    QWidget* contentView();
    // Exists from construction on, so unlike the widgets it does not need the view loaded.
    PeoplePicker* addressBook() const { return m_addressBook; }
    ReportTableController* reportView() const { return m_report; }
    int keyboardShrink() const { return m_keyboardShrink; }

    void viewDidAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != 2;
    }
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void layoutScrollView();
    // Takes the invitees apart from m_contactList, so that a retry can send to the failed ones
    // alone.
    void sendInvitesTo(const QList<ContactPtr>& invitees);
    int balloonsBottom() const;

    InviteeList m_contactList;
    // Replaced by the next request that passes the checks, so whatever needs the old invitees must
    // read them before that.
    QList<ContactPtr> m_sent;
    QList<ReportRow> m_lastReport;
    ContactListContainer* m_contactView = nullptr;
    QPushButton* m_addContactBtn = nullptr;
    PeoplePicker* m_addressBook;
    QPointer<ContactDetails> m_contactDetails;
    TextView* m_hiddenTf = nullptr;
    TextField* m_nameField = nullptr;
    Label* m_msgTitle = nullptr;
    Label* m_msgText = nullptr;
    QString m_rawText;
    QWidget* m_line = nullptr;
    QWidget* m_line2 = nullptr;
    QWidget* m_contentView = nullptr;
    ActivityIndicator* m_loading = nullptr;
    ScrollView* m_scroll = nullptr;
    // Turns null by itself when the report screen is destroyed, so retrySend can test it.
    QPointer<ReportTableController> m_report;
    std::unique_ptr<StepScheduler> m_scheduler;
    // Height taken from the scroll view; 0 outside editing, which rotation reads as no keyboard to
    // measure again.
    int m_keyboardShrink = 0;
    // Set once the request is accepted and cleared first in each of its three outcomes.
    bool m_sending = false;
};
