/*
 * Drives a change of the sending account, from opening the picker to the new limit on the text.
 * Closing the picker hands its selected account to updateAccount, which keeps the current account,
 * applies the new one or asks first; the answer comes back through clickedButtonAtIndex. The
 * picker is kept between uses, so its selection can be read again when the answer arrives.
 * Message, text and display are reached through the host, which must be set.
 */
#include "screens/blocks/accountpicker/AccountSwitch.h"

#include <QWidget>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "model/MessageType.h"
#include "platform/ActionSheetHandle.h"
#include "screens/blocks/accountpicker/AccountPicker.h"
#include "screens/blocks/accountpicker/AccountSwitchRules.h"

AccountSwitch::AccountSwitch(AccountSwitchHost* host, QObject* parent)
    : QObject(parent), m_host(host) {}

AccountPicker* AccountSwitch::accountPicker() {
    if (!m_accountPicker) {
        m_accountPicker = new AccountPicker("AccountManager", this);
        // The message goes in before the view is asked for, since the picker preselects its row by
        // the message's account.
        m_accountPicker->setMsg(m_host->msg());
        QWidget* view = m_accountPicker->view();
        view->setAttribute(Qt::WA_TranslucentBackground);
        view->setAutoFillBackground(false);
        if (m_host->isLandscape()) {
            m_accountPicker->toLandscape();
        }
    }
    return m_accountPicker;
}

void AccountSwitch::showAccounts() {
    m_host->dismissKeyboard();
    showAccountPicker();
}

void AccountSwitch::showAccountPicker() {
    m_accountPickerOn = true;
    if (AccountManager::accountCount() == 0) {
        // Nothing is shown, so the picker is not on either.
        m_accountPickerOn = false;
        AlertManager::showWarningAlertWithText(qtTrId("MustConfigureAccount"), nullptr);
        return;
    }
    m_host->setSelectItemShown(true);
    m_host->showInOverlay(accountPicker()->view(), kFadeSeconds);
}

void AccountSwitch::hideAccountPicker() {
    if (m_host->isSending()) {
        return;
    }
    m_accountPickerOn = false;
    updateAccount(accountPicker()->selectedAccount());
    // A new account has set the maximum and the counter already.
    m_host->hideOverlay(kFadeSeconds);
    // Comes after updateAccount, so the table is reloaded with the message's account already
    // changed.
    m_host->reloadTable();
    m_host->autoFirstResponder();
}

void AccountSwitch::updateAccount(const AccountPtr& account) {
    const MessagePtr message = m_host->msg();
    const AccountPtr current = message ? message->account() : AccountPtr();
    switch (AccountSwitchRules::choose(current, account, int(m_host->messageText().size()))) {
        case AccountSwitchRules::Choice::SameAccount:
            m_host->autoFirstResponder();
            break;
        case AccountSwitchRules::Choice::AskTooLong:
            // The message keeps its old account until the answer arrives. The sheet is remembered
            // so that the answer can be matched to it.
            m_question = AlertManager::showQuestionAlertWithText(
                qtTrId("MessageTooLongForNewAccount"), qtTrId("DoNotChange"), QString(),
                qtTrId("Change"), m_host->questionView(), this);
            break;
        case AccountSwitchRules::Choice::Apply:
            applyAccount(account);
            m_host->autoFirstResponder();
            break;
    }
    // Reached for all three choices, also while the question is still open.
    m_host->setSelectItemShown(false);
}

// Moves the message to the account, marks it edited, passes on the new limit and drops a picture
// the account cannot carry. The text is left alone; shortening it is up to the caller. A null
// message or account changes nothing.
void AccountSwitch::applyAccount(const AccountPtr& account) {
    const MessagePtr message = m_host->msg();
    if (!message || !account) {
        return;
    }
    message->editAccount(account, LCRStatusFixed);
    m_host->setEdited(true);
    setMaxLength(AccountSwitchRules::maxLength(account));
    if (!AccountSwitchRules::keepsPicture(account)) {
        m_host->removePicture();
    }
}

void AccountSwitch::responseToChangeAccountQuestion(int index) {
    // Only index 0 goes on with the change; any other answer leaves account, text and limit as
    // they were.
    if (index != 0) {
        return;
    }
    const AccountPtr account = accountPicker()->selectedAccount();
    if (!account) {
        return;
    }
    applyAccount(account);
    m_host->reloadTable();
    // applyAccount has just put the new account's limit into m_currentMaxLength, so the cut must
    // come after it.
    m_host->setMessageText(
        AccountSwitchRules::cutForAccount(m_host->messageText(), m_currentMaxLength));
    m_host->autoFirstResponder();
}

void AccountSwitch::clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) {
    if (actionSheet == m_question) {
        // Cleared before the answer is handled, so a repeated call for the same sheet no longer
        // matches.
        m_question = nullptr;
        responseToChangeAccountQuestion(buttonIndex);
    }
}

void AccountSwitch::forceUpdateAccount(const AccountPtr& receivingAccount) {
    const MessagePtr message = m_host->msg();
    if (!message || !receivingAccount) {
        return;
    }
    // Null was ruled out above, so this is the receiving account. It is applied even if the
    // message already has it, which still marks the message edited.
    applyAccount(AccountSwitchRules::forcedAccount(message->account(), receivingAccount));
}

// Changes this object's limit and the host's together; accountMayHaveChanged compares against the
// copy kept here.
void AccountSwitch::setMaxLength(int maxLength) {
    m_currentMaxLength = maxLength;
    m_host->setCurrentMaxLength(maxLength);
}

void AccountSwitch::takeMaxLengthFromMessage() {
    const MessagePtr message = m_host->msg();
    setMaxLength(AccountSwitchRules::maxLength(message ? message->account() : AccountPtr()));
}

void AccountSwitch::accountMayHaveChanged() {
    const MessagePtr message = m_host->msg();
    const int maxLength =
        AccountSwitchRules::maxLength(message ? message->account() : AccountPtr());
    // The host is told only of a real difference. Without an account the computed maximum is 0,
    // and the last limit stays instead.
    if (message && message->account() && maxLength != m_currentMaxLength) {
        setMaxLength(maxLength);
    }
}
