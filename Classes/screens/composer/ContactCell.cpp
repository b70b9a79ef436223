/*
 * Turns typed text, search hits and picker choices into recipients of the message and keeps the
 * balloons, focus and table in step. Text in the number field either drives the name search while
 * it changes or becomes a contact when editing ends, on the return key or when the picker opens.
 * Typed numbers and search hits meet in addContact, which changes the message before the balloons.
 * The message's receivers are the source from which updateContactList rebuilds the row, and
 * m_specialNumberStatus decides whether more may be added. The composer and the table may be
 * absent, so calls to them are guarded.
 */
#include "screens/composer/ContactCell.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/MirvoFonts.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OrientationManager.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/recipients/ContactListContainer.h"
#include "screens/composer/ContactSearchList.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/composer/RecipientRules.h"
#include "screens/composer/TypeAheadSearch.h"
#include "screens/contacts/ComposerContactManager.h"

namespace {
// One character is enough to give a backspace something to replace; shouldChangeTextInRange tells
// a deletion from typing by it.
const QString kHiddenText = QStringLiteral(".");
}

ContactCell::ContactCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent) {
    QWidget* content = contentView();
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);

    // Bottom to top: the balloons (covering the row), the hidden view, the field, the button.
    m_contactsView = new ContactListContainer(content);
    m_contactsView->setParentCell(this);
    m_contactsView->clearList();

    // Never seen, but able to hold the keyboard while a balloon is selected, so that a
    // backspace reaches the row as the replacement of one character.
    m_hiddenTf = new TextView(content);
    m_hiddenTf->setObjectName("hiddenTf");
    m_hiddenTf->setGeometry(0, 0, 1, 1);
    m_hiddenTf->setStyleSheet("QTextEdit { background: transparent; color: transparent; }");
    m_hiddenTf->setReturnKeyTitle(qtTrId("Send"));
    m_hiddenTf->setDelegate(this);
    resetHiddenText();

    m_phoneNumberTf = new TextField(content);
    m_phoneNumberTf->setObjectName("phoneNumberTf");
    m_phoneNumberTf->setBorderStyle(TextField::BorderNone);
    m_phoneNumberTf->setFont(MirvoFonts::defaultTextfieldFont());
    m_phoneNumberTf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_phoneNumberTf->setTag(20);
    m_phoneNumberTf->setReturnKeyTitle(qtTrId("Send"));
    m_phoneNumberTf->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_phoneNumberTf->setDelegate(this);

    m_contactsBtn = new QToolButton(content);
    m_contactsBtn->setObjectName("contactsBtn");
    m_contactsBtn->setText("+");
    // A tap on the button leaves the keyboard in the number field, where checkForNumberOnTextField
    // must still find it when showContacts runs.
    m_contactsBtn->setFocusPolicy(Qt::NoFocus);
    m_contactsBtn->setStyleSheet(
        "QToolButton { color: #2f6fd6; font-size: 22px; font-weight: bold; border: 1px solid "
        "#9bb4dc; border-radius: 14px; background: white; }");
    connect(m_contactsBtn, &QToolButton::clicked, this, &ContactCell::showContacts);

    setSelectionStyle(SelectionStyleNone);
    // Touches both the balloons and the number field, so it has to come after they are created.
    // With no message yet there are no recipients, and the field is shown.
    setFocusedCell(true);
    resize(320, 60);
}

ContactCell::~ContactCell() {
    // The list lives on the composer's view; the row owns it.
    delete m_csl;
    // A picker never pushed is the row's own; once pushed, its stack has it.
    if (m_ccm != nullptr && !m_ccmPushed) {
        delete m_ccm.data();
    }
}

void ContactCell::resetHiddenText() {
    m_hiddenTf->setText(kHiddenText);
    // A backspace then replaces the one character before the cursor.
    m_hiddenTf->moveCursor(QTextCursor::End);
}

// The guard is a QObject pointer that turns null when the table is destroyed; parentTable() tests
// it before handing out the plain pointer, so use that method and not m_parentTable.
void ContactCell::setParentTable(MessageComposerTable* table) {
    m_parentTable = table;
    m_parentTableGuard = table;
}

MessageComposerTable* ContactCell::parentTable() const {
    return m_parentTableGuard ? m_parentTable : nullptr;
}

// The status is worked out afresh from the receivers, so a special number in the previous message
// does not block additions to this one. A null message gives status 0 and an empty row.
void ContactCell::setMessage(const MessagePtr& message) {
    m_msg = message;
    m_specialNumberStatus = m_msg ? RecipientRules::specialNumberStatus(m_msg->receivers()) : 0;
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

// Has a side effect: for a focused row it reapplies the focused state, so that the balloons are
// unreduced when their height is read. An unfocused row has a fixed height of 60, however many
// recipients it holds.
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
    m_phoneNumberTf->becomeFirstResponder();
}

void ContactCell::dismissTextField() {
    if (m_activeTf) {
        m_activeTf->clearFocus();
    }
    m_activeTf = nullptr;
}

// Without recipients the field stands on the first line, to the right of the "To:" label; with
// them it starts at x 10 below the balloons. In a content view 320 wide the field is 180 wide and
// the button covers x 280 to 308. The balloon height must be up to date before this runs.
void ContactCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRect content = contentView()->rect();
    m_contactsView->setGeometry(content);
    qreal x = 10;
    qreal y = 0;
    if (!hasRecipients()) {
        x += QFontMetricsF(MirvoFonts::defaultBalloonFont()).horizontalAdvance(qtTrId("To:")) + 5;
    } else {
        y += m_contactsView->viewHeight();
    }
    m_phoneNumberTf->setGeometry(int(x), int(y), content.width() - 140, 40);
    m_contactsBtn->setGeometry(content.width() - 40, 5, 29, 31);
}

// Once the status is above 0 every further contact is refused. For example, with an ordinary
// recipient present (status 0), a special number with service id 7 is still accepted and sets the
// status to 7; the next contact then returns at the first test.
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
    // The message decides about duplicates. Its refusal ends the method here, so the balloons
    // never show a contact that the message did not take.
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
    // Recomputed from the receivers that are left: when the special number was the one removed,
    // the status falls back to 0 and addContact accepts contacts again.
    m_specialNumberStatus = RecipientRules::specialNumberStatus(m_msg->receivers());
    if (ComposerTableOwner* composer = parentController()) {
        composer->setEdited(true);
        composer->updateSpecialNumberStatus(m_specialNumberStatus);
    }
    reloadParentTable();
}

// Call this after the balloons have changed: the row places its field by their new height, then
// the table is reloaded and its reloading flag cleared.
void ContactCell::reloadParentTable() {
    layoutSubviews();
    if (MessageComposerTable* table = parentTable()) {
        table->reloadTable();
        table->setReloadingTable(false);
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
    if (MessageComposerTable* table = parentTable()) {
        table->requestFocus(this);
    }
}

// The text is put back before the view takes the keyboard, so the first backspace already has its
// one character to replace.
void ContactCell::useHiddenTf() {
    resetHiddenText();
    m_hiddenTf->becomeFirstResponder();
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
    // The typed part of a name is cleared before the contact is added. Were it still there when
    // editing ends, addContactFromTextField would try it as a phone number.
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
    // Emptied before addContact, which moves the focus and reloads the table. Should that end the
    // editing and bring control back here, the second pass finds no text and adds nothing.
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
    if (m_activeTf == m_phoneNumberTf && m_phoneNumberTf->hasFocus()) {
        addContactFromTextField();
    }
}

// Visibility in Qt includes the parents, so this is also null while the screen that holds the list
// is hidden.
ContactSearchList* ContactCell::visibleSearchList() const {
    return m_csl && m_csl->tableView()->isVisible() ? m_csl.data() : nullptr;
}

void ContactCell::removeSearchList() {
    if (m_csl) {
        m_csl->tableView()->hide();
    }
}

// The list is created on the first search and kept for later ones. An empty result hides it, and
// the next text that matches shows it again.
void ContactCell::searchInContacts(const QString& text) {
    ComposerTableOwner* composer = parentController();
    ViewController* screen = composer ? composer->composerController() : nullptr;
    if (!m_csl) {
        m_csl = new ContactSearchList;
        m_csl->setParentController(this);
    }
    TableView* list = m_csl->tableView();
    // Moving a widget to another parent hides it in Qt, so the frame below is set after the move.
    // While the list stays visible between keystrokes, its frame is left alone.
    if (screen && list->parentWidget() != screen->view()) {
        list->setParent(screen->view());
    }
    if (!list->isVisible()) {
        const bool landscape = screen && OrientationManager::isLandscape(screen);
        list->setGeometry(RecipientRules::typeAheadFrame(cellHeight(), landscape).toRect());
    }
    m_csl->searchContactWithName(text);
    if (m_csl->isEmpty()) {
        removeSearchList();
    } else {
        list->show();
        list->raise();
    }
}

void ContactCell::showContacts() {
    if (ComposerTableOwner* composer = parentController()) {
        composer->removeDismissKeyboardButton();
    }
    // A number still in the field joins the message first, so that the picker is given a message
    // which already contains it.
    checkForNumberOnTextField();
    ComposerTableOwner* composer = parentController();
    ViewController* screen = composer ? composer->composerController() : nullptr;
    if (!m_ccm) {
        m_ccm = ScreenFactory::create("ContactManager");
        if (auto* picker = qobject_cast<ComposerContactManager*>(m_ccm)) {
            picker->setParentCell(this);
        }
    }
    // Done on each opening and not just on creation, because a kept picker may still hold an
    // earlier message.
    if (auto* picker = qobject_cast<ComposerContactManager*>(m_ccm)) {
        picker->updateMessage(m_msg);
    }
    if (m_ccm && screen && screen->navigationController()) {
        // From here on the destructor leaves the picker alone, as the navigation stack has it.
        m_ccmPushed = true;
        screen->navigationController()->pushViewController(m_ccm, true);
    }
}

void ContactCell::setFocusedCell(bool focused) {
    m_focused = focused;
    m_contactsView->setReduced(!focused);
    // The field is hidden in one case: the row is unfocused and has recipients. An empty row keeps
    // it, so there is always somewhere to type the first one.
    m_phoneNumberTf->setVisible(focused || !hasRecipients());
}

bool ContactCell::shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                                const QString& replacement) {
    // Always accepted; the text as it will be decides whether to search.
    QString text = field->text();
    // Both ends of the range are clamped to the text. For "Ann", location 2 and length 1 with an
    // empty replacement give "An"; location 5 and length 2 become location 3 and length 0, which
    // appends.
    const int from = qBound(0, range.location, int(text.size()));
    text.replace(from, qBound(0, range.length, int(text.size()) - from), replacement);
    if (text.isEmpty()) {
        removeSearchList();
    } else if (TypeAheadSearch::searchesByName(text)) {
        searchInContacts(text);
    }
    return true;
}

void ContactCell::textFieldDidBeginEditing(TextField* field) {
    if (m_ignoringFocusChanges) {
        return;
    }
    m_activeTf = m_phoneNumberTf;
    // The keyboard now belongs to the field, so no balloon may stay selected as the target of a
    // backspace.
    m_contactsView->selectBalloon(nullptr);
    if (ComposerTableOwner* composer = parentController()) {
        composer->showKeyboardForTextView();
    }
}

void ContactCell::textFieldDidEndEditing(TextField* field) {
    if (m_ignoringFocusChanges) {
        return;
    }
    if (ComposerTableOwner* composer = parentController()) {
        composer->removeDismissKeyboardButton();
    }
    removeSearchList();
    // Leaving the field commits what was typed, with no separate confirmation.
    addContactFromTextField();
    // A balloon just tapped hands the keyboard to the hidden view: it stays selected.
    if (QApplication::focusWidget() != m_hiddenTf) {
        m_contactsView->selectBalloon(nullptr);
    }
}

bool ContactCell::textFieldShouldReturn(TextField* field) {
    if (ComposerTableOwner* composer = parentController()) {
        composer->showKeyboardForTextView();
    }
    removeSearchList();
    // Called directly, since the return key need not move the focus. The typed number thus becomes
    // a recipient before sendMessage checks the list. When the field later really loses the focus,
    // it is empty and nothing is added twice.
    textFieldDidEndEditing(field);
    if (ComposerTableOwner* composer = parentController()) {
        composer->sendMessage();
    }
    return true;
}

void ContactCell::textViewDidBeginEditing(TextView* textView) {
    if (m_ignoringFocusChanges) {
        return;
    }
    m_activeTf = m_hiddenTf;
    if (ComposerTableOwner* composer = parentController()) {
        composer->showKeyboardForTextView();
    }
}

void ContactCell::textViewDidEndEditing(TextView* textView) {
    if (m_ignoringFocusChanges) {
        return;
    }
    if (ComposerTableOwner* composer = parentController()) {
        composer->removeDismissKeyboardButton();
    }
    m_contactsView->selectBalloon(nullptr);
}

// The edit itself is always rejected. Typing at the end of the "." has a range of length 0 and is
// dropped, while a backspace has length 1 and acts on the balloons.
bool ContactCell::shouldChangeTextInRange(TextView* textView, const TextRange& range,
                                          const QString& text) {
    if (range.length == 1) {
        // A backspace over the ".": the selected balloon goes.
        m_contactsView->removeOrSelectContact();
        // Rebuilds the balloons from the message, after which the number field takes the keyboard
        // back.
        updateContactList();
        m_phoneNumberTf->becomeFirstResponder();
    }
    resetHiddenText();
    return false;
}

void ContactCell::mousePressEvent(QMouseEvent* event) {
    const QPoint inContent = contentView()->mapFrom(this, event->position().toPoint());
    // Touches to the right of this limit open the picker, so the target is larger than the button
    // itself.
    if (inContent.x() > RecipientRules::kPickerTouchX) {
        showContacts();
        event->accept();
        return;
    }
    // Elsewhere the touch is the table's: a drag scrolls it, so that on its side with the
    // keyboard up the rows below can be brought into sight.
    event->ignore();
}
