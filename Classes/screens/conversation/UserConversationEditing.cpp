// The conversation's account strip and overlay (through the shared account switch), its text
// and picture as the switch and the picture flow see them, and the edit mode with deleting and
// forwarding.
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "model/ServiceId.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/accountpicker/AccountSwitch.h"
#include "screens/blocks/accountpicker/AccountSwitchRules.h"
#include "screens/blocks/accountpicker/OverlayTransition.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/composer/MessageComposerInput.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/main/UserConversationList.h"

// Once the view is built the text view holds the current text, and m_msg's content may lag behind
// what was typed. Before that the message answers.
QString UserConversation::messageText() const {
    if (m_msgTv) {
        return m_msgTv->text();
    }
    return m_msg ? m_msg->content() : QString();
}

void UserConversation::setMessageText(const QString& text) {
    if (m_msgTv) {
        m_msgTv->setText(text);
        m_textBox->textViewDidChange();
        m_textBox->updateCounterValue();
    }
    showAccountName();
}

void UserConversation::setCurrentMaxLength(int maxLength) {
    // Kept even when there is no text box yet, so currentMaxLength() is right at any time.
    m_currentMaxLength = maxLength;
    if (m_textBox) {
        m_textBox->setMaxLength(maxLength);
        m_textBox->updateCounterValue();
    }
}

void UserConversation::removePicture() {
    // The attachment, once built, takes the removal so that its thumbnail can go too; before that
    // only the message has a picture.
    if (m_pictureAttachment) {
        m_pictureAttachment->removePicture();
    } else if (m_msg) {
        m_msg->removePicture();
    }
}

void UserConversation::autoFirstResponder() {
    // An empty text box does not call up the keyboard, and neither does edit mode, in which the
    // text bar is hidden.
    if (m_msgTv && !m_msgTv->text().isEmpty() && !m_editing) {
        m_msgTv->becomeFirstResponder();
    }
}

void UserConversation::dismissKeyboard() {
    if (m_msgTv) {
        m_msgTv->resignFirstResponder();
    }
}

void UserConversation::reloadTable() {
    showAccountName();
}

void UserConversation::setSelectItemShown(bool shown) {
    // The right-hand place is shared with edit mode's Done item. showAccountPicker() refuses while
    // editing, so the picker does not displace Done.
    navigationItem()->setRightBarButtonItem(shown ? m_selectAccountBtn : m_startEditBtn);
}

void UserConversation::showInOverlay(QWidget* overlayView, double seconds) {
    // Seconds become whole milliseconds: 0.5 gives 500.
    m_transition->show(overlayView, int(seconds * 1000));
}

void UserConversation::hideOverlay(double seconds) {
    m_transition->hide(int(seconds * 1000));
}

QObject* UserConversation::questionView() {
    return view();
}

void UserConversation::showAccountPicker() {
    if (m_editing || !m_accountSwitch) {
        return;
    }
    m_accountSwitch->showAccounts();
}

void UserConversation::hideAccountPicker() {
    if (m_accountSwitch && m_accountSwitch->accountPickerOn()) {
        m_accountSwitch->hideAccountPicker();
        showAccountName();
    }
}

void UserConversation::responseToChangeAccountQuestion(int index) {
    if (m_accountSwitch) {
        m_accountSwitch->responseToChangeAccountQuestion(index);
        showAccountName();
    }
}

void UserConversation::clickedButtonAtIndex(ActionSheetHandle*, int buttonIndex) {
    // The name is copied and cleared before the call, so a handler that asks another question can
    // set a new name without losing it, and a later click does not run the old one.
    const QString handler = m_actionSheetResponse;
    m_actionSheetResponse.clear();
    if (handler == "responseToAddSignatureQuestion") {
        responseToAddSignatureQuestion(buttonIndex);
    }
}

bool UserConversation::pictureAllowed() const {
    return AccountSwitchRules::keepsPicture(m_msg ? m_msg->account() : nullptr);
}

void UserConversation::picturePicked() {
    if (m_pictureAttachment) {
        m_pictureAttachment->addPictureThumb(picture());
    }
    layoutView();
    autoFirstResponder();
}

void UserConversation::showImagePicker() {
    // The picture cannot be changed while a send is running.
    if (m_pictureAttachment && !m_sending) {
        m_pictureAttachment->showImagePicker();
    }
}

void UserConversation::startEditMessages() {
    // A repeated start is ignored, and so is one while text is being typed; typing has to end
    // first.
    if (m_editing || (m_msgTv && m_msgTv->isEditing())) {
        return;
    }
    m_editing = true;
    navigationItem()->setRightBarButtonItem(m_endEditBtn);
    if (m_msgList) {
        m_msgList->showDeleteButtons();
    }
    m_tvView->hide();
    m_editBottomBar->show();
    m_editBottomBar->raise();
    layoutView();
}

void UserConversation::endEditMessages() {
    if (!m_editing) {
        return;
    }
    m_editing = false;
    navigationItem()->setRightBarButtonItem(m_startEditBtn);
    if (m_msgList) {
        m_msgList->hideDeleteButtons();
    }
    m_editBottomBar->hide();
    // The same test as in buildView(): a text bar hidden there for good must not come back when
    // edit mode ends.
    if (!(m_user && m_user->storedPhoneNumber().startsWith(TwitterContactPrefix))) {
        m_tvView->show();
    }
    layoutView();
}

void UserConversation::deleteSelectedMessages() {
    if (m_msgList) {
        m_msgList->deleteSelectedMessages();
    }
    // Edit mode ends last, since leaving it changes the column's delete buttons while the deletion
    // still needs the selection.
    endEditMessages();
}

void UserConversation::deleteMessageFromParent() {
    // The list is held by a guarded pointer and may be gone before this screen.
    if (m_conversationList && m_user) {
        m_conversationList->deleteMessageForContact(m_user);
    }
}

// Opens the composer with a copy of the selected message. The selection, account and navigation
// are checked before edit mode ends, so a refusal leaves the user's selection in place.
void UserConversation::forwardSelectedMessage() {
    const MessagePtr selected = m_msgList ? m_msgList->selectedMessage() : nullptr;
    if (!selected) {
        AlertManager::showWarningAlertWithText(qtTrId("SelectForwardMessage"), nullptr);
        return;
    }
    const AccountPtr account = m_msg ? m_msg->account() : nullptr;
    if (!account) {
        AlertManager::showWarningAlertWithText(qtTrId("MustConfigureAccount"), nullptr);
        return;
    }
    NavigationController* navigation = navigationController();
    if (!navigation) {
        return;
    }
    endEditMessages();
    // The changes below go to the copy, and the balloon's message keeps its receivers, account and
    // picture.
    MessagePtr forwarded = selected->distinctCopy();
    forwarded->setContent(selected->content());
    // The account is passed on as fixed, unlike the automatic status setUpMessage() gives a new
    // message.
    forwarded->editAccount(account, LCRStatusFixed);
    // A message may hold its picture only as base64 text. It is decoded here, before the check
    // below, so that check covers both forms.
    if (forwarded->picture().isNull() && !selected->base64Picture().isEmpty()) {
        forwarded->setBase64Picture(selected->base64Picture());
        forwarded->decodePicture();
    }
    // A picture goes on only with an account that carries pictures.
    if (!AccountSwitchRules::keepsPicture(account)) {
        forwarded->removePicture();
    }
    forwarded->setReceivers({});
    ViewController* composer = ScreenFactory::create("MessageComposer");
    if (!composer) {
        return;
    }
    // The factory returns a plain ViewController, so the message goes in through the input
    // interface, before the push shows the composer.
    if (auto* input = dynamic_cast<MessageComposerInput*>(composer)) {
        input->setMsg(forwarded);
    }
    // Set on this screen's item, not the composer's, and before the push.
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Cancel"), BarButtonItem::StyleBordered, this));
    navigation->pushViewController(composer, true);
}
