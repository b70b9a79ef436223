/*
 * Builds one signed request with a status text, an optional picture and the login of each network
 * chosen, and turns its outcome into calls on a SocialPostDelegate. The static sendSocialMessage
 * makes a fresh SocialMessageManager for each post, gives it the caller's delegate and sets it as
 * the request's response delegate. The request callbacks then report success, a refusal, a failed
 * connection or a withheld request, provided the delegate is still there.
 */
#include "managers/SocialMessageManager.h"

#include "managers/AccountManager.h"
#include "managers/MirvoPictureManager.h"
#include "managers/UserRequest.h"
#include "platform/Log.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"

std::shared_ptr<Request> SocialMessageManager::sendSocialMessage(const QString& text,
                                                                 const QImage& picture,
                                                                 const QStringList& avoidList,
                                                                 SocialPostDelegate* delegate) {
    const QList<SocialServicePtr> networks = AccountManager::activeSocialServiceList();
    if (networks.isEmpty()) {
        if (delegate) {
            delegate->userMustConfigureServices();
        }
        return nullptr;
    }
    QString status = text;
    // Just one line break is dropped: "Hi\n\n" goes out as "Hi\n".
    if (status.endsWith('\n')) {
        status.chop(1);
    }
    auto request = UserRequest::create(RequestAction::SocialPost);
    request->addField(Field("t", status));
    if (!picture.isNull()) {
        Field field("f", MirvoPictureManager::imageToBase64(picture));
        field.setBase64(true);
        request->addField(field);
        request->addField(Field("T", "2"));
    }
    // Counts the networks written, not those looked at, so the indexes have no gaps: when the
    // second of three is skipped, the fields are s[0] and s[1].
    int k = 0;
    for (const SocialServicePtr& network : networks) {
        if (avoidList.contains(QString::number(network->sId()))) {
            continue;
        }
        const bool needsLogin = network->credentials() == 1;
        // Must come before the next test, which would take an unreadable password that comes back
        // empty for a missing one and silently skip the network.
        if (needsLogin && !network->username().isEmpty() && network->passwordUnavailable()) {
            // Its password is stored but cannot be read: dropping the network would post
            // elsewhere as if all went well, so nothing goes out.
            request->withhold("a network password could not be read from the credential store");
        }
        // Only networks that need a login are skipped for lack of one; the others are sent with
        // whatever name and password they hold, even empty.
        if (needsLogin && (network->username().isEmpty() || network->password().isEmpty())) {
            continue;
        }
        request->addField(Field(QString("s[%1][i]").arg(k), QString::number(network->sId())));
        request->addField(Field(QString("s[%1][u]").arg(k), network->username()));
        request->addField(
            Field(QString("s[%1][p]").arg(k), Request::mirvoEncrypt(network->password()), true));
        ++k;
    }
    auto answer = std::make_shared<SocialMessageManager>();
    answer->setResponseDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}

// The code is logged before the delegate is looked up, so a refused post leaves a trace even when
// nobody listens.
void SocialMessageManager::requestSuccess(const Response& response) {
    if (response.intCode() != 20) {
        Log::line(QString("Request error: %1").arg(response.intCode()));
    }
    SocialPostDelegate* delegate = m_responseDelegate.get();
    if (!delegate) {
        return;
    }
    if (response.intCode() == 20) {
        delegate->socialMessageSent(response);
    } else {
        delegate->socialMessageErrorWithResponse(&response);
    }
}

void SocialMessageManager::requestError() {
    Log::line("Network error");
    if (SocialPostDelegate* delegate = m_responseDelegate.get()) {
        delegate->socialMessageErrorWithResponse(nullptr);
    }
}

void SocialMessageManager::requestWithheld() {
    if (SocialPostDelegate* delegate = m_responseDelegate.get()) {
        delegate->socialMessageWithheld();
    }
}
