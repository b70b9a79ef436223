#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/LoginDelegate.h"

// Writes down each callback of the User, with its code, in order.
class RecordingLoginDelegate : public QObject, public LoginDelegate {
public:
    void loginSuccess() override { calls << "loginSuccess"; }
    void loginError(int code) override { calls << QString("loginError %1").arg(code); }
    void registrationSuccess() override { calls << "registrationSuccess"; }
    void registrationFailedWithCode(int code) override {
        calls << QString("registrationFailed %1").arg(code);
    }

    QStringList calls;
};
