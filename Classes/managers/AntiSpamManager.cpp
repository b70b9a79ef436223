/*
 * Asks the service to filter or let through one sender, and passes the outcome to an
 * AntiSpamDelegate. setAntiSpamForUser builds the request and gives it a fresh AntiSpamManager as
 * its answering object; a reply goes on unread, while a failed or withheld request ends in fail.
 */
#include "managers/AntiSpamManager.h"

#include "managers/AlertDelegate.h"
#include "managers/AlertManager.h"
#include "managers/UserRequest.h"
#include "platform/Log.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

std::shared_ptr<Request> AntiSpamManager::setAntiSpamForUser(const ContactLike& contact, bool on,
                                                             AntiSpamDelegate* delegate) {
    auto request = UserRequest::create(RequestAction::AntiSpam);
    request->addField(Field("n", "1"));
    // The screen name wins when there is one; the number is sent only for a contact without a
    // name.
    if (!contact.screenName().isEmpty()) {
        request->addField(Field("s[0][u]", contact.screenName()));
    } else {
        request->addField(Field("s[0][p]", contact.formattedPhoneNumber()));
    }
    request->addField(Field("s[0][r]", on ? "0" : "1"));
    auto answer = std::make_shared<AntiSpamManager>();
    answer->setResponseDelegate(delegate);
    answer->setRequestCode('k');
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}

void AntiSpamManager::requestSuccess(const Response& response) {
    if (AntiSpamDelegate* delegate = m_responseDelegate.get()) {
        delegate->antiSpamResponse(response);
    }
}

void AntiSpamManager::requestError() {
    Log::line("Network error");
    fail(ResponseCodes::NetworkError);
}

void AntiSpamManager::requestWithheld() {
    fail(ResponseCodes::PasswordWithheld);
}

void AntiSpamManager::fail(int code) {
    AntiSpamDelegate* delegate = m_responseDelegate.get();
    // The cast yields null when there is no delegate or it is not an AlertDelegate too; the
    // warning is then raised without one. It comes before antiSpamRequestFailed, whose receivers
    // count on it being queued already.
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                           dynamic_cast<AlertDelegate*>(delegate));
    if (delegate) {
        delegate->antiSpamRequestFailed();
    }
}
