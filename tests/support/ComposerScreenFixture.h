#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

#include "screens/composer/MessageComposer.h"
#include "support/FakeTransport.h"
#include "support/ManualStepScheduler.h"
#include "support/PhoneStack.h"

// The composer's screen tests: a fresh database, Anna signed in with a default Standard
// account, requests on a fake transport, and a composer whose steps run only when the test
// says so (scheduler->runAll()); shown, it is on a stack in the phone window, with instant
// animations.
class ComposerScreenFixture : public ::testing::Test, protected PhoneStack {
protected:
    void TearDown() override;

    // The numbers' prefixes ("333,347"), the user and the transport, and the default account
    // (with the signature, when one is given).
    void signIn(const QString& prefixes, const QString& signature = {});
    // A new composer with the manual scheduler, held in composer and scheduler.
    MessageComposer* makeComposer();
    // The window with its stack, and the composer made so far (a new one when none was)
    // pushed onto it.
    void showComposer(bool animated);

    void settle();
    // The answer to the last request, then the steps it scheduled. A success may take the
    // composer off the stack and delete it, its scheduler with it.
    void reply(const QByteArray& text);

    std::shared_ptr<FakeTransport> transport;
    QPointer<MessageComposer> composer;
    ManualStepScheduler* scheduler = nullptr;
};
