#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/DelegateRef.h"
#include "screens/messaging/ComposerTableOwner.h"
#include "screens/messaging/RecipientFieldOwner.h"

class ContactListContainer;
class ContactSearchList;
class MessageComposerTable;
class ViewController;

// The composer's "To:" row: the message's recipients as balloons, a field in which a number or
// the start of a name is typed, the type-ahead list under the row, and the contact picker. It
// changes the message's receivers itself and refuses further recipients while a special number
// with a service id is one of them.
class ContactCell : public QWidget, public RecipientFieldOwner {
    Q_OBJECT
public:
    explicit ContactCell(QWidget* parent = nullptr);
    ~ContactCell() override;

    void setParentTable(MessageComposerTable* table) { m_parentTable = table; }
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
    void layoutSubviews();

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

    QLineEdit* phoneNumberTf() const { return m_phoneNumberTf; }
    QLineEdit* hiddenTf() const { return m_hiddenTf; }
    ContactListContainer* contactsView() const { return m_contactsView; }
    QToolButton* contactsBtn() const { return m_contactsBtn; }
    // The type-ahead list while it is on screen, else null.
    ContactSearchList* visibleSearchList() const;
    ViewController* contactPicker() const { return m_ccm; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void textFieldChanged(const QString& text);
    void textFieldDidBeginEditing();
    void textFieldDidEndEditing();
    void textFieldShouldReturn();
    void hiddenTextChanged(const QString& text);
    void removeSearchList();
    void reloadParentTable();
    bool hasRecipients() const;

    MessagePtr m_msg;
    QLineEdit* m_phoneNumberTf;
    QLineEdit* m_hiddenTf;
    QPointer<QWidget> m_activeTf;
    ContactListContainer* m_contactsView;
    QToolButton* m_contactsBtn;
    QPointer<MessageComposerTable> m_parentTable;
    DelegateRef<ComposerTableOwner> m_parentController;
    QPointer<ViewController> m_ccm;
    QPointer<ContactSearchList> m_csl;
    bool m_focused = true;
    int m_specialNumberStatus = 0;
};
