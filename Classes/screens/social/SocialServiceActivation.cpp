/*
 * Lists the social networks with a switch each and stores a change as soon as it is made. A
 * network that needs a login but lacks a complete one is sent to the editor instead, and nothing
 * is stored here. Rows, cells and switch handlers look networks up by row through serviceList(),
 * so they agree on one list. That list is either handed in or read from the account manager on
 * first use.
 */
#include "screens/social/SocialServiceActivation.h"

#include "managers/AccountManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "screens/social/SocialServiceCell.h"
#include "screens/social/SocialServiceEditor.h"

MIRVO_REGISTER_SCREEN("SocialServiceActivation", SocialServiceActivation)

SocialServiceActivation::SocialServiceActivation(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("SocialServiceActivation"));
}

const QList<SocialServicePtr>& SocialServiceActivation::serviceList() {
    // A flag, not a test for emptiness, tells whether the list was given: an empty list handed in
    // stays empty and is not replaced by the stored one.
    if (!m_listGiven) {
        m_serviceList = AccountManager::socialServiceList();
        m_listGiven = true;
    }
    return m_serviceList;
}

void SocialServiceActivation::setServiceList(const QList<SocialServicePtr>& services) {
    m_serviceList = services;
    m_listGiven = true;
    // Before loading there is nothing to refresh, and tableView() would build the view too early.
    if (isViewLoaded()) {
        tableView()->reloadData();
    }
}

void SocialServiceActivation::loadView() {
    auto* table = new TableView(TableView::StylePlain);
    table->setObjectName("socialServiceActivation");
    table->setRowHeight(kRowHeight);
    table->setDataSource(this);
    table->setDelegate(this);
    setView(table);
}

TableView* SocialServiceActivation::tableView() {
    // The cast holds because loadView() sets a TableView as the view.
    return static_cast<TableView*>(view());
}

void SocialServiceActivation::viewWillAppear(bool) {
    // A network the editor switched on shows its stored state.
    tableView()->reloadData();
}

int SocialServiceActivation::numberOfRowsInSection(TableView*, int) {
    return int(serviceList().size());
}

TableViewCell* SocialServiceActivation::cellForRowAtIndexPath(TableView* tableView,
                                                              const IndexPath& path) {
    auto* cell =
        qobject_cast<SocialServiceCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (cell == nullptr) {
        cell = new SocialServiceCell(SocialServiceCell::ActivationRow);
    }
    // The row is bound to the switch directly, so a reused cell reports its current row.
    cell->activeSwitch()->disconnect(this);
    const int row = path.row;
    connect(cell->activeSwitch(), &Switch::valueChanged, this,
            [this, row](bool on) { switchChanged(row, on); });
    // For a row outside the list value() gives a null pointer rather than failing, so the cell is
    // then left without a network.
    if (const SocialServicePtr service = serviceList().value(row)) {
        cell->setService(*service);
    }
    return cell;
}

bool SocialServiceActivation::canEditRowAtIndexPath(TableView*, const IndexPath&) {
    return false;
}

void SocialServiceActivation::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    tableView->deselectRowAtIndexPath(path, true);
    const SocialServicePtr service = serviceList().value(path.row);
    // Only networks whose credentials() is 1 have something to edit; a tap on another row just
    // loses its highlight.
    if (service && service->credentials() == 1) {
        openEditor(service);
    }
}

// Switching off is stored at once, whatever the login's state. Switching on is stored only if no
// login is needed or the login is complete. Otherwise the editor opens, and the reload in
// viewWillAppear() brings the row back to the network's state on return.
void SocialServiceActivation::switchChanged(int row, bool on) {
    const SocialServicePtr service = serviceList().value(row);
    if (!service) {
        return;
    }
    if (!on) {
        service->setActive(0);
        AccountManager::saveSocialService(service);
        return;
    }
    if (service->credentials() == 1 && !service->isComplete()) {
        // Nothing is stored now: the editor switches it on once the login is complete.
        openEditor(service);
        return;
    }
    service->setActive(1);
    AccountManager::saveSocialService(service);
}

void SocialServiceActivation::openEditor(const SocialServicePtr& service) {
    NavigationController* navigation = navigationController();
    // The editor is created only when there is a navigation controller to push it on, so none is
    // left over without an owner.
    auto* editor =
        navigation
            ? qobject_cast<SocialServiceEditor*>(ScreenFactory::create("SocialServiceEditor"))
            : nullptr;
    if (editor == nullptr) {
        return;
    }
    editor->setService(service);
    // Set for both ways in, the row tap and the switch, and before the push, so the editor has its
    // network and this setting when it appears.
    editor->setActivateIfConfigured(true);
    // The item is set on this page because a navigation bar takes the back button's title from the
    // page below the one on top.
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    navigation->pushViewController(editor, true);
}

bool SocialServiceActivation::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
