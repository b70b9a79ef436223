#pragma once

#include "model/Account.h"
#include "platform/ui/TableViewCell.h"

// A row of the signature list: the account's name, opening its signature.
class AccountSignatureCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AccountSignatureCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    AccountPtr account() const { return m_account; }
    void setAccount(const AccountPtr& account);

private:
    AccountPtr m_account;
};
