/*
 * Builds the widgets of a screen that collects people to invite, and stacks them from the balloons
 * downwards. m_contactList leads: addContact and removeContact change it first, and the balloons
 * are then added to it or rebuilt from it. Once the view is loaded, both end in refreshView, which
 * places what lies below the last balloon, while layoutScrollView follows the view's size and the
 * keyboard. Invitees that arrive before the view exists wait in the list until viewDidLoad.
 */
#include "screens/contacts/InviteFriendsController.h"

#include <QPushButton>
#include <QResizeEvent>

#include "managers/AlertManager.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/OrientationManager.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactListContainer.h"
#include "screens/contacts/ContactDetails.h"
#include "screens/contacts/PeoplePicker.h"
#include "screens/contacts/PersonNumbers.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("InviteFriends", InviteFriendsController)

namespace {
// One character, so that a backspace in the hidden view has something to delete and is reported as
// a change of length 1.
const QString kHiddenText = QStringLiteral(".");

// The screen's view: the scroll view fills it less what the keyboard takes.
class InviteView : public QWidget {
public:
    // Empty until loadView has built the widgets, hence the test before the call.
    std::function<void()> relayout;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (relayout) {
            relayout();
        }
    }
};

QWidget* separator(QWidget* parent) {
    auto* line = new QWidget(parent);
    // A plain QWidget paints its palette's window colour only with this on; without it the line
    // would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    line->setPalette(palette);
    return line;
}
}  // namespace

InviteFriendsController::InviteFriendsController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_addressBook(new PeoplePicker(this)),
      m_scheduler(std::make_unique<TimerStepScheduler>(this)) {
    m_addressBook->setPeoplePickerDelegate(this);
}

// The details screen is created without a parent, so it is deleted here. The QPointer is null if
// the screen was never made or is already gone, and deleting null does nothing.
InviteFriendsController::~InviteFriendsController() {
    delete m_contactDetails;
}

void InviteFriendsController::loadView() {
    auto* view = new InviteView;
    view->resize(320, 416);
    m_scroll = new ScrollView(view);
    m_scroll->setObjectName("inviteScroll");
    m_contentView = new QWidget;
    m_contentView->setAutoFillBackground(true);
    QPalette palette = m_contentView->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_contentView->setPalette(palette);
    m_scroll->addSubview(m_contentView);

    m_contactView = new ContactListContainer(m_contentView);
    m_contactView->setParentCell(this);
    m_addContactBtn = new QPushButton("+", m_contentView);
    m_addContactBtn->setObjectName("addContactBtn");
    m_addContactBtn->setToolTip(qtTrId("AddInvitees"));
    // A click leaves the keyboard focus where it was, so showAddressBook still finds it on the
    // name field and can resign it.
    m_addContactBtn->setFocusPolicy(Qt::NoFocus);
    m_addContactBtn->setStyleSheet(
        "QPushButton { color: #2f6fd6; font-size: 22px; font-weight: bold; border: 1px solid "
        "#9bb4dc; border-radius: 14px; background: white; }");
    connect(m_addContactBtn, &QPushButton::clicked, this,
            [this]() { buttonTouched(m_addContactBtn); });
    m_line = separator(m_contentView);
    m_line2 = separator(m_contentView);
    m_nameField = new TextField(m_contentView);
    m_nameField->setObjectName("nameField");
    m_nameField->setBorderStyle(TextField::BorderNone);
    m_nameField->setFont(MirvoFonts::defaultTextfieldFont());
    m_nameField->setReturnKeyTitle(qtTrId("Send"));
    m_nameField->setDelegate(this);
    m_msgTitle = new Label(m_contentView);
    m_msgTitle->setFont(MirvoFonts::boldCellFont());
    m_msgText = new Label(m_contentView);
    m_msgText->setObjectName("msgText");
    m_msgText->setWordWrap(true);
    m_msgText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_msgText->setFont(MirvoFonts::miniCellFont());

    // Never seen: holds the keyboard while a balloon is selected, so a backspace reaches us.
    m_hiddenTf = new TextView(view);
    m_hiddenTf->setObjectName("hiddenTf");
    m_hiddenTf->setGeometry(0, 0, 1, 1);
    m_hiddenTf->setStyleSheet("QTextEdit { background: transparent; color: transparent; }");
    m_hiddenTf->setReturnKeyTitle(qtTrId("Done"));
    m_hiddenTf->setDelegate(this);
    m_hiddenTf->setText(kHiddenText);
    // Puts the view beneath its sibling, the scroll view, which starts at the same corner and so
    // covers it.
    m_hiddenTf->lower();

    // Set after the widgets exist, because layoutScrollView tests only m_scroll for null and then
    // uses the content view, balloons and add button directly.
    view->relayout = [this]() { layoutScrollView(); };
    setView(view);
}

void InviteFriendsController::viewDidLoad() {
    setTitle(qtTrId("InviteFriends"));
    m_contactView->clearList();
    // Invitees handed over before the view existed get their balloons now.
    const QList<ContactPtr> early = m_contactList.contacts();
    // Emptied before the loop: addContact would otherwise find each number already listed and
    // rebuild all balloons instead of adding one.
    m_contactList.clear();
    for (const ContactPtr& contact : early) {
        addContact(contact);
    }
    // With invitees the last addContact has already laid the screen out; without them this does
    // it, at the minimum height of 40.
    if (early.isEmpty()) {
        refreshView(40);
    }
    m_nameField->setPlaceholderText(qtTrId("YourName"));
    m_msgTitle->setText(qtTrId("InviteSMSTitle"));
    // The key is built from the language and read like every other setting (bound value).
    m_rawText = SettingsManager::readValueForKey(
        QString(SettingsKeys::InviteSMSTextFormat).arg(UserDefaults::firstPreferredLanguage()));
    updateMsgText();
}

void InviteFriendsController::layoutScrollView() {
    if (m_scroll == nullptr) {
        return;
    }
    QWidget* own = view();
    // The height stops at 0 if the keyboard takes more than the view has. A view 416 high with 216
    // taken leaves 200.
    m_scroll->setGeometry(0, 0, own->width(), std::max(0, own->height() - m_keyboardShrink));
    m_contentView->resize(own->width(), m_contentView->height());
    m_contactView->setGeometry(0, 0, own->width() - 40, std::max(40, balloonsBottom()));
    // The button sits in the 40 wide strip the balloons leave free: at width 320 they end at 280
    // and the button runs from 282 to 311.
    m_addContactBtn->setGeometry(own->width() - 38, 5, 29, 31);
    m_scroll->setContentSize(m_contentView->size());
}

// This accessor and those below ask for view() first, so that the widgets are built before a
// pointer to one is handed out.
ScrollView* InviteFriendsController::scrollView() {
    view();
    return m_scroll;
}
ContactListContainer* InviteFriendsController::contactView() {
    view();
    return m_contactView;
}
QPushButton* InviteFriendsController::addContactBtn() {
    view();
    return m_addContactBtn;
}
TextField* InviteFriendsController::nameField() {
    view();
    return m_nameField;
}
TextView* InviteFriendsController::hiddenTf() {
    view();
    return m_hiddenTf;
}
Label* InviteFriendsController::msgTitle() {
    view();
    return m_msgTitle;
}
Label* InviteFriendsController::msgText() {
    view();
    return m_msgText;
}
QWidget* InviteFriendsController::line() {
    view();
    return m_line;
}
QWidget* InviteFriendsController::line2() {
    view();
    return m_line2;
}
QWidget* InviteFriendsController::contentView() {
    view();
    return m_contentView;
}

int InviteFriendsController::balloonsBottom() const {
    const QList<ContactBalloon*>& balloons = m_contactView->balloonList();
    if (balloons.isEmpty()) {
        return 40;
    }
    const QRect last = balloons.last()->geometry();
    // The sum is the first free row below the balloon, one more than QRect::bottom(): y 45 and
    // height 30 give 75.
    return last.y() + last.height();
}

void InviteFriendsController::addContact(const ContactPtr& contact) {
    if (!contact) {
        return;
    }
    // Asked before the insert, since afterwards the number would be found in either case. Invitees
    // are told apart by formatted number, not by pointer.
    const bool replaces = m_contactList.contains(contact->formattedPhoneNumber());
    m_contactList.insert(contact);
    if (!isViewLoaded()) {
        return;
    }
    // A number already listed must not get a second balloon, so the balloons are rebuilt from the
    // list.
    if (replaces) {
        updateContactList();
        return;
    }
    ContactBalloon* balloon = m_contactView->addContact(contact);
    m_contactView->update();
    refreshView(balloon != nullptr ? balloon->y() + balloon->height() : 40);
}

void InviteFriendsController::removeContact(const ContactPtr& contact) {
    if (!contact) {
        return;
    }
    m_contactList.remove(contact->formattedPhoneNumber());
    updateContactList();
}

bool InviteFriendsController::containsContact(const ContactPtr& contact) {
    return contact && m_contactList.contains(contact->formattedPhoneNumber());
}

// Rebuilds the balloons from m_contactList, so it has to run after the list has changed. Before
// the view is loaded it does nothing, as viewDidLoad will create them.
void InviteFriendsController::updateContactList() {
    if (!isViewLoaded()) {
        return;
    }
    m_contactView->clearList();
    if (m_contactList.isEmpty()) {
        refreshView(40);
        return;
    }
    ContactBalloon* last = nullptr;
    for (const ContactPtr& contact : m_contactList.contacts()) {
        last = m_contactView->addContact(contact);
    }
    m_contactView->update();
    refreshView(last != nullptr ? last->y() + last->height() : 40);
}

// Takes the bottom edge of the balloons and offsets the rest from it. With length 75 the first
// line is at 75, the name field at 80 to 111, the second line at 115, the title at 125 to 150, the
// text at 155 to 255, and the content is 265 high. layoutScrollView keeps that height, so it must
// be set here whenever the balloons grow or shrink.
void InviteFriendsController::refreshView(int length) {
    const int len = std::max(40, length);
    const int width = view()->width();
    m_contactView->setGeometry(0, 0, width - 40, len);
    m_line->setGeometry(0, len, width, 1);
    m_nameField->setGeometry(8, len + 5, width - 16, 31);
    m_line2->setGeometry(0, len + 40, width, 1);
    m_msgTitle->setGeometry(10, len + 50, width - 20, 25);
    m_msgText->setGeometry(10, len + 80, width - 20, 100);
    m_contentView->setGeometry(0, 0, width, len + 190);
    m_scroll->setContentSize(m_contentView->size());
}
