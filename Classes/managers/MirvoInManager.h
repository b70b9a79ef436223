#pragma once

#include <QList>
#include <QObject>
#include <QString>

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

    void requestSuccess(const Response& response) override;
    void requestError() override;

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
