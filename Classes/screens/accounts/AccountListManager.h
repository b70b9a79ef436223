#pragma once

#include <QList>

#include <memory>
#include <optional>

#include "platform/ui/ViewController.h"
#include "screens/accounts/AccountPaneRows.h"
#include "screens/blocks/editor/EditorSelectionDelegate.h"
#include "screens/main/TabPane.h"

class Account;
class MirvoEditorTable;
class SocialService;

// The main screen's account tab: the service credentials, the social networks, the
// operator-site accounts (with a row to add one, and swipe-to-delete) and the signatures. Each
// row opens its editor on the main screen's navigation stack; the content is built afresh
// whenever the tab is shown.
class AccountListManager : public ViewController, public EditorSelectionDelegate, public TabPane {
    Q_OBJECT
public:
    explicit AccountListManager(const QString& nibName = QStringLiteral("AccountList"),
                                QObject* parent = nullptr);

    MirvoEditorTable* editorTable() const { return m_editorTable; }
    const AccountPaneRows& rows() const { return *m_rows; }

    void buildEditorTable();
    void cellSelected(int cellTag) override;
    void accountDeleted(int cellTag) override;

    void viewDidAppear(bool animated) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void push(ViewController* screen, bool backButton);

    MirvoEditorTable* m_editorTable = nullptr;
    QList<std::shared_ptr<SocialService>> m_socialList;
    QList<std::shared_ptr<Account>> m_editableAccountList;
    QList<std::shared_ptr<Account>> m_accountList;
    std::optional<AccountPaneRows> m_rows;
};
