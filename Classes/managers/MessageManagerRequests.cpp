// The request side of MessageManager: sending, the captcha requests, the inbox download and
// the promotional popup texts.
#include <QCoreApplication>
#include <QTimer>

#include "managers/AccountManager.h"
#include "managers/CreditManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/UserRequest.h"
#include "model/ServiceId.h"
#include "model/User.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {

bool goesToMainEndpoint(int serviceId) {
    return serviceId < ServiceIdFirstEditable || serviceId == ServiceIdSpecialNumber ||
           serviceId == ServiceIdTracking;
}

// Each request gets its own MessageManager as receiver of its answer, so the delegate and tier
// name of one request cannot mix with those of another under way.
std::shared_ptr<MessageManager> answerFor(MessageSendingDelegate* delegate) {
    auto answer = std::make_shared<MessageManager>();
    answer->setResponseDelegate(delegate);
    return answer;
}

// Only a null value becomes "0". A setting stored as an empty string is passed on empty.
QString settingOrZero(const char* key) {
    const QString value = SettingsManager::readValueForKey(key);
    return value.isNull() ? QString("0") : value;
}

// Nothing can be sent: the caller hears it as a failed connection, never inside its own call.
void refuseLater(MessageSendingDelegate* delegate) {
    Log::line("Message not sent: no account or no receiver");
    // The delegate may be gone before the timer fires, so it is held through a guarded reference
    // and asked for again inside the callback.
    const DelegateRef<MessageSendingDelegate> guarded(delegate);
    // If the delegate is a QObject, it becomes the timer's context and Qt drops the call when it
    // is destroyed. Otherwise the application object serves as context, and the guarded reference
    // alone decides.
    QObject* context = dynamic_cast<QObject*>(delegate);
    QTimer::singleShot(0, context ? context : QCoreApplication::instance(), [guarded] {
        if (MessageSendingDelegate* target = guarded.get()) {
            target->messageError(0);
        }
    });
}
}  // namespace

// Lengths are UTF-16 units, and a limit of 0 or less means no limit. The cut must not split a
// surrogate pair: four letters and an emoji are 6 units, so with limit 5 the last unit kept would
// be half the emoji, and the cut moves back to 4.
QString MessageManager::cutToLength(const QString& text, int maxLength) {
    if (maxLength <= 0 || text.size() <= maxLength) {
        return text;
    }
    int cut = maxLength;
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return text.left(cut);
}

// Needs a message with an account, a service and a first receiver; otherwise it returns null and
// the delegate gets messageError(0) later. The message itself is changed on the way: its text is
// cut to the service's length and its picture encoded.
std::shared_ptr<Request> MessageManager::sendMessage(const MessagePtr& message,
                                                     MessageSendingDelegate* delegate) {
    const AccountPtr account = message ? message->account() : nullptr;
    const ServicePtr service = account ? account->service() : nullptr;
    // The order of the tests matters: a null message leaves service null, so the receivers are not
    // touched.
    if (!service || message->receivers().isEmpty() || !message->receivers().first()) {
        refuseLater(delegate);
        return nullptr;
    }
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::SendMessage);
    request->addField(Field("s", QString::number(service->sId())));
    User* user = User::getInstance();
    request->addField(Field("e", user->username()));
    request->addField(Request::scrambledField("d", user->password()));
    // An unknown password marks the request as withheld instead of ending the method here.
    // requestWithheld then reports this to the delegate under a code of its own, not as a failed
    // connection.
    if (user->passwordUnknown()) {
        request->withhold(User::kPasswordUnknownReason);
    }
    request->addField(Field("n", message->receivers().first()->formattedPhoneNumber()));
    // The cut text is written back to the message, so what the caller holds afterwards is the text
    // that was put into the request.
    message->setContent(cutToLength(message->content(), service->maxLength()));
    request->addField(Field("t", message->content()));
    // Fields u and p carry the Twitter login for a tracking message and the account's own login
    // otherwise. Without a Twitter service both are sent empty.
    if (message->isTwitterTracking()) {
        const SocialServicePtr twitter = AccountManager::twitterSocialService();
        request->addField(Field("u", twitter ? twitter->username() : QString("")));
        request->addField(
            Request::scrambledField("p", twitter ? twitter->password() : QString("")));
        if (twitter && twitter->passwordUnavailable()) {
            request->withhold("the Twitter password could not be read from the credential store");
        }
    } else {
        request->addField(Field("u", account->username()));
        // The account's password is added only if the service lists p among its optionals, so an
        // unreadable password does not hold up a service that needs none.
        if (service->hasOptional("p")) {
            request->addField(Request::scrambledField("p", account->password()));
            if (account->passwordUnavailable()) {
                request->withhold(
                    "the account password could not be read from the credential store");
            }
        }
    }
    request->addField(Field("q", "1"));
    request->addField(Field("w", "320"));
    if (service->hasOptional("f")) {
        request->addField(Field("f", account->signature()));
    }
    if (service->hasOptional("b")) {
        request->addField(Field("b", account->senderPhoneNumber()));
    }
    if (!message->picture().isNull() || !message->base64Picture().isEmpty()) {
        message->encodePicture();
        Field picture("I", message->base64Picture());
        picture.setBase64(true);
        request->addField(picture);
    }
    auto answer = answerFor(delegate);
    request->setResponseDelegate(answer);
    // The tier name must be set on the answer before the request is sent, because requestSuccess
    // hands it to messageSent. For the other endpoint it stays unset.
    if (goesToMainEndpoint(service->sId())) {
        answer->setMirvoMessageSent(service->completeName());
        RequestManager::sendRequest(request);
    } else {
        RequestManager::sendOptionalRequest(request);
    }
    return request;
}

// The session must be the z value that showCaptcha delivered with the picture, as it ties the text
// to that captcha. The result comes back through the same callbacks as a sent message.
std::shared_ptr<Request> MessageManager::sendCaptcha(const QString& text, const QString& session,
                                                     MessageSendingDelegate* delegate) {
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::CaptchaAnswer);
    request->addField(Field("p", text));
    request->addField(Field("z", session));
    request->setResponseDelegate(answerFor(delegate));
    RequestManager::sendOptionalRequest(request);
    return request;
}

std::shared_ptr<Request> MessageManager::refreshCaptchaForSession(
    const QString& session, MessageSendingDelegate* delegate) {
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::NewCaptcha);
    request->addField(Field("z", session));
    request->setResponseDelegate(answerFor(delegate));
    RequestManager::sendOptionalRequest(request);
    return request;
}

std::shared_ptr<Request> MessageManager::downloadInboxMessagesWithDelegate(
    InboxDownloadDelegate* delegate) {
    auto request = UserRequest::create(RequestAction::InboxDownload);
    request->addField(Field("n", "0"));
    // These two fields tell the server where the last download stopped. Before the first download
    // there is no such setting, and "0" is sent.
    request->addField(Field("o", settingOrZero(SettingsKeys::LastMirvoInDownload)));
    request->addField(Field("os", settingOrZero(SettingsKeys::LastTwitterId)));
    auto answer = std::make_shared<MessageManager>();
    answer->setInboxDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}

// Looks only in the first preferred language. With no row for the code in that language the result
// is a null string.
QString MessageManager::viralPopupTextForCode(int code) {
    const SQLite::Rows rows =
        SQLite::read("SELECT value FROM viral_popups WHERE id = ?1 AND lang = ?2",
                     {code, UserDefaults::firstPreferredLanguage()});
    return rows.isEmpty() ? QString() : rows.first().value("value");
}

// Sorts the answer by its code and by whether this object serves a download. Code 20 is valid for
// both kinds, 22, 23, 25 and 98 only for the sending side, and the rest ends in reportError. A
// delegate that has gone away is skipped.
void MessageManager::requestSuccess(const Response& response) {
    const int code = response.intCode();
    if (!m_download && (code == 20 || code == 22 || code == 23)) {
        // A message went out: what it cost is no longer in a credit read before.
        CreditManager::noteCreditChanged();
    }
    if (code == 20) {
        if (InboxDownloadDelegate* inbox = m_inboxDelegate.get()) {
            inbox->requestSuccess(response);
        } else if (MessageSendingDelegate* sending = m_responseDelegate.get()) {
            sending->requestSuccess(response);
        }
        // Comes after the delegate, so messages it has stored by then are in the count.
        MirvoInManager::updateAppBadge();
        return;
    }
    // A download has only the two callbacks: every other code is an error for it.
    if (!m_download && (code == 22 || code == 23 || code == 25 || code == 98)) {
        MessageSendingDelegate* sending = m_responseDelegate.get();
        if (!sending) {
            return;
        }
        if (code == 25) {
            sending->showCaptcha(response.fieldValueForKey("i"), response.fieldValueForKey("z"));
        } else if (code == 98) {
            sending->specialMessageError(response);
        } else {
            sending->messageSent(response, m_mirvoMessageSent);
        }
        return;
    }
    Log::line(QString("Request error: %1").arg(code));
    reportError(code);
}

void MessageManager::requestError() {
    Log::line("Network error");
    reportError(0);
}

void MessageManager::requestWithheld() {
    reportError(ResponseCodes::PasswordWithheld);
}

// The kind of request decides, not which delegate is still there: a download whose delegate has
// gone reports to nobody and does not fall through to the sending side.
void MessageManager::reportError(int code) {
    if (m_download) {
        if (InboxDownloadDelegate* inbox = m_inboxDelegate.get()) {
            inbox->messageError(code);
        }
    } else if (MessageSendingDelegate* sending = m_responseDelegate.get()) {
        sending->messageError(code);
    }
}
