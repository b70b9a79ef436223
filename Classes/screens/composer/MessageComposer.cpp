/*
 * Prepares a message for sending and holds the composer's current message, which setMsg also
 * stores as the draft. Each way of sending goes through prepareSend, which fills in content,
 * account and batch service, and then reaches startSending. sendMessage may pause in between to
 * ask about the signature; the alert's answer resumes it through clickedButtonAtIndex.
 */
#include "screens/composer/MessageComposer.h"

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Timers.h"
#include "screens/blocks/textbox/ComposerTextRules.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ComposerDraft.h"
#include "screens/composer/ComposerInvitation.h"
#include "screens/composer/ComposerRequestRelay.h"
#include "screens/composer/ComposerSendChecks.h"

namespace {
constexpr int kAutosendDelayMs = 800;
}

MessageComposer::MessageComposer(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_batch(new ComposerBatch(this, this)),
      m_invitation(new ComposerInvitation(this)),
      m_sender([](const MessagePtr& message, ComposerRequestRelay* relay) {
          return MessageManager::sendMessage(message, relay);
      }),
      m_popupTexts([](int code) { return MessageManager::viralPopupTextForCode(code); }) {}

MessageComposer::~MessageComposer() {
    // The view goes after this part of the screen, and its focus change must not reach it.
    if (PhoneWindow* window = PhoneWindow::instance()) {
        disconnect(window, nullptr, this, nullptr);
    }
}

MessagePtr MessageComposer::draftMessage() {
    return ComposerDraft::draftMessage();
}

void MessageComposer::deleteDraftMessage() {
    ComposerDraft::deleteDraftMessage();
}

// The special-number status is derived from the receivers and must follow every change of message,
// since prepareSend picks the service id by it.
void MessageComposer::setMsg(const MessagePtr& message) {
    m_msg = message;
    ComposerDraft::setDraftMessage(message);
    m_specialNumberStatus =
        message ? ComposerSendChecks::specialNumberStatusFor(message->receivers()) : 0;
}

void MessageComposer::setAutosend(bool autosend) {
    m_autosend = autosend;
}

void MessageComposer::viewDidLoad() {
    // A message set beforehand wins over the stored draft. A stored draft is assigned directly, as
    // it needs no storing again, but its status still has to be computed; a new one goes through
    // setMsg, which does both.
    if (!m_msg) {
        m_msg = draftMessage();
        if (!m_msg) {
            setMsg(ComposerDraft::newDraft());
        } else {
            m_specialNumberStatus = ComposerSendChecks::specialNumberStatusFor(m_msg->receivers());
        }
    }
    buildView();
    if (m_autosend) {
        Timers::singleShot(kAutosendDelayMs, this, [this] {
            // The checks run here too: a message from another application is held to them.
            if (!isSending() && prepareSend()) {
                startSending();
            }
        });
    }
}

// Gives 0 when the message, its account or the account's service is absent.
int MessageComposer::currentMaxLength() const {
    const AccountPtr account = m_msg ? m_msg->account() : nullptr;
    return account && account->service() ? account->service()->maxLength() : 0;
}

void MessageComposer::deleteMessageContent() {
    // While a send is in flight the message is left untouched.
    if (!m_msg || isSending()) {
        return;
    }
    resetMessage();
    removePicture();
    setMessageText(QString());
    autoFirstResponder();
}

bool MessageComposer::prepareSend() {
    if (!m_msg) {
        return false;
    }
    // The text on screen is copied into the message first, because the checks here and the
    // signature question in sendMessage read it from there.
    m_msg->setContent(messageText());
    const ComposerSendChecks::Result check =
        ComposerSendChecks::check(m_msg->receivers(), m_msg->content());
    if (check.verdict != ComposerSendChecks::SendAllowed) {
        AlertManager::showWarningAlertWithText(ComposerSendChecks::warningText(check), nullptr);
        return false;
    }
    // The account has to be settled before the service is read below. If there is still none, the
    // service id passed on is 0 and the service name is empty.
    if (!m_msg->account()) {
        m_msg->editAccount(AccountManager::defaultAccount(), LCRStatusAutomatic);
    }
    const AccountPtr account = m_msg->account();
    const ServicePtr service = account ? account->service() : nullptr;
    m_batchServiceId = ComposerSendChecks::serviceIdForSend(
        m_msg->isTwitterTracking(), m_specialNumberStatus, service ? service->sId() : 0);
    m_batchServiceName = service ? service->name() : QString();
    return true;
}

void MessageComposer::sendMessage() {
    // Never a second batch over one in flight: the return key, a line break and the send button
    // all come here.
    if (isSending() || !prepareSend()) {
        return;
    }
    const AccountPtr account = m_msg->account();
    const QString signature = account ? account->signature() : QString();
    // Counted after prepareSend, which may just have assigned the account whose service sets the
    // maximum length.
    const int remaining = ComposerTextRules::charactersLeft(m_msg->content(), currentMaxLength(),
                                                            Message::specialCharacters());
    if (ComposerSendChecks::offersSignature(signature, remaining)) {
        // The answer arrives later in clickedButtonAtIndex, which uses this name to find the step
        // to resume. Nothing is sent until then.
        m_actionSheetResponse = "responseToAddSignatureQuestion";
        AlertManager::showQuestionAlertWithText(qtTrId("AddSignature?"), qtTrId("No"),
                                                qtTrId("Yes"), QString(), nullptr, this);
        return;
    }
    startSending();
}

void MessageComposer::clickedButtonAtIndex(ActionSheetHandle*, int buttonIndex) {
    const QString handler = m_actionSheetResponse;
    // Cleared before the handler runs, so one question is answered once and a further click
    // without a new question does nothing.
    m_actionSheetResponse.clear();
    if (handler == "responseToAddSignatureQuestion") {
        responseToAddSignatureQuestion(buttonIndex);
    }
}

// Index 0 appends the signature to the message's content; any other index leaves it as it is. The
// message is sent in both cases, with the service id and name that prepareSend stored.
void MessageComposer::responseToAddSignatureQuestion(int index) {
    if (index == 0 && m_msg && m_msg->account()) {
        m_msg->setContent(
            ComposerSendChecks::withSignature(m_msg->content(), m_msg->account()->signature()));
    }
    startSending();
}
