#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "managers/AuthRequestDelegate.h"
#include "managers/MirvoInAuth.h"
#include "managers/NotificationStatusDelegate.h"
#include "model/Account.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// Received messages: the inbox reply read into messages, their storing together with the
// download markers, the receiving account and the badge. An instance answers one request of the
// receiving feature.
class MirvoInManager : public ResponseDelegate {
public:
    // What one inbox reply holds: the messages in reply order and the markers it carried.
    struct Inbox {
        QList<MessagePtr> messages;
        std::optional<QString> lastDownload;   // "o"
        std::optional<QString> lastTwitterId;  // "os"
    };

    // Reads the reply; writes nothing, so that the markers advance only with saveInbox.
    static Inbox messageListFromResponse(const Response& response);
    // Stores the messages as received ones, marks their senders as users of the service, then
    // stores the markers; all or nothing. Recounts the badge. False when nothing was stored.
    static bool saveInbox(const Inbox& inbox);

    static AccountPtr mirvoInAccount();
    static void reloadMirvoInAccount();
    // For tests: forgets the cached account.
    static void resetMirvoInAccount();
    // The badge shows the unread count; a count that failed shows no badge, never a negative.
    static void updateAppBadge();

    // Sender authorisation (action m): each answer's number with "1" (allowed) or "0", then n.
    static std::shared_ptr<Request> authUserList(const QList<MirvoInAuth>& answers, bool onRequest,
                                                 AuthRequestDelegate* delegate);

    // Notification status and settings (MirvoInManagerNotifications.cpp). The status request
    // t; its reply reaches the delegate.
    static std::shared_ptr<Request> requestNotificationStatusWithDelegate(
        NotificationStatusDelegate* delegate);
    // The status at start-up, answered with the settings for push (YES) or ring (NO).
    static void requestStartupNotificationStatus(bool push);
    // lastRequest 4 sends the status reply's numbers back with push, 5 with ring.
    static void handleStartupNotificationResponse(const Response& response, int notificationStatus);
    // The settings request for the status reply's active numbers with the type; nullptr (and
    // nothing sent) when the reply lists no number.
    static std::shared_ptr<Request> updateNotificationStatusFromResponse(const Response& response,
                                                                         int type);
    // The settings request u; "push_notification" becomes the type at once. A retry list
    // shorter than the numbers sends the empty text for the rest.
    static std::shared_ptr<Request> updateNotificationStatusWithNumberList(
        const QStringList& numbers, const QStringList& retries, const QString& freeNumber,
        const QString& classicNumber, int type);
    // Rings on the user's own number; nullptr without "my_phone_number".
    static std::shared_ptr<Request> editRingsSettingsWithRings(int rings, int retryRing);

    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

    // The answer to the question about the last contact of userList: button 0 allows it.
    void clickedButtonAtIndex(int buttonIndex);
    void newAuthRequest();

    int lastRequest() const { return m_lastRequest; }
    void setLastRequest(int lastRequest) { m_lastRequest = lastRequest; }
    AuthRequestDelegate* authDelegate() const { return m_authDelegate.get(); }
    void setAuthDelegate(AuthRequestDelegate* delegate) { m_authDelegate = delegate; }
    // Which request this instance answers: 1 the sender authorisation, 2 the notification
    // status for a screen, 3 the notification settings, 4 and 5 the status at start-up.
    AuthRequestDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(AuthRequestDelegate* delegate) { m_responseDelegate = delegate; }
    // The delegate of a notification-status request (lastRequest 2).
    NotificationStatusDelegate* notificationDelegate() const {
        return m_notificationDelegate.get();
    }
    void setNotificationDelegate(NotificationStatusDelegate* delegate) {
        m_notificationDelegate = delegate;
    }
    bool requestedAuth() const { return m_requestedAuth; }
    void setRequestedAuth(bool requested) { m_requestedAuth = requested; }
    const QList<ContactPtr>& userList() const { return m_userList; }
    void setUserList(const QList<ContactPtr>& users) { m_userList = users; }
    const QList<MirvoInAuth>& usersToAuth() const { return m_usersToAuth; }

private:
    static bool markSenderAsMember(const ContactPtr& sender);

    QList<ContactPtr> m_userList;
    QList<MirvoInAuth> m_usersToAuth;
    bool m_requestedAuth = false;
    DelegateRef<AuthRequestDelegate> m_authDelegate;
    DelegateRef<AuthRequestDelegate> m_responseDelegate;
    DelegateRef<NotificationStatusDelegate> m_notificationDelegate;
    int m_lastRequest = 0;
};
