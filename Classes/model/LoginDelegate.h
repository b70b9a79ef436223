#pragma once

// What the login, registration and activation requests of the User report. The wizard answers
// all four, the login screen the first two.
class LoginDelegate {
public:
    virtual ~LoginDelegate() = default;
    // A login or an activation code was accepted; what the reply told is already stored. The
    // request is the number that startLogin or sendActivationCode gave it.
    virtual void loginSuccess(int request) {}
    // The code of a refused login or activation code, 0 when the connection failed,
    // ResponseCodes::PasswordWithheld when the stored password could not be read; the request
    // as above.
    virtual void loginError(int code, int request) {}
    // A registration step or an activation-code request was accepted; its data is stored.
    virtual void registrationSuccess() {}
    // The code of a refused registration or activation-code request, 0 for the connection,
    // ResponseCodes::PasswordWithheld for an unreadable stored password.
    virtual void registrationFailedWithCode(int code) {}
};
