#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <functional>

#include "platform/HeadlessAlertPresenter.h"
#include "support/LocalService.h"

class TextField;

// An end-to-end road through the real screens: the local service running, instant
// animations, alerts on a headless presenter. A fixture that adds to SetUp calls this one
// first and stops when it failed (HasFatalFailure()).
class RoadTest : public ::testing::Test {
protected:
    // How long a road waits for the service's answers, on a busy machine too.
    static constexpr int WaitMs = 15000;

    void SetUp() override;
    // What is still on screen is answered, and the presenter and push service the fixture set
    // are taken back before they go.
    void TearDown() override;

    // A user of the service whose password is "pw-" and the name.
    bool addUser(const QString& name, const QString& number, const QString& credit = {});
    // Anna (393331111111) and Bruno (393332222222), with their credit.
    bool addAnnaAndBruno(const QString& annaCredit = "1.00", const QString& brunoCredit = "1.00");
    // A client installed afresh, its main and options endpoints at the service: a database and
    // credential store of its own and a new run (so a second client in one test starts as the
    // first did).
    void installClient();
    // What a new run of the client starts from: no user, request counter, contact state or
    // draft held from the run before.
    static void newRun();
    // The same as installClient for a client past the wizard and its first-start questions, which
    // asks for no announcements; the numbers' prefix is 333.
    void installConfigured();
    // The single User signed in as a user added by addUser.
    static void signIn(const QString& name);
    // The numbers' prefixes ("333"), as the settings hold them.
    static void usePrefixes(const QString& prefixes);

    static void settle();
    // Waits for done, finishing animations meanwhile; a failure shows the service's log.
    bool waitFor(const std::function<bool()>& done);
    // Answers every alert on screen, now and while the fixture goes, with its first button.
    void answerAlerts();
    // Replaces a field's text as a user does: a tap, select all, delete, then type.
    static void retype(TextField* field, const QString& text);

    LocalService service;
    HeadlessAlertPresenter presenter;
};
