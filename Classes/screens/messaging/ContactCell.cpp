/*
 * Turns typed numbers, search hits and picked contacts into receivers of the message and shows
 * them as balloons. The message is the source: the balloon view is rebuilt from its receivers, or
 * extended once the message has accepted a contact. Focus events caught by the event filter drive
 * the row, since leaving the number field is what commits a typed number. The focused flag steers
 * height and field visibility; the special-number status blocks further recipients. Composer and
 * table may be absent, so calls to them are guarded.
 */
#include "screens/messaging/ContactCell.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/MirvoFonts.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OrientationManager.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ViewController.h"
#include "screens/messaging/ContactListContainer.h"
#include "screens/messaging/ContactSearchList.h"
#include "screens/messaging/MessageComposerTable.h"
#include "screens/messaging/RecipientRules.h"
#include "screens/messaging/TypeAheadSearch.h"

namespace {
// A backspace in an empty field changes nothing and so signals nothing; this one character gives
// it something to delete.
const QString kHiddenText = QStringLiteral(".");
}

ContactCell::ContactCell(QWidget* parent) : QWidget(parent) {
    setObjectName("Cell");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    // The balloons cover the row; the inputs and the button lie over them.
    m_contactsView = new ContactListContainer(this);
    m_contactsView->setParentCell(this);
    m_contactsView->setReduced(false);
    m_contactsView->clearList();

    // Never seen, but able to hold the keyboard while a balloon is selected, so that a
    // backspace reaches the row.
    m_hiddenTf = new QLineEdit(this);
    m_hiddenTf->setObjectName("hiddenTf");
    m_hiddenTf->setGeometry(0, 0, 1, 1);
    m_hiddenTf->setFrame(false);
    m_hiddenTf->setStyleSheet("QLineEdit { background: transparent; color: transparent; }");
    m_hiddenTf->setText(kHiddenText);
    m_hiddenTf->setProperty("returnKeyTitle", qtTrId("Send"));
    m_hiddenTf->installEventFilter(this);
    // textEdited reports only what the user changes, so putting the "." back with setText() does
    // not call hiddenTextChanged() again.
    connect(m_hiddenTf, &QLineEdit::textEdited, this, &ContactCell::hiddenTextChanged);

    m_phoneNumberTf = new QLineEdit(this);
    m_phoneNumberTf->setObjectName("phoneNumberTf");
    m_phoneNumberTf->setFrame(false);
    m_phoneNumberTf->setFont(MirvoFonts::defaultTextfieldFont());
    m_phoneNumberTf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_phoneNumberTf->setProperty("tag", 20);
    m_phoneNumberTf->setProperty("returnKeyTitle", qtTrId("Send"));
    m_phoneNumberTf->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_phoneNumberTf->installEventFilter(this);
    connect(m_phoneNumberTf, &QLineEdit::textEdited, this, &ContactCell::textFieldChanged);
    connect(m_phoneNumberTf, &QLineEdit::returnPressed, this, &ContactCell::textFieldShouldReturn);

    m_contactsBtn = new QToolButton(this);
    m_contactsBtn->setObjectName("contactsBtn");
    m_contactsBtn->setText("+");
    m_contactsBtn->setFocusPolicy(Qt::NoFocus);
    m_contactsBtn->setStyleSheet(
        "QToolButton { color: #2f6fd6; font-size: 22px; font-weight: bold; border: 1px solid "
        "#9bb4dc; border-radius: 14px; background: white; }");
    connect(m_contactsBtn, &QToolButton::clicked, this, &ContactCell::showContacts);

    setFocusedCell(true);
    resize(320, 60);
}

// If the composer's view was destroyed first and took the list along, the QPointer is null and the
// delete does nothing.
ContactCell::~ContactCell() {
    // The list lives on the composer's view, not in the row.
    delete m_csl;
}

// The status is computed from the receivers, so a message that already holds a special number
// blocks further recipients at once. A null message gives status 0 and an empty row.
void ContactCell::setMessage(const MessagePtr& message) {
    m_msg = message;
    m_specialNumberStatus =
        m_msg ? RecipientRules::specialNumberStatus(m_msg->receivers()) : 0;
    updateContactList();
}

void ContactCell::newMessage(const MessagePtr& message) {
    setMessage(message);
    lostFocus();
}

void ContactCell::resetCell() {
    updateContactList();
}

bool ContactCell::hasRecipients() const {
    return m_msg && !m_msg->receivers().isEmpty();
}

// An unfocused row is 60 high. A focused one first runs setFocusedCell(true), so that the height
// comes from the unreduced balloon view; the call can therefore also show the number field.
int ContactCell::cellHeight() {
    if (!m_focused) {
        return 60;
    }
    setFocusedCell(true);
    return RecipientRules::cellHeight(m_contactsView->viewHeight(), hasRecipients());
}

bool ContactCell::hasFirstResponder() const {
    return m_phoneNumberTf->hasFocus() || m_hiddenTf->hasFocus();
}

void ContactCell::showPhoneNumberKeyboard() {
    m_phoneNumberTf->setFocus();
}

// clearFocus() sends the focus-out event before it returns, so dismissing the number field also
// adds a valid number still typed in it.
void ContactCell::dismissTextField() {
    if (m_activeTf) {
        m_activeTf->clearFocus();
    }
    m_activeTf = nullptr;
}

void ContactCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ContactCell::layoutSubviews() {
    m_contactsView->setGeometry(rect());
    qreal x = 10;
    qreal y = 0;
    // Without recipients the field shares the first line with "To:": a label 25 wide puts it at x
    // = 10 + 25 + 5 = 40, y = 0. With balloons 80 high it moves to x = 10, y = 80. In a row 320
    // wide the field is 180 wide and the button starts at 280.
    if (!hasRecipients()) {
        x += QFontMetricsF(MirvoFonts::defaultBalloonFont()).horizontalAdvance(qtTrId("To:")) + 5;
    } else {
        y += m_contactsView->viewHeight();
    }
    m_phoneNumberTf->setGeometry(int(x), int(y), width() - 140, 40);
    m_contactsBtn->setGeometry(width() - 40, 5, 29, 31);
}

void ContactCell::addContact(const ContactPtr& contact) {
    if (!contact || !m_msg || m_specialNumberStatus > 0) {
        return;
    }
    const int serviceId = RecipientRules::specialNumberServiceId(*contact);
    if (serviceId > 0) {
        // Told before the duplicate check, as the composer keeps the status it is given.
        m_specialNumberStatus = serviceId;
        if (ComposerTableOwner* composer = parentController()) {
            composer->updateSpecialNumberStatus(serviceId);
        }
    }
    // The message decides about duplicates: a contact it refuses gets no balloon and causes no
    // table reload.
    if (!m_msg->addContact(contact)) {
        return;
    }
    m_contactsView->addContact(contact);
    requestFocus();
    reloadParentTable();
}

void ContactCell::removeContact(const ContactPtr& contact) {
    if (!m_msg) {
        return;
    }
    m_msg->removeContact(contact);
    // Computed again from the receivers left, since addContact() refuses everyone while this is
    // above 0; the composer is told the same value.
    m_specialNumberStatus = RecipientRules::specialNumberStatus(m_msg->receivers());
    if (ComposerTableOwner* composer = parentController()) {
        composer->setEdited(true);
        composer->updateSpecialNumberStatus(m_specialNumberStatus);
    }
    reloadParentTable();
}

void ContactCell::reloadParentTable() {
    layoutSubviews();
    if (m_parentTable) {
        m_parentTable->reloadTable();
        m_parentTable->setReloadingTable(false);
    }
}

void ContactCell::updateContactList() {
    m_contactsView->clearList();
    if (m_msg) {
        for (const ContactPtr& contact : m_msg->receivers()) {
            m_contactsView->addContact(contact);
        }
    }
    m_contactsView->update();
    layoutSubviews();
}

void ContactCell::requestFocus() {
    if (m_parentTable) {
        m_parentTable->requestFocus(this);
    }
}

void ContactCell::useHiddenTf() {
    m_hiddenTf->setText(kHiddenText);
    m_hiddenTf->setFocus();
}

void ContactCell::enlargeCell() {
    setFocusedCell(true);
    m_contactsView->update();
}

void ContactCell::lostFocus() {
    m_contactsView->selectBalloon(nullptr);
}

void ContactCell::giveFocusToTextArea() {
    if (ComposerTableOwner* composer = parentController()) {
        composer->giveFocusToTextArea();
    }
}

void ContactCell::addContactFromSearch(const MirvoContactPtr& contact) {
    // Cleared before the contact is added: if the field lost focus on the way, the typed part of a
    // name would be tried as a phone number.
    m_phoneNumberTf->clear();
    addContact(contact);
    setFocusedCell(true);
    removeSearchList();
    if (ComposerTableOwner* composer = parentController()) {
        composer->showKeyboardForTextView();
    }
}

void ContactCell::addContactFromTextField() {
    const QString text = m_phoneNumberTf->text();
    // Emptied before addContact() runs, because that asks for focus and reloads the table; a
    // focus-out caused by it comes back here and finds nothing to add twice.
    m_phoneNumberTf->clear();
    if (!text.isEmpty()) {
        auto contact = MirvoContact::create();
        contact->setPhoneNumber(text);
        // An invalid number is dropped without a word; the field is empty again.
        if (contact->hasValidPhoneNumber()) {
            addContact(contact);
        }
    }
    m_contactsView->show();
    if (hasRecipients() && !m_focused) {
        m_phoneNumberTf->hide();
    }
}

void ContactCell::checkForNumberOnTextField() {
    // m_activeTf alone is not enough, as it still points at the field after the keyboard has moved
    // elsewhere.
    if (m_activeTf == m_phoneNumberTf && m_phoneNumberTf->hasFocus()) {
        addContactFromTextField();
    }
}

ContactSearchList* ContactCell::visibleSearchList() const {
    return m_csl && m_csl->isVisible() ? m_csl.data() : nullptr;
}

void ContactCell::removeSearchList() {
    if (m_csl) {
        m_csl->hide();
    }
}

void ContactCell::searchInContacts(const QString& text) {
    ComposerTableOwner* composer = parentController();
    ViewController* screen = composer ? composer->composerController() : nullptr;
    if (!m_csl) {
        m_csl = new ContactSearchList;
        m_csl->setParentController(this);
    }
    // setParent() also hides a widget, so a new or moved list counts as not visible below and gets
    // its frame.
    if (screen && m_csl->parentWidget() != screen->view()) {
        m_csl->setParent(screen->view());
    }
    if (!m_csl->isVisible()) {
        const bool landscape = screen && OrientationManager::isLandscape(screen);
        m_csl->setGeometry(RecipientRules::typeAheadFrame(cellHeight(), landscape).toRect());
    }
    m_csl->searchContactWithName(text);
    if (m_csl->isEmpty()) {
        removeSearchList();
    } else {
        m_csl->show();
        m_csl->raise();
    }
}

void ContactCell::showContacts() {
    if (ComposerTableOwner* composer = parentController()) {
        composer->removeDismissKeyboardButton();
    }
    checkForNumberOnTextField();
    ComposerTableOwner* composer = parentController();
    ViewController* screen = composer ? composer->composerController() : nullptr;
    // Made on first use and kept for later visits; if the picker is destroyed, the QPointer turns
    // null and a new one is made.
    if (!m_ccm) {
        m_ccm = ScreenFactory::create("ContactManager");
    }
    if (m_ccm && screen && screen->navigationController()) {
        screen->navigationController()->pushViewController(m_ccm, true);
    }
}

void ContactCell::setFocusedCell(bool focused) {
    m_focused = focused;
    m_contactsView->setReduced(!focused);
    // Hidden in one case only: the row is unfocused and has recipients. An empty row keeps the
    // field even without focus.
    m_phoneNumberTf->setVisible(focused || !hasRecipients());
}

void ContactCell::textFieldChanged(const QString& text) {
    if (text.isEmpty()) {
        removeSearchList();
    } else if (TypeAheadSearch::searchesByName(text)) {
        searchInContacts(text);
    }
}

void ContactCell::textFieldDidBeginEditing() {
    m_activeTf = m_phoneNumberTf;
    m_contactsView->selectBalloon(nullptr);
    if (ComposerTableOwner* composer = parentController()) {
        composer->showKeyboardForTextView();
    }
}

// Runs on loss of focus and is also called by textFieldShouldReturn(). A second run right after
// the first adds nothing, as the field is empty by then.
void ContactCell::textFieldDidEndEditing() {
    if (ComposerTableOwner* composer = parentController()) {
        composer->removeDismissKeyboardButton();
    }
    removeSearchList();
    addContactFromTextField();
    // A balloon just tapped hands the keyboard to the hidden input: it stays selected.
    if (QApplication::focusWidget() != m_hiddenTf) {
        m_contactsView->selectBalloon(nullptr);
    }
}

void ContactCell::textFieldShouldReturn() {
    if (ComposerTableOwner* composer = parentController()) {
        composer->showKeyboardForTextView();
    }
    removeSearchList();
    // Adds the typed number first, so that sendMessage() finds it among the recipients.
    textFieldDidEndEditing();
    if (ComposerTableOwner* composer = parentController()) {
        composer->sendMessage();
    }
}

void ContactCell::hiddenTextChanged(const QString& text) {
    // A backspace over the "." replaces exactly one character.
    if (text.isEmpty()) {
        m_contactsView->removeOrSelectContact();
        updateContactList();
        m_phoneNumberTf->setFocus();
    }
    // Other input, such as an "a" that makes ".a", is thrown away here, and the next backspace has
    // a character to delete again.
    m_hiddenTf->setText(kHiddenText);
}

bool ContactCell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_phoneNumberTf) {
            textFieldDidBeginEditing();
        } else if (watched == m_hiddenTf) {
            m_activeTf = m_hiddenTf;
            if (ComposerTableOwner* composer = parentController()) {
                composer->showKeyboardForTextView();
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_phoneNumberTf) {
            textFieldDidEndEditing();
        } else if (watched == m_hiddenTf) {
            if (ComposerTableOwner* composer = parentController()) {
                composer->removeDismissKeyboardButton();
            }
            // Qt has already switched focusWidget() to the new holder when it sends focus-out, so
            // moving to another widget drops the selection.
            if (QApplication::focusWidget() != m_hiddenTf) {
                m_contactsView->selectBalloon(nullptr);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ContactCell::mousePressEvent(QMouseEvent* event) {
    // The "+" button takes its own presses; one beside it that the children leave unhandled and
    // that lies right of kPickerTouchX opens the picker too.
    if (event->position().x() > RecipientRules::kPickerTouchX) {
        showContacts();
    }
    QWidget::mousePressEvent(event);
}
