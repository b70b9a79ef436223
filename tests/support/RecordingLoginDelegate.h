#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/LoginDelegate.h"

// Writes down each callback of the User, with its code, in order.
class RecordingLoginDelegate : public QObject, public LoginDelegate {
public:
    void loginSuccess(int request) override {
        calls << "loginSuccess";
        requests << request;
    }
    void loginError(int code, int request) override {
        calls << QString("loginError %1").arg(code);
        requests << request;
    }
    void registrationSuccess() override { calls << "registrationSuccess"; }
    void registrationFailedWithCode(int code) override {
        calls << QString("registrationFailed %1").arg(code);
    }

    QStringList calls;
    // The request number of each login callback, in order.
    QList<int> requests;
};
