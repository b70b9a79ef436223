/*
 * Runs the people list as the root of a navigation stack and passes its events on to a delegate. A
 * pick, the list's appearing and the cancel button all go that way, and are dropped while no
 * delegate is set. Cancel only reports: the picker stays up until dismiss is called. The picker is
 * either embedded in a widget or presented over another stack, and m_presented marks the second
 * form alone.
 */
#include "screens/contacts/PeoplePicker.h"

#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/contacts/PeopleListScreen.h"
#include "screens/contacts/PeopleListView.h"

PeoplePicker::PeoplePicker(QObject* parent)
    : NavigationController(nullptr, parent), m_people(new PeopleListScreen(this)) {
    // The root is given here rather than to the base, which needs the picker made first.
    pushViewController(m_people, false);
    navigationBar()->setTintColor(barTint());
    auto* cancel = new BarButtonItem(BarButtonItem::SystemItemCancel, m_people->navigationItem());
    connect(cancel, &BarButtonItem::triggered, this, [this]() {
        if (PeoplePickerDelegate* delegate = m_pickerDelegate.get()) {
            delegate->peoplePickerDidCancel(this);
        }
    });
    m_people->navigationItem()->setRightBarButtonItem(cancel);
}

PeoplePicker::~PeoplePicker() = default;

std::shared_ptr<AddressBook> PeoplePicker::addressBook() {
    // Opened at first use and kept for later calls. Setting a null book makes the next call open
    // one again.
    if (!m_book) {
        m_book = AddressBook::open();
    }
    return m_book;
}

void PeoplePicker::setAddressBook(const std::shared_ptr<AddressBook>& book) {
    m_book = book;
    // A list without a view needs no refresh, as its first load asks the picker for the book.
    if (m_people->isViewLoaded()) {
        m_people->reloadPeople();
    }
}

void PeoplePicker::clearSelection() {
    // listView() would build the view just to clear a selection it cannot have yet.
    if (m_people->isViewLoaded()) {
        m_people->listView()->clearSelection();
    }
}

void PeoplePicker::popToPeopleList() {
    popToRootViewControllerAnimated(false);
}

// Leaves m_presented false, so dismiss has no effect on this form.
void PeoplePicker::embedIn(QWidget* host, const QRect& frame) {
    view()->setParent(host);
    view()->setGeometry(frame);
    viewWillAppear(false);
    viewDidAppear(false);
}

void PeoplePicker::presentOver(ViewController* host) {
    ViewController* stack = host->navigationController();
    // Covers the host's whole stack if it is in one, else just the host's own view.
    QWidget* cover = stack != nullptr ? stack->view() : host->view();
    setNavigationBarHidden(false);
    view()->setParent(cover);
    view()->setGeometry(cover->rect());
    view()->show();
    view()->raise();
    // The screen below keeps no input focus (and no keyboard) while the book covers it.
    view()->setFocusPolicy(Qt::StrongFocus);
    view()->setFocus();
    // Set before the appear calls, so that code they reach already finds isPresented() true.
    m_presented = true;
    viewWillAppear(true);
    viewDidAppear(true);
}

void PeoplePicker::dismiss() {
    // Stops a second call, also one made from within the disappear calls below, since the flag is
    // cleared before them.
    if (!m_presented) {
        return;
    }
    m_presented = false;
    viewWillDisappear(true);
    view()->hide();
    viewDidDisappear(true);
    // Done once the view is hidden, so the jump back is not seen and the next showing starts at
    // the people list.
    popToPeopleList();
}

void PeoplePicker::personSelected(const AddressBook::Person& person) {
    PeoplePickerDelegate* delegate = m_pickerDelegate.get();
    if (delegate != nullptr) {
        delegate->shouldContinueAfterSelectingPerson(this, person);
    }
}

void PeoplePicker::peopleListWillAppear() {
    if (PeoplePickerDelegate* delegate = m_pickerDelegate.get()) {
        delegate->peopleListWillAppear(this);
    }
}
