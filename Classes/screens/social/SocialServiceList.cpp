/*
 * Shows networks as table rows and opens the login editor for the one selected. The rows come from
 * serviceList, which asks AccountManager on first use and keeps the answer unless setServiceList
 * has supplied a list. A row number is an index into that list both when drawing and when
 * selecting, so a replaced list has to be followed by a reload.
 */
#include "screens/social/SocialServiceList.h"

#include "managers/AccountManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/social/SocialServiceCell.h"
#include "screens/social/SocialServiceEditor.h"

MIRVO_REGISTER_SCREEN("SocialServiceList", SocialServiceList)

SocialServiceList::SocialServiceList(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("Twitter, Facebook..."));
}

const QList<SocialServicePtr>& SocialServiceList::serviceList() {
    // The flag is tested, not the list's emptiness, so an empty list counts as an answer and is
    // not fetched again.
    if (!m_listGiven) {
        m_serviceList = AccountManager::configurableSocialServiceList();
        m_listGiven = true;
    }
    return m_serviceList;
}

void SocialServiceList::setServiceList(const QList<SocialServicePtr>& services) {
    m_serviceList = services;
    m_listGiven = true;
    // Before the view is loaded there is nothing to refresh; loadView does its own reload.
    if (isViewLoaded()) {
        tableView()->reloadData();
    }
}

void SocialServiceList::loadView() {
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("socialServiceList");
    table->setRowHeight(kRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
    // Comes after the data source is set, since the rows are counted and built through it.
    table->reloadData();
}

TableView* SocialServiceList::tableView() {
    // The unchecked cast relies on loadView having installed a TableView as the view.
    return static_cast<TableView*>(view());
}

int SocialServiceList::numberOfRowsInSection(TableView*, int) {
    return int(serviceList().size());
}

TableViewCell* SocialServiceList::cellForRowAtIndexPath(TableView* tableView,
                                                        const IndexPath& path) {
    // SocialServiceCell's constructor registers its cells under the same "Cell" identifier; a null
    // result means there is none to reuse.
    auto* cell =
        qobject_cast<SocialServiceCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (cell == nullptr) {
        cell = new SocialServiceCell(SocialServiceCell::ListRow);
    }
    // value() gives a null pointer for a row outside the list, and the cell is then returned
    // unfilled.
    if (const SocialServicePtr service = serviceList().value(path.row)) {
        cell->setService(*service);
    }
    return cell;
}

bool SocialServiceList::canEditRowAtIndexPath(TableView*, const IndexPath&) {
    return false;
}

void SocialServiceList::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    // Done before the checks, so the row does not stay highlighted when no editor can be opened.
    tableView->deselectRowAtIndexPath(path, true);
    const SocialServicePtr service = serviceList().value(path.row);
    NavigationController* navigation = navigationController();
    auto* editor =
        service && navigation
            ? qobject_cast<SocialServiceEditor*>(ScreenFactory::create("SocialServiceEditor"))
            : nullptr;
    if (editor == nullptr) {
        return;
    }
    // Must come before the push: an editor whose view loads without a network edits the Twitter
    // login instead.
    editor->setService(service);
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    navigation->pushViewController(editor, true);
}

bool SocialServiceList::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
