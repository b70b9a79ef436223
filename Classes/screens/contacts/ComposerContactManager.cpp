/*
 * Lets the user pick recipients from three lists that share one area below a segmented control, of
 * which changeList() shows one at a time. Adding and removing go through the composer's row,
 * m_parentCell, while containsContact() answers from a number index that updateMessage() rebuilds.
 * Choosing a person in the address book pushes one reused numbers list, whose active flag then
 * helps decide which navigation bar is shown. backToMessageComposer() refreshes the row, pops the
 * picker and hands the keyboard to the text.
 */
#include "screens/contacts/ComposerContactManager.h"

#include <QResizeEvent>

#include "managers/AlertManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OrientationManager.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/SegmentedControl.h"
#include "screens/composer/ComposerTableOwner.h"
#include "screens/composer/ContactCell.h"
#include "screens/contacts/ContactDetails.h"
#include "screens/contacts/PeoplePicker.h"
#include "screens/contacts/PersonNumbers.h"
#include "screens/contacts/UsedContactManager.h"

MIRVO_REGISTER_SCREEN("ContactManager", ComposerContactManager)

namespace {
constexpr int kSegmentTop = 7;
// The segment takes 7 to 37, which leaves a gap of 7 above the lists.
constexpr int kListTop = 44;

// Lays the picker's parts out again whenever its view is resized.
class PickerView : public QWidget {
public:
    std::function<void()> relayout;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (relayout) {
            relayout();
        }
    }
};
}  // namespace

ComposerContactManager::ComposerContactManager(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_mostUsedList(new UsedContactManager(this)),
      m_recentList(new UsedContactManager(this)),
      m_allContacts(new PeoplePicker(this)),
      m_backBtn(new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this)) {
    m_allContacts->setPeoplePickerDelegate(this);
    m_allContacts->setNavigationBarHidden(true);
    // Never shown, as on the handset; kept for the contract.
    connect(m_backBtn, &BarButtonItem::triggered, this, [this]() { backToMessageComposer(); });
}

ComposerContactManager::~ComposerContactManager() {
    // Created without a QObject parent, so it has to be deleted by hand.
    delete m_contactDetails;
}

void ComposerContactManager::loadView() {
    auto* view = new PickerView;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(200, 206, 212));
    view->setPalette(palette);
    view->resize(320, 416);
    m_listSegment =
        new SegmentedControl({qtTrId("MostUsed"), qtTrId("Recent"), qtTrId("AddressBook")}, view);
    m_listSegment->setObjectName("listSegment");
    m_listSegment->setGeometry(15, kSegmentTop, 290, 30);
    m_mostUsedList->view()->setParent(view);
    m_recentList->view()->setParent(view);
    // The address book lies above the two lists.
    m_allContacts->view()->setParent(view);
    m_allContacts->view()->hide();
    // Hooked up last: layoutLists() uses all three lists and asks for view(), which is set only on
    // the next line.
    view->relayout = [this]() { layoutLists(); };
    setView(view);
}

void ComposerContactManager::layoutLists() {
    QWidget* own = view();
    const QRect area(0, kListTop, own->width(), own->height() - kListTop);
    m_mostUsedList->view()->setGeometry(area);
    m_recentList->view()->setGeometry(area);
    m_allContacts->view()->setGeometry(area);
}

void ComposerContactManager::viewDidLoad() {
    layoutLists();
    // Takes its rectangle from the recent list, so layoutLists() has to run first.
    m_allContacts->embedIn(view(), m_recentList->view()->geometry());
    m_allContacts->view()->hide();
    connect(m_listSegment, &SegmentedControl::valueChanged, this,
            [this](int index) { changeList(index); });
    m_listSegment->setSelectedSegmentIndex(kSegmentAddressBook);
    // Called directly, so that the address book shows whether or not setting the index emits
    // valueChanged; running changeList() twice gives the same result.
    changeList(kSegmentAddressBook);
    m_mostUsedList->setParentManager(this);
    m_mostUsedList->setType(UsedContactManager::kMostUsed);
    m_mostUsedList->loadData();
    m_recentList->setParentManager(this);
    m_recentList->setType(UsedContactManager::kRecent);
    m_recentList->loadData();
    setTitle(qtTrId("Contacts"));
}

SegmentedControl* ComposerContactManager::listSegment() {
    view();
    return m_listSegment;
}

void ComposerContactManager::setParentCell(ContactCell* cell) {
    m_parentCell = cell;
}

// Rebuilds the index from the message's receivers, keyed by formatted number; a null message
// empties it. The index is a snapshot, so later changes to the receivers show only after another
// call.
void ComposerContactManager::updateMessage(const MessagePtr& message) {
    m_message = message;
    m_selfContactList.clear();
    if (m_message) {
        for (const ContactPtr& contact : m_message->receivers()) {
            if (contact) {
                m_selfContactList.insert(contact->formattedPhoneNumber(), contact);
            }
        }
    }
    reloadAllTables();
}

ContactDetails* ComposerContactManager::contactDetails() {
    if (!m_contactDetails) {
        m_contactDetails = new ContactDetails;
        m_contactDetails->setParentManager(this);
        // Kept for the next person: leaving the picker's stack does not delete it.
        m_contactDetails->beginWork();
    }
    return m_contactDetails;
}

// Hides all three lists before showing one, so an unknown segment leaves the area empty. Going
// back to the address book while a person's numbers are open brings back that list's bar; the
// other two lists use the outer bar.
void ComposerContactManager::changeList(int segment) {
    view();
    m_mostUsedList->view()->hide();
    m_recentList->view()->hide();
    m_allContacts->view()->hide();
    if (segment == kSegmentMostUsed) {
        m_mostUsedList->view()->show();
        restoreDefaultView();
    } else if (segment == kSegmentRecent) {
        m_recentList->view()->show();
        restoreDefaultView();
    } else if (segment == kSegmentAddressBook) {
        m_allContacts->view()->show();
        m_allContacts->view()->raise();
        if (m_contactDetails && m_contactDetails->active()) {
            setContactDetailsView();
        }
    }
}

void ComposerContactManager::reloadAllTables() {
    // Before the view is loaded there is nothing to refresh; viewDidLoad() loads the lists itself.
    if (!isViewLoaded()) {
        return;
    }
    m_mostUsedList->reloadData();
    m_recentList->reloadData();
    if (m_contactDetails) {
        m_contactDetails->reloadData();
    }
}

void ComposerContactManager::updateContactList() {
    if (m_parentCell) {
        m_parentCell->updateContactList();
    }
}

// Counterpart of setContactDetailsView(): each shows one bar and hides the other, so that two are
// not stacked.
void ComposerContactManager::restoreDefaultView() {
    if (NavigationController* stack = navigationController()) {
        stack->setNavigationBarHidden(false);
    }
    m_allContacts->setNavigationBarHidden(true);
}

void ComposerContactManager::setContactDetailsView() {
    // The numbers list's own bar, with its "Back", is the only bar.
    if (NavigationController* stack = navigationController()) {
        stack->setNavigationBarHidden(true);
    }
    const bool landscape = OrientationManager::isLandscape(this);
    // Only a view without a parent is sized here; inside a parent it keeps its geometry.
    if (isViewLoaded() && view()->parentWidget() == nullptr) {
        view()->setGeometry(0, 0, landscape ? 480 : 320, landscape ? 300 : 460);
    }
    m_allContacts->setNavigationBarHidden(false);
}

// With the left edge at 15, a width of 290 ends at 305 of 320, which leaves the same margin on
// both sides. The 450 of toLandscape() does the same in 480.
void ComposerContactManager::toPortrait() {
    QRect frame = listSegment()->geometry();
    frame.setWidth(290);
    m_listSegment->setGeometry(frame);
}

void ComposerContactManager::toLandscape() {
    QRect frame = listSegment()->geometry();
    frame.setWidth(450);
    m_listSegment->setGeometry(frame);
}

// Sets the bars to match what is showing: the numbers list's own bar only if the address book is
// visible and that list is active.
void ComposerContactManager::viewWillAppear(bool) {
    if (m_allContacts->view()->isHidden()) {
        restoreDefaultView();
    } else if (m_contactDetails && m_contactDetails->active()) {
        setContactDetailsView();
    } else {
        restoreDefaultView();
    }
}

void ComposerContactManager::viewDidAppear(bool) {
    // The "To:" field below gives its keyboard up: nothing is typed here but a search.
    view()->setFocusPolicy(Qt::StrongFocus);
    view()->setFocus();
    if (OrientationManager::isLandscape(this)) {
        toLandscape();
    }
}

void ComposerContactManager::didRotateFromInterfaceOrientation(int fromOrientation) {
    if (isLandscapeOrientation(fromOrientation)) {
        toPortrait();
    } else {
        toLandscape();
    }
}

void ComposerContactManager::addContact(const ContactPtr& contact) {
    if (!m_parentCell) {
        return;
    }
    m_parentCell->addContact(contact);
    if (ComposerTableOwner* composer = m_parentCell->parentController()) {
        composer->setEdited(true);
    }
}

void ComposerContactManager::removeContact(const ContactPtr& contact) {
    if (!m_parentCell || !contact) {
        return;
    }
    // The receiver with that number, whichever object the list holds.
    if (MessagePtr message = m_parentCell->message()) {
        for (const ContactPtr& receiver : message->receivers()) {
            if (receiver && receiver->isEqualToContact(*contact)) {
                m_parentCell->removeContact(receiver);
                // Stops at the first match, as the removal may change the list being walked.
                break;
            }
        }
    }
    m_parentCell->updateContactList();
    reloadAllTables();
}

// Compares by formatted number, so a different object with the same number counts as contained.
bool ComposerContactManager::containsContact(const ContactPtr& contact) {
    return contact && m_selfContactList.contains(contact->formattedPhoneNumber());
}

void ComposerContactManager::backToMessageComposer() {
    // The bars are restored while the picker is still in its stack, because after the pop
    // navigationController() may no longer lead to it.
    restoreDefaultView();
    if (m_parentCell) {
        m_parentCell->updateContactList();
        m_parentCell->enlargeCell();
        m_parentCell->requestFocus();
    }
    // Only while the picker is on top: a late second pick must not pop the composer.
    if (NavigationController* stack = navigationController();
        stack != nullptr && stack->topViewController() == this) {
        stack->popViewControllerAnimated(true);
    }
    // The text area asks for the keyboard last, after requestFocus() and the pop, so that it is
    // the one to keep it.
    if (m_parentCell) {
        m_parentCell->giveFocusToTextArea();
    }
}

// Returns false on both paths: a person without numbers gets only a warning, and the numbers of
// others are pushed here rather than by the picker.
bool ComposerContactManager::shouldContinueAfterSelectingPerson(PeoplePicker* picker,
                                                                const AddressBook::Person& person) {
    picker->clearSelection();
    if (person.phones.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("NoPhoneNumber"), nullptr);
        return false;
    }
    QList<ContactPtr> contacts;
    for (const MirvoContactPtr& contact : PersonNumbers::mirvoContacts(person)) {
        contacts.append(contact);
    }
    ContactDetails* details = contactDetails();
    // Set before the push, because changeList() and viewWillAppear() read it to choose the bar.
    details->setActive(true);
    // The numbers list is reused, so the previous person's contacts and title have to be replaced
    // before it is shown.
    details->setCList(contacts);
    details->setTitle(PersonNumbers::name(person));
    details->reloadData();
    m_allContacts->pushViewController(details, true);
    setContactDetailsView();
    return false;
}
