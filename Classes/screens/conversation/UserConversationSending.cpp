// The conversation's sending and its inbox downloads: the checks, the signature question, one
// send at a time with Send disabled until its outcome, the stored sent copy and its notices,
// the captcha, and the received messages of this contact turned into balloons once stored.
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "managers/AlertQueue.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "model/MessageType.h"
#include "model/ServiceId.h"
#include "platform/SoundPlayer.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/ComposerTextRules.h"
#include "screens/composer/ComposerOutgoing.h"
#include "screens/composer/ComposerSendChecks.h"
#include "screens/conversation/ConversationInboxRelay.h"
#include "screens/conversation/ConversationNotices.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "screens/sending/CaptchaView.h"
#include "screens/sending/SendOutcomeText.h"
#include "screens/social/SocialServiceEditor.h"
#include "service/Request.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

// The button mirrors m_sending, so this has to run after each change of that flag.
void UserConversation::updateSendButton() {
    if (m_sendBtn) {
        m_sendBtn->setEnabled(!m_sending);
    }
}

// The captcha view is kept for reuse once made, so its pointer alone says nothing; only its place
// on the navigation stack tells that a captcha is still open.
bool UserConversation::captchaOnStack() const {
    NavigationController* navigation = navigationController();
    return m_captchaView && navigation && navigation->viewControllers().contains(m_captchaView);
}

// Runs the checks, then hands over to startSending, either after a short delay or through the
// signature question. Each check that fails returns before m_sending is set, so the text stays in
// the box and Send stays usable.
void UserConversation::sendMessage() {
    // One send at a time: the button, a typed line break and a captcha on screen all end here.
    if (!m_msg || !m_user || m_sending || captchaOnStack()) {
        return;
    }
    const QString text = messageText();
    if (text.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("MessageTextMissing"), nullptr);
        return;
    }
    if (!m_user->hasValidPhoneNumber()) {
        AlertManager::showWarningAlertWithText(qtTrId("CannotReply"), nullptr);
        return;
    }
    const AccountPtr account = m_msg->account();
    // An account without a service, or with an id of 0 or less, counts as not configured.
    if (!account || !account->service() || account->aId() <= 0) {
        AlertManager::showWarningAlertWithText(qtTrId("MustConfigureAccount"), nullptr);
        return;
    }
    m_msg->setContent(text);
    m_msg->setType(MessageTypeSent);
    if (m_msg->isTwitterTracking()) {
        const SocialServicePtr twitter = AccountManager::twitterSocialService();
        if (!twitter) {
            AlertManager::showWarningAlertWithText(qtTrId("MustConfigureAccount"), nullptr);
            return;
        }
        // An incomplete service opens its editor instead of sending. Nothing resumes the send
        // afterwards: the user presses Send again.
        if (!twitter->isComplete()) {
            if (NavigationController* navigation = navigationController()) {
                navigationItem()->setBackBarButtonItem(
                    new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
                if (ViewController* editor = SocialServiceEditor::createForTracking(twitter)) {
                    navigation->pushViewController(editor, true);
                }
            }
            return;
        }
    }
    // Kept in a member because two later steps need the same value: building the outgoing message
    // and choosing the notices after the send.
    m_sendServiceId = ComposerSendChecks::serviceIdForSend(
        m_msg->isTwitterTracking(), m_user->isSpecialNumber() ? ServiceIdSpecialNumber : 0,
        account->service()->sId());
    dismissKeyboard();
    // From here until the outcome Send does nothing, the question included.
    m_sending = true;
    updateSendButton();
    // Matched by the endWork in endSend, which runs only while m_sending is set; the two must be
    // changed together.
    beginWork();
    const int left =
        ComposerTextRules::charactersLeft(text, m_currentMaxLength, Message::specialCharacters());
    if (ComposerSendChecks::offersSignature(account->signature(), left)) {
        // Names the method that takes the answer. The send is now parked with m_sending set, and
        // responseToAddSignatureQuestion carries it on.
        m_actionSheetResponse = "responseToAddSignatureQuestion";
        AlertManager::showQuestionAlertWithText(qtTrId("AddSignature?"), qtTrId("No"),
                                                qtTrId("Yes"), QString(), nullptr, this);
        return;
    }
    updateLoading();
    m_scheduler->schedule(kSendDelayMs, [this] { startSending(); });
}

// Index 0 adds the signature, and the text box is updated to show what will go out. Any other
// index sends the text unchanged. Both must reach startSending, since without a request no outcome
// would ever clear m_sending and Send would stay disabled.
void UserConversation::responseToAddSignatureQuestion(int index) {
    if (index == 0 && m_msg && m_msg->account()) {
        m_msg->setContent(
            ComposerSendChecks::withSignature(m_msg->content(), m_msg->account()->signature()));
        setMessageText(m_msg->content());
    }
    startSending();
}

void UserConversation::startSending() {
    // This runs from a timer or an alert's answer, so the state may have changed since it was
    // asked for; a request already under way is not started twice.
    if (!m_sending || m_sendReq || !m_msg) {
        return;
    }
    updateLoading();
    // A snapshot of the message as it is sent: messageSent builds the stored copy from it, so
    // later changes to m_msg do not reach that copy.
    m_sendingMsg = m_msg->copy();
    m_sendingMsg->setContent(m_msg->content());
    m_outgoing = ComposerOutgoing::outgoingMessage(*m_msg, m_user, m_sendServiceId);
    // Without a sender no callback would come, so the failure is reported here and endSend frees
    // the button.
    if (!m_sender) {
        messageError(0);
        return;
    }
    m_sendReq = m_sender(m_outgoing, this);
}

// The common end of every outcome. Clearing m_sending also makes any later callback for the same
// send return at once, so an outcome is handled once and endWork is called once for each
// beginWork.
void UserConversation::endSend() {
    m_sendReq.reset();
    if (m_sending) {
        m_sending = false;
        endWork();
    }
    updateSendButton();
    updateLoading();
}

void UserConversation::requestSuccess(const Response& reply) {
    messageSent(reply, QString());
}

// Ends the send first, then clears the box, stores the copy, and only then shows the balloon and
// the notices. The service id and the outgoing message are still read after endSend, which leaves
// both in place.
void UserConversation::messageSent(const Response& reply, const QString& senderName) {
    if (!m_sending) {
        return;
    }
    const MessagePtr sending = m_sendingMsg ? m_sendingMsg : m_msg;
    endSend();
    // The copy carries the text as it went (the send may have cut it).
    MessagePtr copy = ComposerOutgoing::sentCopy(*sending, *m_outgoing, m_user);
    // The box's change handler and its counter are run by hand here, so both follow the emptied
    // text.
    if (m_msgTv) {
        m_msgTv->setText(QString());
        m_textBox->textViewDidChange();
        m_textBox->updateCounterValue();
    }
    m_msg->setContent(QString());
    // A copy the store refused would be a balloon nothing can delete or find again.
    const bool stored = MessageManager::saveConversationSent(copy, m_user);
    if (stored && m_conversationList) {
        m_conversationList->updateConversationCell(copy, MessageTypeSent);
    }
    // The message itself has gone out; only its local copy is lost. The box is already empty, so
    // the notice does not invite a second send of the same text.
    if (!stored) {
        AlertManager::showWarningAlertWithText(qtTrId("SentNotStored"), nullptr);
    }
    NavigationController* navigation = navigationController();
    // Brings the conversation back when another screen, such as the captcha, lies above it. The
    // stack is checked first because the user may have left this screen meanwhile.
    if (navigation && navigation->visibleViewController() != this &&
        navigation->viewControllers().contains(this)) {
        navigation->popToViewController(this, true);
    }
    if (stored) {
        addMessageToList(copy);
    }
    // Asks for replies right after the send. It returns at once if this screen is already
    // downloading, and its outcome is tracked apart from the send's.
    refreshMessages();
    removePicture();

    // The sent message may have no account or service; the notices then get an empty name and a
    // cost of 0.
    const AccountPtr account = sending->account();
    const ServicePtr service = account ? account->service() : nullptr;
    const bool canSendInvites = SettingsManager::intValueForKey(SettingsKeys::CanSendInvites) == 1;
    const QList<ComposerNotice> notices = ConversationNotices::afterSend(
        reply, senderName, m_sendServiceId, service ? service->name() : QString(),
        service ? service->cost() : 0, canSendInvites);
    for (const ComposerNotice& notice : notices) {
        // Notices marked toComposer are collected in the queue and started together after the
        // loop, while the others are shown directly.
        if (notice.toComposer) {
            AlertQueue::standardAlertQueue()->addAlertWithTitle(notice.title, notice.text,
                                                                notice.type, nullptr);
        } else {
            AlertManager::showConfirmAlertWithText(notice.text, nullptr);
        }
    }
    if (!notices.isEmpty()) {
        AlertQueue::standardAlertQueue()->startDisplay();
    }
    dismissKeyboard();
}

// Also called by startSending, with code 0, when there is no sender. The text box is left alone,
// so the user can try again without retyping.
void UserConversation::messageError(int code) {
    if (!m_sending) {
        return;
    }
    // Only the send ends: a running download keeps its mark.
    endSend();
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
}

// Differs from messageError in that the alert's text is made from the whole reply, not from a code
// alone.
void UserConversation::specialMessageError(const Response& reply) {
    if (!m_sending) {
        return;
    }
    endSend();
    AlertManager::showWarningAlertWithText(SendOutcomeText::specialErrorText(reply), nullptr);
}

// Keeps m_sending set while the captcha is open: Send stays disabled, and the callbacks that bring
// the final outcome are still accepted.
void UserConversation::showCaptcha(const QString& image, const QString& session) {
    if (!m_sending) {
        return;
    }
    // The send waits for the captcha's answer, which comes back through these callbacks.
    m_sendReq.reset();
    updateLoading();
    dismissKeyboard();
    NavigationController* navigation = navigationController();
    // With no stack to show the captcha on, no answer could come, so the send is ended here as a
    // network error.
    if (!navigation || hasLeftNavigationStack()) {
        endSend();
        AlertManager::showWarningAlertWithText(
            Response::alertStringFromResponseCode(ResponseCodes::NetworkError), nullptr);
        return;
    }
    if (!m_captchaView) {
        m_captchaView = new CaptchaView();
    }
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    m_captchaView->showForOpener(this, navigation, image, session);
}

void UserConversation::addMessageToList(const MessagePtr& message) {
    if (!m_msgList || !message) {
        return;
    }
    // The balloon holds its own copy, with the stored id, so deleting it deletes the row.
    MessagePtr shown = message->copy();
    shown->setMsgId(message->msgId());
    shown->setType(message->type());
    shown->setDate(message->date());
    shown->setContent(message->content());
    shown->setRead(message->read());
    UserMessage* row = m_msgList->addMessage(shown, true);
    // The content size grows before the scroll, so the new row already lies within the range that
    // can be scrolled to.
    m_scrollView->setContentSize(m_msgList->size());
    if (row) {
        m_scrollView->scrollRectToVisible(row->geometry(), true);
    }
}
