/*
 * Lists the editable accounts and opens an editor for a new or an existing one. The table draws
 * from m_accountList, a snapshot fetched from AccountManager when the view loads and again each
 * time the screen appears, so changes made in the editor show on return. A deletion goes to the
 * manager first and reaches the snapshot and the table only if it succeeded. Both ways into the
 * editor end in pushEditor, which settles who owns the new screen.
 */
#include "screens/accounts/AccountList.h"

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "model/ServiceId.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/accounts/AccountCell.h"
#include "screens/accounts/AccountEditor.h"

namespace {
constexpr int kSlideRight = 1;
}

AccountList::AccountList(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void AccountList::loadView() {
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("accountList");
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
    m_accountList = AccountManager::editableAccountList();
}

TableView* AccountList::tableView() {
    // The cast holds because loadView sets a TableView as the view.
    return static_cast<TableView*>(view());
}

NavigationController* AccountList::controller() const {
    // A controller set on the list wins over the one the list itself sits in.
    return m_controller ? m_controller.data() : navigationController();
}

void AccountList::viewWillAppear(bool) {
    reloadList();
}

void AccountList::reloadList() {
    // The snapshot must be renewed before the reload, as row count and cells are read from it.
    m_accountList = AccountManager::editableAccountList();
    tableView()->reloadData();
}

int AccountList::numberOfRowsInSection(TableView*, int) {
    return int(m_accountList.size());
}

TableViewCell* AccountList::cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    // value() gives a null account for a row out of range, where at() would not allow it; the
    // identifier is then "Account_0".
    const AccountPtr account = m_accountList.value(path.row);
    // The account's id is part of the identifier, so account 7 only gets back a cell made as
    // "Account_7".
    const QString identifier = QString("Account_%1").arg(account ? account->aId() : 0);
    auto* cell =
        qobject_cast<AccountCell*>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (cell == nullptr) {
        cell = new AccountCell(identifier, account, this);
    } else {
        // Even for the same id the renewed snapshot may hold another object, so the cell is given
        // the current one.
        cell->setAccount(account);
    }
    return cell;
}

bool AccountList::canEditRowAtIndexPath(TableView*, const IndexPath& path) {
    const AccountPtr account = m_accountList.value(path.row);
    return account && account->service()->sId() >= ServiceIdFirstEditable;
}

void AccountList::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                     const IndexPath& path) {
    // The check also proves that the row exists, which the at() and removeAt() calls below rely
    // on.
    if (style != TableViewCellEditingStyleDelete || !canEditRowAtIndexPath(tableView, path)) {
        return;
    }
    // The store removes the account's password from the credential store too. An account it
    // keeps keeps its row.
    if (AccountManager::deleteAccount(m_accountList.at(path.row)->aId()) < 0) {
        AlertManager::showWarningAlertWithText(qtTrId("AccountNotDeleted"), nullptr);
        tableView->reloadData();
        return;
    }
    // The snapshot shrinks before the table is told, so that the row count it asks for already
    // fits the deletion.
    m_accountList.removeAt(path.row);
    tableView->deleteRowsAtIndexPaths({path}, kSlideRight);
    tableView->reloadData();
}

void AccountList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    tableView->deselectRowAtIndexPath(path, true);
    // A touch on the row opens it, as its details button does.
    if (const AccountPtr account = m_accountList.value(path.row)) {
        editAccount(account);
    }
}

void AccountList::newAccountEditor() {
    // Checked before an editor is made, since a new account needs a service to start with.
    if (AccountManager::editableServiceList().isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("UpdateServicesFirst"), nullptr);
        return;
    }
    auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
    if (editor == nullptr) {
        return;
    }
    editor->setTitle(qtTrId("NewServiceAccount"));
    editor->setAccount(std::make_shared<Account>());
    pushEditor(editor);
}

void AccountList::editAccount(const AccountPtr& account) {
    auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
    if (editor == nullptr) {
        return;
    }
    editor->setTitle(qtTrId("EditServiceAccount"));
    // The editor works on this very object, not a copy: typed values are in it even before the
    // account is stored.
    editor->setAccount(account);
    pushEditor(editor);
}

void AccountList::pushEditor(ViewController* editor) {
    if (NavigationController* navigation = controller()) {
        navigation->pushViewController(editor, true);
    } else {
        // With no navigation controller to take the editor, it would be left without an owner.
        delete editor;
    }
}

bool AccountList::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
