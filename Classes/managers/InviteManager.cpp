/*
 * Sends one request that invites a list of contacts and passes its outcome to the caller's
 * delegate. sendInvite numbers the contacts in the request and attaches a new manager, whose
 * callbacks then report success, a refusal with its whole reply, or a bare code when no reply
 * came.
 */
#include "managers/InviteManager.h"

#include "managers/UserRequest.h"
#include "platform/Log.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

std::shared_ptr<Request> InviteManager::sendInvite(const QList<ContactPtr>& contacts,
                                                   const QString& name, InviteDelegate* delegate) {
    if (contacts.isEmpty()) {
        return nullptr;
    }
    auto request = UserRequest::create(RequestAction::Invitation);
    request->addField(Field("t", "1"));
    // A null or empty name has size 0, so the overload without a name adds no "n" field.
    if (name.size() > 1) {
        request->addField(Field("n", name));
    }
    // The index follows the list: three contacts give s[0][n], s[1][n] and s[2][n]. A null contact
    // still takes its place with an empty number, so the per-invitee codes of a reply stay in step
    // with the caller's list.
    for (int k = 0; k < contacts.size(); ++k) {
        request->addField(Field(QString("s[%1][n]").arg(k),
                                contacts[k] ? contacts[k]->formattedPhoneNumber() : ""));
    }
    auto answer = std::make_shared<InviteManager>();
    answer->setResponseDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}

std::shared_ptr<Request> InviteManager::sendInvite(const QList<ContactPtr>& contacts,
                                                   InviteDelegate* delegate) {
    return sendInvite(contacts, QString(), delegate);
}

void InviteManager::requestSuccess(const Response& response) {
    if (response.intCode() != 20) {
        Log::line(QString("Request error: %1").arg(response.intCode()));
    }
    // Fetched after the logging, so a refusal is logged even when nobody waits for it.
    InviteDelegate* delegate = m_responseDelegate.get();
    if (!delegate) {
        return;
    }
    if (response.intCode() == 20) {
        delegate->inviteSuccess(response);
    } else {
        delegate->inviteError(response);
    }
}

void InviteManager::requestError() {
    Log::line("Network error");
    if (InviteDelegate* delegate = m_responseDelegate.get()) {
        delegate->messageError(0);
    }
}

void InviteManager::requestWithheld() {
    if (InviteDelegate* delegate = m_responseDelegate.get()) {
        delegate->messageError(ResponseCodes::PasswordWithheld);
    }
}
