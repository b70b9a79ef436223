#pragma once

#include <QObject>
#include <QPointer>

#include "platform/ActionSheetDelegate.h"
#include "screens/blocks/accountpicker/AccountSwitchHost.h"

class AccountPicker;

// The change of the sending account in the composer and the conversation: the picker in the
// overlay, the question when the text is too long for the new service, the forced switch for a
// special number, and the maximum that follows the account also when routing changes it.
class AccountSwitch : public QObject, public ActionSheetDelegate {
    Q_OBJECT
public:
    explicit AccountSwitch(AccountSwitchHost* host, QObject* parent = nullptr);

    // The account row was touched.
    void showAccounts();
    void showAccountPicker();
    // The "Select" item, or a touch on the overlay. Ignored while a send runs.
    void hideAccountPicker();
    void updateAccount(const AccountPtr& account);
    // A special number of service 1: the receiving account, without a question and without a
    // cut; the current account stays when there is no receiving account.
    void forceUpdateAccount(const AccountPtr& receivingAccount);
    void responseToChangeAccountQuestion(int index);
    // The account row was reloaded: when routing has moved the message to another service,
    // the maximum and the counter follow (the text is not cut).
    void accountMayHaveChanged();
    // Sets the maximum from the message's account (when the screen loads).
    void takeMaxLengthFromMessage();

    AccountPicker* accountPicker();
    bool accountPickerOn() const { return m_accountPickerOn; }
    int currentMaxLength() const { return m_currentMaxLength; }

    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;

    static constexpr double kFadeSeconds = 0.75;

private:
    void applyAccount(const AccountPtr& account);
    void setMaxLength(int maxLength);

    AccountSwitchHost* m_host;
    QPointer<AccountPicker> m_accountPicker;
    QPointer<ActionSheetHandle> m_question;
    bool m_accountPickerOn = false;
    int m_currentMaxLength = 0;
};
