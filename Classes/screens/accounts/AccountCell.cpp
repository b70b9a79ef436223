/*
 * Shows an account's name in a table row and passes a tap on the details button to the owning
 * list, which opens the editor. The row can be given another account later through setAccount, so
 * nothing but the label's text depends on the account it was built with.
 */
#include "screens/accounts/AccountCell.h"

#include "managers/AccountManager.h"
#include "platform/ui/Label.h"
#include "screens/accounts/AccountList.h"

AccountCell::AccountCell(const QString& reuseIdentifier, const AccountPtr& account,
                         AccountList* parentList, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent), m_parentList(parentList) {
    m_nameLbl = new Label(contentView());
    m_nameLbl->setObjectName("nameLbl");
    m_nameLbl->setAutoFillBackground(false);
    m_nameLbl->setStyleSheet("QLabel { background: transparent; color: black; }");
    QFont font = m_nameLbl->font();
    font.setBold(true);
    font.setPixelSize(18);
    m_nameLbl->setFont(font);
    setAccessoryType(AccessoryDetailDisclosureButton);
    connect(this, &TableViewCell::accessoryTapped, this, &AccountCell::showDetails);
    setAccount(account);
}

void AccountCell::setAccount(const AccountPtr& account) {
    m_account = account;
    m_nameLbl->setText(m_account ? m_account->completeName() : QString());
}

void AccountCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    if (m_nameLbl == nullptr) {
        return;
    }
    m_nameLbl->setGeometry(contentView()->rect().x() + 20, 8, 235, 30);
    // Read again at each layout, so a name changed in the shared account object shows without a
    // call to setAccount.
    m_nameLbl->setText(m_account ? m_account->completeName() : QString());
}

void AccountCell::showDetails() {
    // The list is held by a QPointer: once it is destroyed this reads null and the tap does
    // nothing.
    if (m_parentList && m_account) {
        m_parentList->editAccount(m_account);
    }
}

void AccountCell::checkAction() {
    if (!m_account) {
        return;
    }
    AccountManager::setDefaultAccount(m_account->aId());
    if (m_parentList) {
        m_parentList->reloadList();
    }
}
