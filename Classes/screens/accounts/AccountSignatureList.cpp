/*
 * Lists the accounts in a plain table that serves as the controller's whole view. The accounts are
 * read when the view loads, and both the row count and the cells come from that list. A tap looks
 * up the account by row number, gives it to a new signature page and pushes that page.
 */
#include "screens/accounts/AccountSignatureList.h"

#include "managers/AccountManager.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/accounts/AccountSignature.h"
#include "screens/accounts/AccountSignatureCell.h"

MIRVO_REGISTER_SCREEN("AccountSignatureList", AccountSignatureList)

AccountSignatureList::AccountSignatureList(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("SMSSignatureTitle"));
}

void AccountSignatureList::loadView() {
    // Read before the table gets its data source, so the first request for rows already finds the
    // accounts.
    m_accountList = AccountManager::accountList();
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("accountSignatureList");
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
    table->reloadData();
}

TableView* AccountSignatureList::tableView() {
    // The cast is valid because loadView sets a TableView as the view.
    return static_cast<TableView*>(view());
}

int AccountSignatureList::numberOfRowsInSection(TableView*, int) {
    return int(m_accountList.size());
}

TableViewCell* AccountSignatureList::cellForRowAtIndexPath(TableView* tableView,
                                                           const IndexPath& path) {
    auto* cell =
        qobject_cast<AccountSignatureCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (cell == nullptr) {
        cell = new AccountSignatureCell("Cell");
    }
    // Set on reused cells too, as they still hold the account of an earlier row. A row outside the
    // list gives a null account and an empty label.
    cell->setAccount(m_accountList.value(path.row));
    return cell;
}

bool AccountSignatureList::canEditRowAtIndexPath(TableView*, const IndexPath&) {
    return false;
}

void AccountSignatureList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    // Done before the checks, so the highlight goes away even when no page can be opened.
    tableView->deselectRowAtIndexPath(path, true);
    const AccountPtr account = m_accountList.value(path.row);
    NavigationController* navigation = navigationController();
    if (!account || navigation == nullptr) {
        return;
    }
    if (auto* page = qobject_cast<AccountSignature*>(ScreenFactory::create("AccountSignature"))) {
        // The account must be set before the page loads its view, or the page would fall back to
        // the default account.
        page->setAccount(account);
        navigation->pushViewController(page, true);
    }
}

bool AccountSignatureList::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
