/*
 * Backs a table of contact rows and passes the picks made there to the owner set as parent
 * manager. A selected row is handed to its cell's touchEnded, which asks schedulePick for a
 * delayed run; when that fires, the cell calls back into addContact. Without an owner, adding and
 * removing do nothing and containsContact answers false.
 */
#include "screens/contacts/PickListController.h"

#include "platform/ui/OrientationManager.h"
#include "platform/ui/TableView.h"
#include "screens/contacts/UsedContactCell.h"

PickListController::PickListController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent), m_scheduler(std::make_unique<TimerStepScheduler>(this)) {}

PickListController::~PickListController() = default;

void PickListController::loadView() {
    m_table = new TableView(TableView::StylePlain);
    m_table->setRowHeight(kRowHeight);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->resize(320, 416);
    setView(m_table);
}

TableView* PickListController::tableView() {
    // view() comes first because m_table stays null until loadView has run.
    view();
    return m_table;
}

void PickListController::reloadData() {
    // setCList only stores the list, so a table already on show needs this call afterwards.
    tableView()->reloadData();
}

UsedContactCell* PickListController::cellAt(int row) {
    return qobject_cast<UsedContactCell*>(tableView()->cellForRowAtIndexPath(IndexPath{0, row}));
}

void PickListController::setScheduler(std::unique_ptr<StepScheduler> scheduler) {
    m_scheduler = std::move(scheduler);
    // A pick lost with the replaced scheduler would otherwise leave the flag set and block later
    // picks.
    m_pickPending = false;
}

void PickListController::addContact(const ContactPtr& contact) {
    if (ContactPickerOwner* owner = parentManager()) {
        owner->addContact(contact);
    }
}

void PickListController::removeContact(const ContactPtr& contact) {
    if (ContactPickerOwner* owner = parentManager()) {
        owner->removeContact(contact);
    }
}

bool PickListController::containsContact(const ContactPtr& contact) {
    ContactPickerOwner* owner = parentManager();
    return owner != nullptr && owner->containsContact(contact);
}

bool PickListController::schedulePick(int ms, std::function<void()> pick) {
    if (m_pickPending) {
        return false;
    }
    m_pickPending = true;
    m_scheduler->schedule(ms, [this, pick = std::move(pick)]() {
        // Cleared before the pick runs, so that the pick itself may schedule another. One flag
        // serves the whole list: a tap on a different row within the delay is refused too.
        m_pickPending = false;
        pick();
    });
    return true;
}

bool PickListController::isLandscape() const {
    return OrientationManager::isLandscape(this);
}

int PickListController::numberOfRowsInSection(TableView*, int) {
    return int(m_cList.size());
}

void PickListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    tableView->deselectRowAtIndexPath(path, false);
    if (UsedContactCell* cell = cellAt(path.row)) {
        cell->touchEnded();
    }
}
