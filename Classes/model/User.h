#pragma once

#include <QObject>
#include <QString>

#include "model/LoginDelegate.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// The one user of the service on this device: the name and password that sign nearly every
// request, and the login, registration and activation requests that give the user an account.
class User : public QObject, public ResponseDelegate {
    Q_OBJECT
public:
    static User* getInstance();
    // Stores the name in the settings and the password in the credential store, then gives both
    // to every own-tier account.
    static void saveUser();
    // Loads the saved name and password into the single user (null texts when never saved). A
    // password that an earlier version left in the settings is moved into the credential store.
    static User* savedUser();
    // For tests: a new single user, with no name, no password and both flags off.
    static void resetInstance();

    // Action e. The number names this request in the answer's callback.
    int startLogin();
    // Action w, one stage per call: the first sends p "0", the next p "1", and so on in turn.
    void registerWithUsername(const QString& username, const QString& phoneNumber,
                              const QString& email);
    // Action y: the service texts a code to the number.
    void requestActivationCodeForNumber(const QString& number);
    // Action z: the code the user typed. The number names this request in the answer's callback.
    int sendActivationCode(const QString& code);

    QString username() const { return m_username; }
    void setUsername(const QString& username) { m_username = username; }
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    // The credential store could not be read: the password is not the stored one, and saving
    // leaves the stored one alone.
    bool passwordUnknown() const { return m_passwordUnknown; }
    // Why a request that needs the unknown password is held back.
    static constexpr const char* kPasswordUnknownReason =
        "the service password could not be read from the credential store";
    // The delegate of the requests sent from now on; each answer goes to the delegate of its
    // own request.
    LoginDelegate* loginDelegate() const { return m_loginDelegate.get(); }
    void setLoginDelegate(LoginDelegate* delegate) { m_loginDelegate = delegate; }
    // The newest login or activation code whose acceptance was saved; an older request's late
    // success must not overwrite it.
    int acceptedRequest() const { return m_acceptedRequest; }
    void setAcceptedRequest(int request) { m_acceptedRequest = qMax(m_acceptedRequest, request); }
    bool regFirstStepDone() const { return m_regFirstStepDone; }
    void setRegFirstStepDone(bool done) { m_regFirstStepDone = done; }
    // A registration or activation-code reply is awaited.
    bool registration() const { return m_registration; }

    // The reply to the request last answered; which callbacks it gets follows the kind of
    // request it answers.
    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

private:
    User() = default;
    // Sends the request to the main endpoint and returns its number. Registration and
    // activation-code requests turn registration mode on; their replies get the registration
    // callbacks, the others' the login callbacks.
    int send(const std::shared_ptr<Request>& request, bool registration);
    void answered(const Response& response, LoginDelegate* delegate, int request);
    void reportFailure(int code, LoginDelegate* delegate, int request);

    QString m_username;
    QString m_password;
    DelegateRef<LoginDelegate> m_loginDelegate;
    bool m_registration = false;
    bool m_regFirstStepDone = false;
    bool m_passwordUnknown = false;
    int m_lastRequest = 0;
    int m_acceptedRequest = 0;

    class Answer;
};
