// The sending side of the composer: the batch's callbacks, the outcome texts, the notices and
// the invitation question.
#include <QLabel>
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "managers/AlertQueue.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "platform/Log.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "screens/blocks/accountpicker/OverlayTransition.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ComposerDraft.h"
#include "screens/composer/ComposerInvitation.h"
#include "screens/composer/ComposerOutgoing.h"
#include "screens/composer/ComposerRequestRelay.h"
#include "screens/composer/ComposerSendChecks.h"
#include "screens/composer/MessageComposer.h"
#include "screens/main/InboxRefreshing.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "screens/sending/CaptchaView.h"
#include "screens/sending/ReportTableController.h"
#include "screens/sending/SendOutcomeText.h"
#include "screens/social/SocialServiceEditor.h"
#include "service/Request.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kOverlayFadeMs = 250;
}

void MessageComposer::setConversationList(UserConversationList* list) {
    m_conversationList = list;
}

bool MessageComposer::isSending() const {
    return m_batch->sending();
}

// Does nothing without a message or while a batch runs. retrySend() comes here directly, without
// passing through sendMessage().
void MessageComposer::startSending() {
    if (!m_msg || isSending()) {
        return;
    }
    // A message to the tracking number needs the social network's login first: the user
    // completes it and sends again.
    if (m_msg->isTwitterTracking()) {
        const SocialServicePtr twitter = AccountManager::twitterSocialService();
        if (!twitter || !twitter->isComplete()) {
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
    // sendingChanged() is going to show the overlay, so a start during a running transition is
    // dropped; it is not kept for later.
    if (m_transition && m_transition->transitioning()) {
        return;
    }
    // Replaced only when there is a stack now, so a composer that is off the stack keeps the one
    // it knew.
    if (navigationController()) {
        m_batchNavigation = navigationController();
    }
    // Has to come before start(): recipientSent() reads who is left from m_batchDraft, and would
    // take a missing draft for an empty list.
    storeBatchDraft();
    m_batch->start(m_msg->receivers());
}

void MessageComposer::storeBatchDraft() {
    // A copy, because recipientSent() shortens its recipient list while m_msg keeps the full one.
    // It takes the default draft's id, so it is stored in that draft's place.
    m_batchDraft = m_msg->copy();
    m_batchDraft->setMsgId(DefaultDraftId);
    m_batchDraft->setBase64Picture(m_msg->base64Picture());
    ComposerDraft::setDraftMessage(m_batchDraft);
    MessageManager::saveDraft();
}

void MessageComposer::cancelSending() {
    m_batch->cancel();
}

// Narrows the message to the recipients that failed and sends again: after A, B and C with only B
// failing, the receivers become B alone. The batch is asked for them before startSending() hands
// it the new list.
void MessageComposer::retrySend() {
    if (isSending() || !m_msg) {
        return;
    }
    NavigationController* navigation = navigationController();
    // The report is popped only while it is the top screen; otherwise the pop would remove some
    // other screen.
    if (navigation && m_reportView && navigation->topViewController() == m_reportView) {
        navigation->popViewControllerAnimated(true);
    }
    m_msg->setReceivers(m_batch->failedRecipients());
    // The status depends on the recipients, so it is worked out again for the shorter list before
    // the send.
    updateSpecialNumberStatus(ComposerSendChecks::specialNumberStatusFor(m_msg->receivers()));
    startSending();
}

// The captcha screen's results carry no request token, so they skip the check in relayedResult();
// the source tells the batch where they come from. The three methods below do the same.
void MessageComposer::messageSent(const Response& reply, const QString& senderName) {
    m_batch->messageSent(reply, senderName, ComposerBatch::Source::Captcha);
}

void MessageComposer::messageError(int code) {
    m_batch->messageError(code, ComposerBatch::Source::Captcha);
}

void MessageComposer::specialMessageError(const Response& reply) {
    m_batch->specialMessageError(reply, ComposerBatch::Source::Captcha);
}

void MessageComposer::requestSuccess(const Response& reply) {
    m_batch->requestSuccess(reply, ComposerBatch::Source::Captcha);
}

// Each send and each cancel raises m_requestToken, so only the newest relay gets through: if token
// 3 is cancelled, the current one becomes 4 and a late result of 3 is dropped.
void MessageComposer::relayedResult(int token, const std::function<void(ComposerBatch&)>& deliver) {
    if (token != m_requestToken) {
        return;
    }
    // Dropped before the delivery, because the batch may answer by sending to the next recipient,
    // which puts a new request here; a reset afterwards would lose that one.
    m_sendReq.reset();
    deliver(*m_batch);
}

void MessageComposer::relayedCaptcha(int token, const QString& image, const QString& session) {
    if (token != m_requestToken) {
        return;
    }
    m_sendReq.reset();
    m_batch->showCaptcha(image, session);
}

void MessageComposer::sendToRecipient(const ContactPtr& recipient) {
    // Built from m_msg anew for each recipient and kept, since recipientSent() makes the stored
    // copy from it.
    m_outgoing = ComposerOutgoing::outgoingMessage(*m_msg, recipient, m_batchServiceId);
    // The raised token makes the previous relay stale at once, even though that object lives a
    // little longer.
    auto* relay = new ComposerRequestRelay(this, ++m_requestToken, this);
    if (m_relay) {
        // Deleted later, not now: this call may have been reached from within that relay's own
        // callback.
        m_relay->deleteLater();
    }
    m_relay = relay;
    // With no sender the recipient fails through the new relay, the same way as a real network
    // error; its token is already the current one, so the result is accepted.
    if (!m_sender) {
        relay->messageError(ResponseCodes::NetworkError);
        return;
    }
    m_sendReq = m_sender(m_outgoing, relay);
}

void MessageComposer::cancelRecipientRequest() {
    if (m_sendReq) {
        m_sendReq->cancelRequest();
    }
    m_sendReq.reset();
    // Cancelling the request may not stop a result that is already on its way; the new token makes
    // relayedResult() and relayedCaptcha() ignore it.
    ++m_requestToken;
}

// m_workBegun pairs beginWork() with endWork(), so a repeated call with the same value does not
// count twice. endWork() stays last, after the members have been used, as it ends the hold on the
// screen.
void MessageComposer::sendingChanged(bool sending) {
    // The screen stays alive until its batch has ended, also when the user has left it.
    if (sending && !m_workBegun) {
        m_workBegun = true;
        beginWork();
    }
    if (m_sendBtn) {
        m_sendBtn->setText(sending ? qtTrId("Cancel") : qtTrId("Send"));
    }
    m_sendingText = sending ? qtTrId("PreSend") : QString();
    if (m_sendingLbl) {
        m_sendingLbl->setText(m_sendingText);
    }
    if (m_transition) {
        if (sending) {
            m_transition->show(m_loadingView, kOverlayFadeMs);
        } else {
            m_transition->hide(kOverlayFadeMs);
        }
    }
    if (!sending && m_workBegun) {
        m_workBegun = false;
        endWork();
    }
}

void MessageComposer::sendingProgress(int position, int count) {
    m_sendingText = qtTrId("SendingCount").arg(QString::number(position), QString::number(count));
    if (m_sendingLbl) {
        m_sendingLbl->setText(m_sendingText);
    }
}

QString MessageComposer::sendingText() const {
    return m_sendingText;
}

// With A, B and C in the draft and B sent, A and C stay. The store is written first, then the held
// draft is brought in line with it.
void MessageComposer::recipientSent(const ContactPtr& recipient) {
    // The stored draft keeps whoever is still to be sent to; with nobody left it goes.
    QList<ContactPtr> left = m_batchDraft ? m_batchDraft->receivers() : QList<ContactPtr>();
    left.removeAll(recipient);
    const MessagePtr copy =
        m_outgoing ? ComposerOutgoing::sentCopy(*m_msg, *m_outgoing, recipient) : nullptr;
    // The last argument tells the store that nobody is left to send to.
    const bool stored = MessageManager::saveRecipientSent(copy, recipient, left.isEmpty());
    if (!stored) {
        Log::line("The sent message and the draft without its recipient could not be stored");
    }
    // Done even when storing failed: the message has gone out, and a recipient kept in the draft
    // would get it a second time.
    if (left.isEmpty()) {
        m_batchDraft.reset();
        ComposerDraft::setDraftMessage(nullptr);
    } else {
        m_batchDraft->setReceivers(left);
        ComposerDraft::setDraftMessage(m_batchDraft);
    }
    if (!copy) {
        return;
    }
    if (!stored) {
        // Gone out all the same: the user hears it, and no list row points at nothing.
        AlertManager::showWarningAlertWithText(qtTrId("SentNotStored"), nullptr);
        return;
    }
    // The list may not have been set, or may be gone; it is then looked up at the bottom of the
    // batch's stack and kept for the next recipients.
    if (!m_conversationList && m_batchNavigation) {
        if (auto* main = dynamic_cast<UserConversationListContainer*>(
                m_batchNavigation->firstViewController())) {
            m_conversationList = main->mList();
        }
    }
    if (m_conversationList) {
        m_conversationList->updateConversationCell(copy, MessageTypeSent);
    }
}

bool MessageComposer::presentCaptcha(const QString& image, const QString& session) {
    // Off the stack nobody can answer it: the recipient then fails and stays retriable.
    NavigationController* navigation = navigationController();
    if (!navigation || hasLeftNavigationStack()) {
        return false;
    }
    if (!m_captchaView) {
        m_captchaView = new CaptchaView();
    }
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    m_captchaView->showForOpener(this, navigation, image, session);
    return true;
}

// Only queues the notice; singleFailed() and lastSucceeded() start the display once theirs are in.
// The composer is passed as the delegate, so the pressed button comes back to
// actionButtonClicked().
void MessageComposer::queueNotice(const QString& title, const QString& text, int type) {
    AlertQueue::standardAlertQueue()->addAlertWithTitle(title, text, AlertType(type), this);
}

void MessageComposer::singleSent(const ContactPtr&, const Response& reply,
                                 const QString& senderName) {
    const bool canSendInvites = SettingsManager::intValueForKey(SettingsKeys::CanSendInvites) == 1;
    // Notices meant for the composer go through the queue with it as delegate; the others are
    // plain confirmations that nobody needs an answer from.
    for (const ComposerNotice& notice : SendOutcomeText::outcomeAlerts(
             reply, senderName, m_batchServiceId, m_batchServiceName, canSendInvites)) {
        if (notice.toComposer) {
            queueNotice(notice.title, notice.text, notice.type);
        } else {
            AlertManager::showConfirmAlertWithText(notice.text, nullptr);
        }
    }
    // Emptied only after the notices are built, and before the pop takes the user back to the root
    // screen.
    resetMessage();
    if (navigationController()) {
        navigationController()->popToRootViewControllerAnimated(true);
    }
}

// A number that is not present leads to a question instead of a warning. The contact is remembered
// before the question is queued, because the answer brings only a button index.
void MessageComposer::singleFailed(const ContactPtr& recipient, ResponseCode code) {
    if (code == ResponseCodes::MirvoInNumberNotPresent) {
        m_currentInvitingContact = recipient;
        queueNotice(qtTrId("Important"), qtTrId("InviteFriend?").arg(recipient->displayString()),
                    AlertTypeYesNo);
        AlertQueue::standardAlertQueue()->startDisplay();
        return;
    }
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
}

void MessageComposer::specialError(const Response& reply) {
    AlertManager::showWarningAlertWithText(SendOutcomeText::specialErrorText(reply), nullptr);
}

void MessageComposer::lastSucceeded(const ContactPtr& recipient, const Response& reply) {
    for (const ComposerNotice& notice :
         SendOutcomeText::notices(reply, recipient->displayString(), m_popupTexts)) {
        // Of all the notices only an inviting one sets the contact, so that a "Yes" finds whom to
        // invite.
        if (notice.invites) {
            m_currentInvitingContact = recipient;
        }
        queueNotice(notice.title, notice.text, notice.type);
    }
    AlertQueue::standardAlertQueue()->startDisplay();
    // Taken from the batch's start, not from navigationController(), which may be null by now. A
    // root screen that cannot refresh an inbox is passed over.
    NavigationController* navigation = m_batchNavigation;
    if (auto* main = navigation ? dynamic_cast<InboxRefreshing*>(navigation->firstViewController())
                                : nullptr) {
        main->refreshMirvoIn();
    }
    // The stored draft is not deleted here: it follows the batch, and went with the last
    // recipient sent; a recipient that failed before is still in it.
}

// After a failure the message stays as it is, since retrySend() needs its text and picture; it is
// emptied only when everyone was reached.
void MessageComposer::multipleEnded(bool anyFailed) {
    if (anyFailed) {
        AlertManager::showWarningAlertWithText(qtTrId("MultipleSendFailed"), nullptr);
    } else {
        resetMessage();
    }
}

ReportTableController* MessageComposer::reportView() const {
    return m_reportView;
}

void MessageComposer::showReport(const QList<ReportRow>& rows, bool retriable) {
    NavigationController* navigation = navigationController();
    if (!navigation || hasLeftNavigationStack()) {
        return;
    }
    auto* report = new ReportTableController();
    report->view();  // its table takes the rows once it exists
    report->setReportList(rows);
    if (retriable) {
        auto* retry = new BarButtonItem(qtTrId("RetrySend"), BarButtonItem::StyleBordered, report);
        // The composer is the connection's context, so the button does nothing once the composer
        // is gone.
        connect(retry, &BarButtonItem::triggered, this, [this] { retrySend(); });
        report->navigationItem()->setRightBarButtonItem(retry);
    }
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    // Remembered so that retrySend() can tell whether the report is still on top.
    m_reportView = report;
    navigation->pushViewController(report, true);
}

// The batch's shortened copy is given up and the edited message becomes the held draft again.
void MessageComposer::messageKept() {
    m_batchDraft.reset();
    if (m_msg) {
        ComposerDraft::setDraftMessage(m_msg);
    }
}

// Button 1 is the "Yes"; other buttons, or no remembered contact, do nothing.
void MessageComposer::actionButtonClicked(int buttonIndex) {
    if (buttonIndex == 1 && m_currentInvitingContact) {
        m_invitation->invite(m_currentInvitingContact);
    }
}
