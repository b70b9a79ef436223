#pragma once

#include <QList>

#include "model/Account.h"
#include "platform/ui/ViewController.h"

class QListWidget;

// A one-column list of the operator services; a row chosen is the account's service at once.
class ServicePicker : public ViewController {
    Q_OBJECT
public:
    explicit ServicePicker(const QString& nibName = QStringLiteral("ServicePicker"),
                           QObject* parent = nullptr);

    AccountPtr account() const { return m_account; }
    void setAccount(const AccountPtr& account);
    // The operator services, read on first use and kept for the picker's life.
    const QList<ServicePtr>& serviceList();
    QListWidget* servicePicker() const { return m_servicePicker; }

    int numberOfRows();
    QString titleForRow(int row);
    void didSelectRow(int row);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void selectAccountService();

    QListWidget* m_servicePicker = nullptr;
    AccountPtr m_account;
    QList<ServicePtr> m_sList;
    bool m_listRead = false;
};
