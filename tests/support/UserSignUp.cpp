/*
 * Drives the single User through sign-up, activation and login, one request at a time, and waits
 * for the delegate's callback after each. The activation code is not in any reply: it is read back
 * from the service's log, so the pattern here must match the line the service writes. The first
 * step with an unexpected outcome ends the run.
 */
#include "support/UserSignUp.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

#include "model/MirvoContact.h"
#include "model/User.h"
#include "support/LocalService.h"
#include "support/RecordingLoginDelegate.h"

namespace {
constexpr int ReplyWaitMs = 15000;

// Runs one request of the User; the first callback it got, or "no reply".
QString run(RecordingLoginDelegate& delegate, const std::function<void()>& start) {
    // Cleared before the start, so that a callback made during start() itself still counts and one
    // from an earlier step does not.
    delegate.calls.clear();
    start();
    if (!QTest::qWaitFor([&] { return !delegate.calls.isEmpty(); }, ReplyWaitMs)) {
        return "no reply";
    }
    return delegate.calls.first();
}
}  // namespace

namespace UserSignUp {
QStringList codesTextedTo(LocalService& service, const QString& number) {
    // The number is escaped because a "+" in it would otherwise act as a quantifier. The group
    // holds the six digits alone.
    const QRegularExpression sms("sms to " + QRegularExpression::escape(number) +
                                 ": Mirvo activation code: (\\d{6})");
    QStringList codes;
    auto it = sms.globalMatch(service.log());
    while (it.hasNext()) {
        codes << it.next().captured(1);
    }
    return codes;
}

QString lastCodeTextedTo(LocalService& service, const QString& number) {
    const QStringList codes = codesTextedTo(service, number);
    return codes.isEmpty() ? QString() : codes.last();
}

bool signUpAndLogIn(LocalService& service, const QString& name, const QString& number,
                    const QString& email, QString* failure) {
    User* user = User::getInstance();
    RecordingLoginDelegate delegate;
    user->setLoginDelegate(&delegate);
    user->setUsername(name);
    user->setPassword(QString());
    user->setRegFirstStepDone(false);
    const auto fail = [&](const QString& step, const QString& outcome) {
        if (failure) {
            *failure = step + ": " + outcome + "\n" + service.log();
        }
        // The delegate lives on this function's stack, so the User has to let go of it on failure
        // as well as on success.
        user->setLoginDelegate(nullptr);
        return false;
    };
    // The same call is made twice: the User is set back to the first stage above, and each stage
    // has to report registrationSuccess.
    for (const char* stage : {"first stage", "second stage"}) {
        const QString outcome =
            run(delegate, [&] { user->registerWithUsername(name, number, email); });
        if (outcome != "registrationSuccess") {
            return fail(stage, outcome);
        }
    }
    // The log names the number in its formatted form, so the raw argument might not match.
    const QString code =
        lastCodeTextedTo(service, MirvoContact::create(number)->formattedPhoneNumber());
    if (code.isEmpty()) {
        return fail("activation code", "none texted");
    }
    QString outcome = run(delegate, [&] { user->sendActivationCode(code); });
    if (outcome != "loginSuccess") {
        return fail("activation", outcome);
    }
    // The activation code serves as the password from here on, so it is set before the login
    // starts.
    user->setPassword(code);
    outcome = run(delegate, [&] { user->startLogin(); });
    if (outcome != "loginSuccess") {
        return fail("login", outcome);
    }
    user->setLoginDelegate(nullptr);
    return true;
}
}  // namespace UserSignUp
