/*
 * Finds the user's account of the standard service, keeps the app badge at the number of unread
 * messages, and sends the user's answers about which senders are allowed. The account is cached
 * for the whole process: it is read on first use and stays until it is reloaded or reset. For the
 * requests, an instance acts as the receiver of one answer. Its last request number and its
 * delegate must be set before sending, because the callbacks use that number to choose whom to
 * tell.
 */
#include "managers/MirvoInManager.h"

#include "managers/UserRequest.h"

#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "model/ServiceId.h"
#include "model/User.h"
#include "platform/Badge.h"
#include "platform/Log.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SQLite.h"

namespace {
// Returned by reference, so that reloading and resetting assign to the one shared pointer.
AccountPtr& cachedAccount() {
    static AccountPtr account;
    return account;
}

constexpr int kAuthRequest = 1;
constexpr int kNotificationStatusRequest = 2;
}  // namespace

// If no account matches, the cache stays null and the next call queries again, so an account added
// later is found without a reset.
AccountPtr MirvoInManager::mirvoInAccount() {
    if (!cachedAccount()) {
        reloadMirvoInAccount();
    }
    return cachedAccount();
}

// The username is bound when the query runs, so a cached account does not follow a change of user
// until this or resetMirvoInAccount is called. The old entry is replaced even if no row is found.
void MirvoInManager::reloadMirvoInAccount() {
    const SQLite::Rows rows = SQLite::read(
        "SELECT a.*, s.name AS sname, s.max_length AS sml, s.optionals AS optionals, "
        "s.cost AS cost FROM accounts a JOIN services s ON a.service_id = s.id "
        "WHERE a.service_id = ?1 AND a.username = ?2 LIMIT 1",
        {int(ServiceIdStandard), User::getInstance()->username()});
    cachedAccount() = rows.isEmpty() ? nullptr : AccountManager::accountFromDBRow(rows.first());
}

void MirvoInManager::resetMirvoInAccount() {
    cachedAccount() = nullptr;
}

void MirvoInManager::updateAppBadge() {
    // A failed count is -1 and shows as 0.
    Badge::setNumber(qMax(0, MessageManager::allUnreadMessages()));
}

// Answers become numbered field pairs: the first sender gives s[0][p] with its number and s[0][r]
// with 1 for allowed or 0 for refused, the second s[1][p] and s[1][r]. Field n is the reverse of
// onRequest.
std::shared_ptr<Request> MirvoInManager::authUserList(const QList<MirvoInAuth>& answers,
                                                      bool onRequest,
                                                      AuthRequestDelegate* delegate) {
    auto request = UserRequest::create(RequestAction::AntiSpam);
    for (qsizetype k = 0; k < answers.size(); ++k) {
        request->addField(Field(QString("s[%1][p]").arg(k), answers.at(k).phoneNumber()));
        request->addField(Field(QString("s[%1][r]").arg(k), answers.at(k).auth() ? "1" : "0"));
    }
    request->addField(Field("n", onRequest ? "0" : "1"));
    auto answer = std::make_shared<MirvoInManager>();
    answer->setLastRequest(kAuthRequest);
    answer->setResponseDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}

// Takes the answer for the last contact in the list; button 0 allows, every other index refuses.
// With A and B listed, the first click answers for B and the second for A, and only then are both
// sent in one request. Clicks on an empty list are ignored.
void MirvoInManager::clickedButtonAtIndex(int buttonIndex) {
    if (m_userList.isEmpty()) {
        return;
    }
    const ContactPtr contact = m_userList.takeLast();
    m_usersToAuth.append(MirvoInAuth(contact->formattedPhoneNumber(), buttonIndex == 0));
    if (m_userList.isEmpty()) {
        authUserList(m_usersToAuth, m_requestedAuth, m_authDelegate.get());
    }
}

void MirvoInManager::newAuthRequest() {
    // Takes the next contact to ask about; asking is left to a screen that nothing opens.
    if (!m_userList.isEmpty()) {
        [[maybe_unused]] const ContactPtr next = m_userList.last();
    }
}

void MirvoInManager::requestSuccess(const Response& response) {
    const int code = response.intCode();
    AuthRequestDelegate* auth = m_responseDelegate.get();
    NotificationStatusDelegate* status = m_notificationDelegate.get();
    if (code != ResponseCodes::OkGeneric) {
        Log::line(QString("Request error: %1").arg(code));
        if (m_lastRequest == kAuthRequest && auth) {
            auth->authRequestError(code);
        } else if (m_lastRequest == kNotificationStatusRequest && status) {
            status->notificationStatusError(code);
        }
        return;
    }
    if (m_lastRequest == kAuthRequest && auth) {
        auth->authRequestSuccess(response);
    } else if (m_lastRequest == kNotificationStatusRequest && status) {
        // Requests 4 and 5 need no delegate and are handled by this class itself, but only after a
        // successful code; their errors are just logged above.
        status->notificationStatusUpdate(response);
    } else if (m_lastRequest == 4 || m_lastRequest == 5) {
        handleStartupNotificationResponse(response, m_lastRequest);
    }
}

// The status delegate hears of a failed connection as code 0, while requestWithheld gives it
// PasswordWithheld, so the two causes can be told apart.
void MirvoInManager::requestError() {
    Log::line("Network error");
    if (m_lastRequest == kNotificationStatusRequest) {
        if (NotificationStatusDelegate* status = m_notificationDelegate.get()) {
            status->notificationStatusError(0);
        }
    }
}

void MirvoInManager::requestWithheld() {
    if (m_lastRequest == kNotificationStatusRequest) {
        if (NotificationStatusDelegate* status = m_notificationDelegate.get()) {
            status->notificationStatusError(ResponseCodes::PasswordWithheld);
        }
    }
}
