/*
 * Shows a read-only table with OK or KO beside each network. It has two inputs, the network list
 * and the hash of reply codes, which can be set in either order, before or after the view loads,
 * because each setter reloads a table that exists. Drawing a row joins the two by the network's
 * id, so their order need not match.
 */
#include "screens/social/SocialServiceResults.h"

#include "managers/AccountManager.h"
#include "model/TextValue.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/social/SocialServiceCell.h"

MIRVO_REGISTER_SCREEN("SocialServiceResults", SocialServiceResults)

SocialServiceResults::SocialServiceResults(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("SocialServiceResults"));
}

const QList<SocialServicePtr>& SocialServiceResults::serviceList() {
    if (!m_listGiven) {
        m_serviceList = AccountManager::socialServiceList();
        // Set even when the fetched list is empty, so AccountManager is asked only once.
        m_listGiven = true;
    }
    return m_serviceList;
}

void SocialServiceResults::setServiceList(const QList<SocialServicePtr>& services) {
    m_serviceList = services;
    m_listGiven = true;
    if (isViewLoaded()) {
        tableView()->reloadData();
    }
}

void SocialServiceResults::setResults(const QHash<QString, QString>& results) {
    m_results = results;
    if (isViewLoaded()) {
        tableView()->reloadData();
    }
}

bool SocialServiceResults::succeeded(const SocialService& service) const {
    // For id 3 the key is "3": a value of "20" gives true, while "21" or no such key gives false.
    const auto found = m_results.constFind(QString::number(service.sId()));
    return found != m_results.constEnd() && intValue(found.value()) == kOkCode;
}

void SocialServiceResults::loadView() {
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("socialServiceResults");
    table->setRowHeight(50);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
    table->reloadData();
}

TableView* SocialServiceResults::tableView() {
    return static_cast<TableView*>(view());
}

int SocialServiceResults::numberOfRowsInSection(TableView*, int) {
    return int(serviceList().size());
}

TableViewCell* SocialServiceResults::cellForRowAtIndexPath(TableView* tableView,
                                                           const IndexPath& path) {
    auto* cell =
        qobject_cast<SocialServiceCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (cell == nullptr) {
        // Must be a ResultRow, the only kind with the label that setResult writes to.
        cell = new SocialServiceCell(SocialServiceCell::ResultRow);
    }
    // Both calls are made for reused cells too, so the name and outcome of the row shown before
    // are overwritten together.
    if (const SocialServicePtr service = serviceList().value(path.row)) {
        cell->setService(*service);
        cell->setResult(succeeded(*service));
    }
    return cell;
}

bool SocialServiceResults::canEditRowAtIndexPath(TableView*, const IndexPath&) {
    return false;
}

// Refusing here keeps a tap from selecting the row, which has nothing to open.
bool SocialServiceResults::willSelectRowAtIndexPath(TableView*, const IndexPath&) {
    return false;
}
