/*
 * Runs the contacts tab: it switches between a member list and a people picker, and turns a pick
 * into a pushed screen. Picks arrive by two routes, from list rows through actionPerformed() and
 * from the picker through shouldContinueAfterSelectingPerson(). Both first check takesPicks(), and
 * the selected segment then decides between composer and invitation. The picker and the main
 * screen each have a navigation bar, and the code swaps their visibility as a person's numbers
 * open and close.
 */
#include "screens/contacts/ContactListManager.h"

#include <QResizeEvent>

#include "managers/AlertManager.h"
#include "managers/ContactManager.h"
#include "model/Message.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/SegmentedControl.h"
#include "screens/composer/ComposerTableOwner.h"
#include "screens/composer/MessageComposerInput.h"
#include "screens/contacts/ContactList.h"
#include "screens/contacts/InviteFriendsController.h"
#include "screens/contacts/PeopleListScreen.h"
#include "screens/contacts/PeoplePicker.h"
#include "screens/contacts/PersonNumbers.h"

MIRVO_REGISTER_SCREEN("ContactList", ContactListManager)

namespace {
constexpr int kBarHeight = 44;

// A plain widget that reports its size changes, so that the manager can place the parts by hand.
class PaneView : public QWidget {
public:
    std::function<void()> relayout;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The function is empty until loadView() sets it, and calling an empty std::function would
        // throw.
        if (relayout) {
            relayout();
        }
    }
};
}  // namespace

ContactListManager::ContactListManager(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_mirvoList(new ContactList(this)),
      m_contactList(new PeoplePicker(this)) {
    m_mirvoList->setParentDelegate(this);
    m_contactList->setPeoplePickerDelegate(this);
    // The picker starts without its own bar, since the main screen's bar is in use until a
    // person's numbers open.
    m_contactList->setNavigationBarHidden(true);
}

ContactListManager::~ContactListManager() {
    // The details list is created without a parent, so it is deleted here. If it was never made or
    // is already gone, the pointer is null and the delete does nothing.
    delete m_detailsList;
}

void ContactListManager::loadView() {
    auto* view = new PaneView;
    view->resize(320, 411);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(200, 206, 212));
    view->setPalette(palette);
    m_mirvoList->view()->setParent(view);
    m_contentView = new QWidget(view);
    m_contentView->setObjectName("contentView");
    m_contentView->hide();
    m_bottomBar =
        new SegmentedControl({qtTrId("MirvoSegment"), qtTrId("All"), qtTrId("Invite")}, view);
    m_bottomBar->setObjectName("bottomBar");
    m_bottomBar->setSelectedSegmentIndex(kSegmentMembers);
    // Set after the parts exist, because layoutParts() uses the content view and the bottom bar
    // without null checks.
    view->relayout = [this]() { layoutParts(); };
    setView(view);
}

void ContactListManager::layoutParts() {
    QWidget* own = view();
    // With a view of 320 by 411 the lists get 320 by 367, and the segmented control sits at y 374,
    // 300 wide and 30 high, with 7 pixels left below it.
    const QRect list(0, 0, own->width(), own->height() - kBarHeight);
    m_mirvoList->view()->setGeometry(list);
    m_contentView->setGeometry(list);
    m_contactList->view()->setGeometry(m_contentView->rect());
    m_bottomBar->setGeometry(10, own->height() - kBarHeight + 7, own->width() - 20, 30);
}

void ContactListManager::viewDidLoad() {
    refreshMirvoList();
    connect(m_bottomBar, &SegmentedControl::valueChanged, this,
            [this](int index) { segmentChanged(index); });
    layoutParts();
    // Follows layoutParts(), so the content view already has its final size when the picker is
    // embedded.
    m_contactList->embedIn(m_contentView, m_contentView->rect());
}

QWidget* ContactListManager::contentView() {
    view();
    return m_contentView;
}

SegmentedControl* ContactListManager::bottomBar() {
    view();
    return m_bottomBar;
}

NavigationController* ContactListManager::mainNavigation() const {
    // As a pane of the main screen the tab uses its parent's stack, and its own only when it has
    // no parent.
    ViewController* parent = parentController();
    return parent != nullptr ? parent->navigationController() : navigationController();
}

void ContactListManager::setMainBarHidden(bool hidden) {
    if (NavigationController* stack = mainNavigation()) {
        stack->setNavigationBarHidden(hidden);
    }
}

void ContactListManager::refreshMirvoList() {
    // The new contacts go in before the reload, which reads them to build the rows.
    m_mirvoList->setContactList(ContactManager::mirvoContactList());
    m_mirvoList->reloadData();
}

void ContactListManager::segmentChanged(int segment) {
    // The member list is never hidden: the content view lies over it for the other two segments
    // and is hidden to uncover it.
    if (segment == kSegmentMembers) {
        setMainBarHidden(false);
        contentView()->hide();
    } else {
        contentView()->show();
        contentView()->raise();
    }
    refreshTitle();
}

void ContactListManager::refreshTitle() {
    ViewController* parent = parentController();
    if (parent == nullptr) {
        return;
    }
    static const char* const titles[] = {"MirvoContacts", "AllContacts", "InviteFriends"};
    // Keeps the index inside the titles array, so -1 for no selection gives the first title.
    const int segment = std::clamp(bottomBar()->selectedSegmentIndex(), 0, 2);
    parent->navigationItem()->setTitle(qtTrId(titles[segment]));
}

void ContactListManager::selectNavigationBar() {
    if (bottomBar()->selectedSegmentIndex() == kSegmentMembers) {
        setMainBarHidden(false);
    } else {
        // Returns to the list of people, so the tab does not reappear on one person's numbers.
        m_contactList->popToPeopleList();
    }
}

void ContactListManager::viewDidAppear(bool) {
    selectNavigationBar();
}

bool ContactListManager::takesPicks() const {
    // A second quick tap lands while the first pick's screen slides in, or after it is on top.
    if (m_contactList->isTransitioning()) {
        return false;
    }
    NavigationController* stack = mainNavigation();
    // With no stack there is no push to collide with, so picks are accepted.
    if (stack == nullptr) {
        return true;
    }
    const ViewController* parent = parentController();
    // The stack holds the parent when there is one, so that is what must be on top, not this tab.
    return !stack->isTransitioning() && stack->topViewController() == (parent ? parent : this);
}

// Serves both the member list and the details list, which share this delegate; the selected
// segment tells them apart.
void ContactListManager::actionPerformed(ContactListCell* cell) {
    if (cell == nullptr || !cell->contact() || !takesPicks()) {
        return;
    }
    // Held in a local before the pop, so the steps after it do not depend on the cell.
    const MirvoContactPtr contact = cell->contact();
    m_contactList->popToPeopleList();
    if (bottomBar()->selectedSegmentIndex() == kSegmentMembers) {
        // Rows of the member list count as members without another look at hasMirvo().
        showMessageComposerWithContact(contact, true);
    } else {
        pickedForSegment(contact);
    }
}

// Callers pass a non-null contact. For the composer, hasMirvo() of 0 or below means the classic
// tier.
void ContactListManager::pickedForSegment(const MirvoContactPtr& contact) {
    if (bottomBar()->selectedSegmentIndex() == kSegmentInvite) {
        showInviteComposerWithContact(contact);
    } else {
        showMessageComposerWithContact(contact, contact->hasMirvo() > 0);
    }
}

void ContactListManager::showMessageComposerWithContact(const MirvoContactPtr& contact,
                                                        bool mirvo) {
    setMainBarHidden(false);
    ViewController* composer = ScreenFactory::create("MessageComposer");
    auto* input = dynamic_cast<MessageComposerInput*>(composer);
    if (composer == nullptr || input == nullptr) {
        // Covers both failures: a screen of the wrong kind is freed, and deleting null does
        // nothing.
        delete composer;
        return;
    }
    auto message = Message::create();
    // A contact not known to use the service is written to on the classic tier.
    if (!mirvo) {
        message->setPreferMirvoClassic(true);
    }
    // The contact and the tier are in the message before the composer receives it, so it starts
    // with a complete one.
    message->addContact(contact);
    input->setMsg(message);
    if (auto* owner = dynamic_cast<ComposerTableOwner*>(composer)) {
        owner->giveFocusToTextArea();
    }
    if (NavigationController* stack = mainNavigation()) {
        stack->pushViewController(composer, true);
    }
}

void ContactListManager::showInviteComposerWithContact(const MirvoContactPtr& contact) {
    // Refreshes the details first, as the membership test below decides whether an invitation
    // makes sense.
    contact->getProviderInfo();
    if (contact->hasMirvo() > 0) {
        AlertManager::showWarningAlertWithText(qtTrId("ContactAlreadyHasMirvo"), nullptr);
        return;
    }
    // Reached only when the invitation goes ahead, so after the warning the bars stay as they
    // were.
    setMainBarHidden(false);
    ViewController* screen = ScreenFactory::create("InviteFriends");
    if (auto* invite = qobject_cast<InviteFriendsController*>(screen)) {
        invite->addContact(contact);
    }
    if (NavigationController* stack = mainNavigation(); stack != nullptr && screen != nullptr) {
        // "Back" rather than the tab's title, which leaves the screen's own title no room.
        if (ViewController* visible = stack->visibleViewController()) {
            // Set on the screen being left, because a navigation stack takes the back button's
            // label from there.
            visible->navigationItem()->setBackBarButtonItem(
                new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, visible));
        }
        stack->pushViewController(screen, true);
    }
}

ContactList* ContactListManager::contactDetails() {
    // Made at first use and then reused for each person. The QPointer turns null if the list is
    // destroyed, so the next call builds a new one.
    if (!m_detailsList) {
        m_detailsList = new ContactList;
        m_detailsList->setParentDelegate(this);
        auto* back = new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered,
                                       m_contactList->peopleList()->navigationItem());
        m_contactList->peopleList()->navigationItem()->setBackBarButtonItem(back);
        // Kept for the next person: leaving the picker's stack does not delete it.
        m_detailsList->beginWork();
    }
    return m_detailsList;
}

// Undoes the bar swap made when a person's numbers open: the picker's bar goes and the main one
// returns.
void ContactListManager::detailsTableDisappeared() {
    m_contactList->setNavigationBarHidden(true);
    setMainBarHidden(false);
}

// The people coming back into view is the sign that the numbers were left, whichever way that
// happened.
void ContactListManager::peopleListWillAppear(PeoplePicker*) {
    detailsTableDisappeared();
}

// Every path returns false, as this method does all the navigation itself.
bool ContactListManager::shouldContinueAfterSelectingPerson(PeoplePicker* picker,
                                                            const AddressBook::Person& person) {
    // Comes before the checks, so a refused tap does not leave its row highlighted.
    picker->clearSelection();
    // A tap that reached the people under a person's numbers is not a pick.
    if (!takesPicks() || picker->topViewController() != picker->peopleList()) {
        return false;
    }
    if (person.phones.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("NoPhoneNumber"), nullptr);
        return false;
    }
    const QList<MirvoContactPtr> contacts = PersonNumbers::mirvoContacts(person);
    // A single number needs no list to choose from. Its details are refreshed first because
    // pickedForSegment() reads hasMirvo().
    if (contacts.size() == 1) {
        contacts.first()->getProviderInfo();
        pickedForSegment(contacts.first());
        return false;
    }
    ContactList* details = contactDetails();
    // The list is shared between people, so contacts, title and rows are all replaced before it is
    // pushed.
    details->setContactList(contacts);
    details->setTitle(PersonNumbers::name(person));
    details->reloadData();
    // Shows the picker's bar, which carries the way back to the people, and hides the main one so
    // that two bars are not stacked.
    m_contactList->setNavigationBarHidden(false);
    setMainBarHidden(true);
    m_contactList->pushViewController(details, true);
    return false;
}
