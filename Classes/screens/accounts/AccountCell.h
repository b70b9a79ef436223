#pragma once

#include <QPointer>

#include "model/Account.h"
#include "platform/ui/TableViewCell.h"

class AccountList;
class Label;

// A row of the operator account list: the account's name and a details button that opens it.
class AccountCell : public TableViewCell {
    Q_OBJECT
public:
    AccountCell(const QString& reuseIdentifier, const AccountPtr& account, AccountList* parentList,
                QWidget* parent = nullptr);

    AccountPtr account() const { return m_account; }
    void setAccount(const AccountPtr& account);
    AccountList* parentList() const { return m_parentList; }
    Label* nameLbl() const { return m_nameLbl; }

    void showDetails();
    // Makes the row's account the default one (nothing offers it to the user).
    void checkAction();

    void layoutSubviews() override;

private:
    AccountPtr m_account;
    QPointer<AccountList> m_parentList;
    Label* m_nameLbl = nullptr;
};
