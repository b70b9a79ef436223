/*
 * Holds the single service user, loads and saves its credentials, and sends its login,
 * registration and activation requests. Each request goes through send(), which numbers it and
 * attaches an Answer holding its kind, delegate and number. The Answer hands the result to
 * answered() or reportFailure(), which call the login or the registration callbacks. A flag marks
 * a stored password that could not be read, so that saving does not overwrite it and requests that
 * need it are withheld.
 */
#include "model/User.h"

#include <QPointer>

#include "managers/AccountManager.h"
#include "managers/PasswordKeeper.h"
#include "model/MirvoContact.h"
#include "platform/CredentialStore.h"
#include "platform/Log.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
User*& instance() {
    static User* user = nullptr;
    return user;
}

}  // namespace

// Answers one request of the User. The kind of request, its number and its delegate are taken
// when it is sent, so answers in any order each reach the callbacks of their own request.
class User::Answer : public ResponseDelegate {
public:
    Answer(User* user, bool registration, const DelegateRef<LoginDelegate>& delegate, int request)
        : m_user(user), m_registration(registration), m_delegate(delegate), m_request(request) {}

    void requestSuccess(const Response& response) override {
        if (m_user) {
            // Another request may have changed the shared flag since this one was sent: a login
            // answered first clears it, and a registration answered later has to set it again.
            m_user->m_registration = m_registration;
            m_user->answered(response, m_delegate.get(), m_request);
        }
    }
    void requestError() override {
        if (m_user) {
            m_user->m_registration = m_registration;
            Log::line("Network error");
            // Code 0 stands for a network failure, where there is no response to take a code from.
            m_user->reportFailure(0, m_delegate.get(), m_request);
        }
    }
    void requestWithheld() override {
        if (m_user) {
            m_user->m_registration = m_registration;
            m_user->reportFailure(ResponseCodes::PasswordWithheld, m_delegate.get(), m_request);
        }
    }

private:
    // Turns null when resetInstance() deletes the user, so an answer that comes later does
    // nothing.
    QPointer<User> m_user;
    bool m_registration;
    DelegateRef<LoginDelegate> m_delegate;
    int m_request;
};

User* User::getInstance() {
    if (!instance()) {
        instance() = new User;
    }
    return instance();
}

void User::resetInstance() {
    // Pointers obtained earlier from getInstance() are invalid after this; the next getInstance()
    // starts with a new object.
    delete instance();
    instance() = nullptr;
}

void User::saveUser() {
    User* user = getInstance();
    SettingsManager::writeValue(user->m_username, SettingsKeys::MirvoUsername);
    if (user->m_passwordUnknown) {
        // Nothing would be saved but an empty text over the real password; the user name
        // is known all the same.
        Log::line("The service password is not known: the stored one is kept");
    }
    PasswordKeeper::keep(CredentialStore::userKey(), user->m_password, user->m_passwordUnknown);
    // The account gets the same flag, so it can tell an unknown password from an empty one.
    AccountManager::updateMirvoAccountWithUsername(user->m_username, user->m_password,
                                                   user->m_passwordUnknown);
}

User* User::savedUser() {
    User* user = getInstance();
    user->m_username = SettingsManager::readValueForKey(SettingsKeys::MirvoUsername);
    const QString legacy = SettingsManager::readValueForKey(SettingsKeys::MirvoPassword);
    if (!legacy.isNull() && legacy.isEmpty()) {
        // An empty row is no password; it only goes.
        SettingsManager::removeValueForKey(SettingsKeys::MirvoPassword);
    }
    // The password from the settings is passed along with a callback that deletes its row; load()
    // decides whether to run it.
    const PasswordKeeper::Loaded loaded = PasswordKeeper::load(
        CredentialStore::userKey(), legacy,
        [] { SettingsManager::removeValueForKey(SettingsKeys::MirvoPassword); });
    user->m_password = loaded.password.isEmpty() ? QString() : loaded.password;
    user->m_passwordUnknown = loaded.unavailable;
    return user;
}

void User::setPassword(const QString& password) {
    // A password set by the caller is known, even an empty one, so later requests are no longer
    // withheld.
    m_password = password;
    m_passwordUnknown = false;
}

int User::startLogin() {
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::Login);
    request->addField(Request::scrambledField("d", m_password));
    request->addField(Field("e", m_username));
    // The request is marked rather than dropped: it still goes through send(), so the caller gets
    // a request number as usual.
    if (m_passwordUnknown) {
        request->withhold(kPasswordUnknownReason);
    }
    return send(request, false);
}

void User::registerWithUsername(const QString& username, const QString& phoneNumber,
                                const QString& email) {
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::Registration);
    // The service expects the number of a registration in the clear.
    request->addField(Field("n", MirvoContact::create(phoneNumber)->formattedPhoneNumber()));
    request->addField(Field("e", username));
    request->addField(Field("m", email));
    // The flag flips when the request is sent, not when it is answered, so successive calls
    // alternate between "0" and "1".
    request->addField(Field("p", m_regFirstStepDone ? "1" : "0"));
    m_regFirstStepDone = !m_regFirstStepDone;
    send(request, true);
}

void User::requestActivationCodeForNumber(const QString& number) {
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::ActivationCodeRequest);
    request->addField(Request::scrambledField("d", m_password));
    if (m_passwordUnknown) {
        request->withhold(kPasswordUnknownReason);
    }
    request->addField(Field("e", m_username));
    request->addField(Field("p", "3"));
    request->addField(
        Request::scrambledField("n", MirvoContact::create(number)->formattedPhoneNumber()));
    // Sent as a registration, so the outcome arrives through the registration callbacks;
    // sendActivationCode() reports through the login ones.
    send(request, true);
}

int User::sendActivationCode(const QString& code) {
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::ActivationCode);
    request->addField(Field("e", m_username));
    request->addField(Request::scrambledField("p", code));
    request->addField(Field("g", m_password.isEmpty() ? "1" : "0"));
    return send(request, false);
}

int User::send(const std::shared_ptr<Request>& request, bool registration) {
    if (registration) {
        // Other requests leave the flag alone. Each Answer sets it to its own kind anyway before
        // it reports.
        m_registration = true;
    }
    // Number and Answer are fixed before sendRequest(), so even an answer delivered during that
    // call reaches the right delegate with the right number.
    const int number = ++m_lastRequest;
    request->setResponseDelegate(
        std::make_shared<Answer>(this, registration, m_loginDelegate, number));
    RequestManager::sendRequest(request);
    return number;
}

void User::requestSuccess(const Response& response) {
    // When the user itself receives the answer, nothing was captured at sending, so the current
    // delegate and the latest number are used.
    answered(response, m_loginDelegate.get(), m_lastRequest);
}

void User::requestError() {
    Log::line("Network error");
    reportFailure(0, m_loginDelegate.get(), m_lastRequest);
}

void User::answered(const Response& response, LoginDelegate* delegate, int request) {
    const int code = response.intCode();
    // Only code 20 is a success; with another code no setting is written.
    if (code != 20) {
        Log::line(QString("Request error: %1").arg(code));
        reportFailure(code, delegate, request);
        return;
    }
    const QString number = response.fieldValueForKey("p");
    // A null value means the response lacks the field, and the stored setting stays. A field that
    // is present but empty is still written.
    if (!number.isNull()) {
        SettingsManager::writeValue(number, SettingsKeys::MyPhoneNumber);
        SettingsManager::writeValue("0", SettingsKeys::ConfirmationPending);
    }
    const QString freeSms = response.fieldValueForKey("g");
    if (!freeSms.isNull()) {
        SettingsManager::writeValue(freeSms, SettingsKeys::FreeSms);
    }
    const QString countryCode = response.fieldValueForKey("d");
    if (!countryCode.isNull()) {
        // Stored with the international prefix: "39" becomes "0039".
        SettingsManager::writeValue("00" + countryCode, SettingsKeys::DefaultCountryCode);
    }
    // Read and cleared before the callback, because the delegate may send a new request from
    // inside it, and clearing afterwards would wipe that request's flag.
    const bool registration = m_registration;
    m_registration = false;
    if (delegate != nullptr) {
        if (registration) {
            delegate->registrationSuccess();
        } else {
            delegate->loginSuccess(request);
        }
    }
}

void User::requestWithheld() {
    reportFailure(ResponseCodes::PasswordWithheld, m_loginDelegate.get(), m_lastRequest);
}

// The code is the service's own, 0 for a network failure, or PasswordWithheld for a request held
// back. As in answered(), the flag is cleared before the delegate runs, and without a delegate the
// failure goes unreported.
void User::reportFailure(int code, LoginDelegate* delegate, int request) {
    const bool registration = m_registration;
    m_registration = false;
    if (delegate != nullptr) {
        if (registration) {
            delegate->registrationFailedWithCode(code);
        } else {
            delegate->loginError(code, request);
        }
    }
}
