/*
 * Shows an account's complete name beside a disclosure arrow, or an empty label for a null
 * account.
 */
#include "screens/accounts/AccountSignatureCell.h"

#include <QLabel>

AccountSignatureCell::AccountSignatureCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent) {
    setAccessoryType(AccessoryDisclosureIndicator);
    // Keeps markup in a name literal: "<b>A</b>" appears with its brackets, not in bold.
    textLabel()->setTextFormat(Qt::PlainText);
}

void AccountSignatureCell::setAccount(const AccountPtr& account) {
    m_account = account;
    textLabel()->setText(account ? account->completeName() : QString());
}
