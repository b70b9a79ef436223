#pragma once

#include <QList>
#include <QStringList>

#include "model/Message.h"
#include "platform/ui/ViewController.h"

class QListWidget;

// The spinning list of every stored account, the message's account preselected. The screen
// that shows it reads selectedAccount() when it closes.
class AccountPicker : public ViewController {
    Q_OBJECT
public:
    explicit AccountPicker(const QString& nibName = QString("AccountManager"),
                           QObject* parent = nullptr);

    void setMsg(const MessagePtr& message) { m_msg = message; }
    MessagePtr msg() const { return m_msg; }
    // The accounts, read from the store on first use (and again while there are none).
    const QList<AccountPtr>& accountList();
    // The account of the row last selected; null without accounts.
    AccountPtr selectedAccount();
    int selectedIndex() const { return m_selectedIndex; }

    // The picker view's data source and delegate.
    int numberOfComponents() const { return 1; }
    int numberOfRows();
    QString titleForRow(int row);
    void didSelectRow(int row);

    void toPortrait() {}
    void toLandscape() {}

    QListWidget* pickerView() const { return m_pickerView; }
    static constexpr int kPickerHeight = 216;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    MessagePtr m_msg;
    QList<AccountPtr> m_aList;
    QStringList m_nameList;
    int m_selectedIndex = 0;
    QListWidget* m_pickerView = nullptr;
};
