#pragma once

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/DelegateRef.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TextViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/recipients/RecipientFieldOwner.h"
#include "screens/composer/ComposerTableOwner.h"
#include "screens/composer/ContactSearchList.h"

class ContactListContainer;
class MessageComposerTable;

// The composer's "To:" row: the message's recipients as balloons, a field in which a number or
// the start of a name is typed, the type-ahead list under the row, and the contact picker. It
// changes the message's receivers itself and refuses further recipients while a special number
// with a service id is one of them.
class ContactCell : public TableViewCell,
                    public RecipientFieldOwner,
                    public TextFieldDelegate,
                    public TextViewDelegate {
    Q_OBJECT
public:
    explicit ContactCell(const QString& reuseIdentifier = QString("Cell"),
                         QWidget* parent = nullptr);
    ~ContactCell() override;

    void setParentTable(MessageComposerTable* table);
    void setParentController(ComposerTableOwner* controller) { m_parentController = controller; }
    ComposerTableOwner* parentController() const { return m_parentController.get(); }
    // Takes the message, its special-number status, and rebuilds the balloons.
    void setMessage(const MessagePtr& message);
    MessagePtr message() const { return m_msg; }
    void newMessage(const MessagePtr& message);
    void resetCell();

    int cellHeight();
    bool hasFirstResponder() const;
    void showPhoneNumberKeyboard();
    void dismissTextField();
    void updateSpecialNumberStatus(int status) { m_specialNumberStatus = status; }
    int specialNumberStatus() const { return m_specialNumberStatus; }
    void toPortrait() { layoutSubviews(); }
    void toLandscape() { layoutSubviews(); }
    void layoutSubviews() override;
    // Selection shows nothing on this row.
    void setSelected(bool selected, bool animated) {}

    // Adds one recipient (also the picker's way in): refused while a special number is one,
    // and for a number already there.
    void addContact(const ContactPtr& contact);
    void updateContactList();
    void lostFocus();
    void giveFocusToTextArea();
    void addContactFromSearch(const MirvoContactPtr& contact);
    void addContactFromTextField();
    void checkForNumberOnTextField();
    void searchInContacts(const QString& text);
    void showContacts();
    void setFocusedCell(bool focused);

    // RecipientFieldOwner
    void requestFocus() override;
    void useHiddenTf() override;
    void removeContact(const ContactPtr& contact) override;
    void enlargeCell() override;

    // TextFieldDelegate (the number field)
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                       const QString& replacement) override;
    bool textFieldShouldReturn(TextField* field) override;
    // TextViewDelegate (the hidden view)
    void textViewDidBeginEditing(TextView* textView) override;
    void textViewDidEndEditing(TextView* textView) override;
    bool shouldChangeTextInRange(TextView* textView, const TextRange& range,
                                 const QString& text) override;

    TextField* phoneNumberTf() const { return m_phoneNumberTf; }
    TextView* hiddenTf() const { return m_hiddenTf; }
    ContactListContainer* contactsView() const { return m_contactsView; }
    QToolButton* contactsBtn() const { return m_contactsBtn; }
    // The type-ahead list while it is on screen, else null.
    ContactSearchList* visibleSearchList() const;
    ViewController* contactPicker() const { return m_ccm; }
    // While the table lays its rows out again, the inputs keep the keyboard: the focus moves
    // then are no editing.
    void setIgnoringFocusChanges(bool ignoring) { m_ignoringFocusChanges = ignoring; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void removeSearchList();
    void resetHiddenText();
    void reloadParentTable();
    bool hasRecipients() const;

    MessagePtr m_msg;
    TextField* m_phoneNumberTf;
    TextView* m_hiddenTf;
    QPointer<QWidget> m_activeTf;
    ContactListContainer* m_contactsView;
    QToolButton* m_contactsBtn;
    MessageComposerTable* parentTable() const;
    MessageComposerTable* m_parentTable = nullptr;
    QPointer<QObject> m_parentTableGuard;
    DelegateRef<ComposerTableOwner> m_parentController;
    QPointer<ViewController> m_ccm;
    bool m_ccmPushed = false;
    QPointer<ContactSearchList> m_csl;
    bool m_focused = true;
    int m_specialNumberStatus = 0;
    bool m_ignoringFocusChanges = false;
};
