// The conversation's inbox downloads, apart from its sends: the received messages are stored
// with their markers first, then this contact's become balloons carrying their stored ids.
#include "managers/AlertManager.h"
#include "managers/MirvoInManager.h"
#include "model/MessageType.h"
#include "platform/SoundPlayer.h"
#include "platform/ui/NavigationController.h"
#include "screens/conversation/ConversationInboxRelay.h"
#include "screens/conversation/UserConversation.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "service/Request.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

namespace {
constexpr int kDownloadRetryMs = 500;
}  // namespace

void UserConversation::refreshMessages() {
    if (m_refreshing) {
        return;
    }
    // One download at a time in the process (two would carry the same marker and store the
    // same messages twice): while another screen's runs, this one asks again shortly.
    if (!InboxDownloadGuard::tryBegin()) {
        m_scheduler->schedule(kDownloadRetryMs, [this]() { refreshMessages(); });
        return;
    }
    m_refreshing = true;
    updateLoading();
    beginWork();
    m_inboxReq = m_downloader ? m_downloader(m_inboxRelay) : nullptr;
    if (!m_downloader) {
        inboxFailed(0);
    }
}

void UserConversation::inboxDownloaded(const Response& reply) {
    if (!m_refreshing) {
        return;
    }
    m_refreshing = false;
    InboxDownloadGuard::end();
    m_inboxReq.reset();
    endWork();
    updateLoading();
    const MirvoInManager::Inbox inbox = MirvoInManager::messageListFromResponse(reply);
    QList<MessagePtr> ours;
    for (const MessagePtr& message : inbox.messages) {
        message->setType(MessageTypeReceived);
        // The same conversation is the same formatted number, whatever form the sender has.
        if (message->sender() && m_user && message->sender()->isEqualToContact(*m_user)) {
            message->setRead(1);
            message->decodePicture();
            ours.append(message);
        }
    }
    // Stored first, with the markers, so every balloon carries its stored id; a reply that
    // cannot be stored shows no balloon and moves no marker: the next download brings it again.
    if (!MirvoInManager::saveInbox(inbox)) {
        if (!inbox.messages.isEmpty()) {
            AlertManager::showWarningAlertWithText(qtTrId("InboxNotStored"), nullptr);
        }
        return;
    }
    if (!inbox.messages.isEmpty()) {
        SoundPlayer::play("sound");
    }
    for (const MessagePtr& message : ours) {
        addMessageToList(message);
    }
    if (!ours.isEmpty()) {
        updateLoading();  // the title again: a reply may have brought the contact's name
    }
    for (const MessagePtr& message : inbox.messages) {
        if (m_conversationList) {
            m_conversationList->updateConversationCell(message, MessageTypeReceived);
        }
    }
    if (NavigationController* navigation = navigationController()) {
        if (auto* main =
                dynamic_cast<UserConversationListContainer*>(navigation->firstViewController())) {
            main->refreshMirvoList();
        }
    }
}

void UserConversation::inboxFailed(int code) {
    if (!m_refreshing) {
        return;
    }
    m_refreshing = false;
    InboxDownloadGuard::end();
    m_inboxReq.reset();
    endWork();
    updateLoading();
    // Withheld for an unreadable password: the store's notice was shown at start.
    if (code != ResponseCodes::PasswordWithheld) {
        AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                               nullptr);
    }
}
