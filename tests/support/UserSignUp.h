#pragma once

#include <QString>
#include <QStringList>

class LocalService;

// Signing the single User up against the local service, as the wizard does.
namespace UserSignUp {
// The codes texted to the number (digits with country code) so far, oldest first, as the
// service logged them.
QStringList codesTextedTo(LocalService& service, const QString& number);
// The last of them; empty when none was.
QString lastCodeTextedTo(LocalService& service, const QString& number);

// Both stages of the sign-up, the activation with the texted code (which becomes the
// password) and a login. The User keeps the name and password; false with the reason in
// failure when a step does not succeed.
bool signUpAndLogIn(LocalService& service, const QString& name, const QString& number,
                    const QString& email, QString* failure = nullptr);
}  // namespace UserSignUp
