// The notification requests of MirvoInManager: how the service announces received messages
// (t for the status, u for the settings).
#include "managers/MirvoInManager.h"
#include "managers/NotificationType.h"
#include "managers/UserRequest.h"
#include "model/MirvoContact.h"
#include "model/TextValue.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kSettingsRequest = 3;
// The start-up tags carry the push or ring choice across the request;
// handleStartupNotificationResponse turns the tag back into a type.
constexpr int kStartupPush = 4;
constexpr int kStartupRing = 5;

// Gives each request a MirvoInManager of its own, so that the tag and the delegate belong to one
// reply and two requests under way cannot mix them up. Both are set before sendRequest, so the
// answering instance is complete when the reply comes.
std::shared_ptr<Request> send(const std::shared_ptr<Request>& request, int lastRequest,
                              NotificationStatusDelegate* delegate = nullptr) {
    auto answer = std::make_shared<MirvoInManager>();
    answer->setLastRequest(lastRequest);
    answer->setNotificationDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}
}  // namespace

std::shared_ptr<Request> MirvoInManager::requestNotificationStatusWithDelegate(
    NotificationStatusDelegate* delegate) {
    return send(UserRequest::create(RequestAction::NotificationStatus), 2, delegate);
}

void MirvoInManager::requestStartupNotificationStatus(bool push) {
    send(UserRequest::create(RequestAction::NotificationStatus),
         push ? kStartupPush : kStartupRing);
}

// Only 4 means push; any other value, not just 5, falls to ring.
void MirvoInManager::handleStartupNotificationResponse(const Response& response,
                                                       int notificationStatus) {
    updateNotificationStatusFromResponse(
        response, notificationStatus == kStartupPush ? NotificationTypePush : NotificationTypeRing);
}

// Joins three parallel lists by index. With p_n 111, 222, 333, p_s 1, 0 and p_a 5, 7, the second
// number is dropped for its state 0 and the third stays because it has no state: the result is
// +111 with retry 5 and +333 with the empty text. When every number is dropped, the request still
// goes out, without p entries.
std::shared_ptr<Request> MirvoInManager::updateNotificationStatusFromResponse(
    const Response& response, int type) {
    const QStringList numbers = response.arrayForKey("p_n");
    if (numbers.isEmpty()) {
        return nullptr;
    }
    const QStringList retries = response.arrayForKey("p_a");
    const QStringList states = response.arrayForKey("p_s");
    QStringList activeNumbers;
    QStringList activeRetries;
    for (int i = 0; i < numbers.size(); ++i) {
        // A number without a state of its own counts as active.
        if (i < states.size() && intValue(states[i]) <= 0) {
            continue;
        }
        activeNumbers << "+" + numbers[i];
        // Appended in step with the number, so that a position means the same entry in both lists
        // although skipped numbers shift the indexes.
        activeRetries << (i < retries.size() ? retries[i] : QString(""));
    }
    return updateNotificationStatusWithNumberList(activeNumbers, activeRetries,
                                                  response.fieldValueForKey("o"),
                                                  response.fieldValueForKey("s"), type);
}

std::shared_ptr<Request> MirvoInManager::updateNotificationStatusWithNumberList(
    const QStringList& numbers, const QStringList& retries, const QString& freeNumber,
    const QString& classicNumber, int type) {
    auto request = UserRequest::create(RequestAction::NotificationSettings);
    request->addField(Field("s", classicNumber));
    request->addField(Field("o", freeNumber));
    for (int k = 0; k < numbers.size(); ++k) {
        request->addField(Field(QString("p[%1][n]").arg(k),
                                MirvoContact::create(numbers[k])->formattedPhoneNumber()));
        request->addField(
            Field(QString("p[%1][a]").arg(k), k < retries.size() ? retries[k] : QString("")));
        // The state is fixed: updateNotificationStatusFromResponse leaves an inactive number out
        // rather than passing it on to be sent with 0.
        request->addField(Field(QString("p[%1][s]").arg(k), "1"));
    }
    request->addField(Field("n", QString::number(type)));
    send(request, kSettingsRequest);
    // As requested, whatever the reply will be.
    SettingsManager::writeValue(QString::number(type), SettingsKeys::PushNotification);
    return request;
}

// The stored number gets its plus sign before formatting, then fills s, o and the single p entry.
// No n field is sent and push_notification is not written, so the stored type stays as it was.
std::shared_ptr<Request> MirvoInManager::editRingsSettingsWithRings(int rings, int retryRing) {
    const QString own = SettingsManager::readValueForKey(SettingsKeys::MyPhoneNumber);
    if (own.isNull()) {
        return nullptr;
    }
    const QString number = MirvoContact::create("+" + own)->formattedPhoneNumber();
    auto request = UserRequest::create(RequestAction::NotificationSettings);
    request->addField(Field("s", number));
    request->addField(Field("o", number));
    request->addField(Field("p[0][n]", number));
    request->addField(Field("p[0][b]", QString::number(rings)));
    request->addField(Field("p[0][a]", QString::number(retryRing)));
    return send(request, kSettingsRequest);
}
