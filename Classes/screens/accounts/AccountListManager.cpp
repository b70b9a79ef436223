/*
 * Shows the account tab as one editor table and turns row taps and deletions into editors or
 * changes in the account store. buildEditorTable reads three lists and derives tagged rows from
 * them; the table later reports only a tag, which the rows translate back to a kind and an index
 * into one of those lists. The lists and rows are therefore a matched set, replaced together on
 * load, on appearance and after a deletion. Editors are pushed on the parent's navigation stack,
 * as this controller is embedded in the parent.
 */
#include "screens/accounts/AccountListManager.h"

#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "model/Account.h"
#include "model/SocialService.h"
#include "model/User.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/accounts/AccountEditor.h"
#include "screens/accounts/AccountSignature.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/social/SocialServiceEditor.h"

MIRVO_REGISTER_SCREEN("AccountList", AccountListManager)

AccountListManager::AccountListManager(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent), m_editorTable(new MirvoEditorTable(this)) {}

void AccountListManager::loadView() {
    auto* root = new QWidget;
    root->setObjectName("accountList");
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editorTable->view());
    setView(root);
}

void AccountListManager::viewDidLoad() {
    setTitle(qtTrId("Account"));
    buildEditorTable();
    m_editorTable->setSelectionDelegate(this);
}

void AccountListManager::buildEditorTable() {
    m_socialList = AccountManager::socialServiceList();
    m_editableAccountList = AccountManager::editableAccountList();
    m_accountList = AccountManager::accountList();
    // The rows store positions in the three lists read above, so none of the lists may change
    // without building the rows again. The old rows and their tag table are destroyed here.
    m_rows.emplace(User::getInstance()->username(), m_socialList, m_editableAccountList,
                   m_accountList);
    m_editorTable->setEditableCellList(m_rows->editableCellList());
    // The table gets the deletable tags and the sections from the same set of rows, so a tag it
    // reports can be resolved by target.
    m_editorTable->setSections(m_rows->sections());
}

// Takes over the screen: it ends up on the navigation stack or is deleted here, so a caller must
// finish setting it up beforehand and not touch it afterwards.
void AccountListManager::push(ViewController* screen, bool backButton) {
    ViewController* parent = parentController();
    NavigationController* navigation = parent ? parent->navigationController() : nullptr;
    // A null screen is accepted, since the result of the screen factory may be passed straight in;
    // deleting null does nothing.
    if (screen == nullptr || navigation == nullptr) {
        delete screen;
        return;
    }
    if (backButton) {
        // The back item is set on the parent's navigation item, not on the pushed screen's, and
        // before the push.
        parent->navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    }
    navigation->pushViewController(screen, true);
}

void AccountListManager::cellSelected(int cellTag) {
    // Without rows, or with a tag they don't know, the target is the default one of kind None, so
    // the tap only clears the selection.
    const AccountPaneRows::Target target =
        m_rows ? m_rows->target(cellTag) : AccountPaneRows::Target{};
    switch (target.kind) {
        case AccountPaneRows::Credentials:
            push(ScreenFactory::create("LoginView"), false);
            break;
        case AccountPaneRows::Social:
            if (auto* editor = qobject_cast<SocialServiceEditor*>(
                    ScreenFactory::create("SocialServiceEditor"))) {
                // The index is used without a range check because it was made from this same list.
                // The second social row has tag 302 and index 1, so it opens m_socialList[1].
                editor->setService(m_socialList[target.index]);
                push(editor, true);
            }
            break;
        case AccountPaneRows::AddAccount:
            // As the account list's "New": without an operator service there is nothing to
            // make an account of.
            if (AccountManager::editableServiceList().isEmpty()) {
                AlertManager::showWarningAlertWithText(qtTrId("UpdateServicesFirst"), nullptr);
                break;
            }
            if (auto* editor =
                    qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"))) {
                editor->setTitle(qtTrId("NewServiceAccount"));
                // A new account starts as an empty object that belongs to no list here; it is
                // listed only once a later rebuild finds it in the store.
                editor->setAccount(std::make_shared<Account>());
                push(editor, true);
            }
            break;
        case AccountPaneRows::OperatorAccount:
            if (auto* editor =
                    qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"))) {
                editor->setTitle(qtTrId("EditServiceAccount"));
                editor->setAccount(m_editableAccountList[target.index]);
                push(editor, true);
            }
            break;
        case AccountPaneRows::Signature:
            if (auto* editor =
                    qobject_cast<AccountSignature*>(ScreenFactory::create("AccountSignature"))) {
                // Signature rows index the full account list, while operator rows index the
                // editable one, so the same index can mean different accounts in the two.
                editor->setAccount(m_accountList[target.index]);
                push(editor, false);
            }
            break;
        case AccountPaneRows::None:
            break;
    }
    // Placed after the switch so that it also runs when a warning was shown or no editor could be
    // made, and the row does not stay highlighted.
    m_editorTable->deselectCellWithTag(cellTag, true);
}

void AccountListManager::accountDeleted(int cellTag) {
    const AccountPaneRows::Target target =
        m_rows ? m_rows->target(cellTag) : AccountPaneRows::Target{};
    // Only operator account rows may be deleted. Tag 401 gives index 0 of the editable list, while
    // the credentials tag 201 stops here.
    if (target.kind != AccountPaneRows::OperatorAccount) {
        return;
    }
    // The account's password leaves the credential store with it. The rows are read again
    // from the store, so an account it keeps stays listed.
    if (AccountManager::deleteAccount(m_editableAccountList[target.index]->aId()) < 0) {
        AlertManager::showWarningAlertWithText(qtTrId("AccountNotDeleted"), nullptr);
    }
    // Runs after a failed deletion as well. Earlier tags may now stand for other accounts: with
    // 401 deleted, the account that had 402 can take 401.
    buildEditorTable();
}

void AccountListManager::viewDidAppear(bool) {
    if (isViewLoaded()) {
        buildEditorTable();
    }
}

void AccountListManager::didRotateFromInterfaceOrientation(int) {
    if (isViewLoaded()) {
        // Rotation only lays out the existing rows again. The store is not read, so the current
        // tags and indexes stay valid.
        m_editorTable->reloadData();
    }
}

bool AccountListManager::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
