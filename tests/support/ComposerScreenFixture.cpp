/*
 * Drives a composer through a signed-in session: signIn() prepares stored data and the fake
 * transport, showComposer() pushes the composer, and reply() answers a request and runs the steps
 * that follow. reply() needs both signIn() and a composer made earlier, since it uses the
 * transport and scheduler they set.
 */
#include "support/ComposerScreenFixture.h"

#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/AlertPresenter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "screens/composer/ComposerBatch.h"
#include "storage/SettingsManager.h"
#include "support/DefaultAccount.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

void ComposerScreenFixture::TearDown() {
    closeStack();
    // The fixture's presenter goes with it.
    AlertPresenter::setCurrent(nullptr);
}

void ComposerScreenFixture::signIn(const QString& prefixes, const QString& signature) {
    TestSupport::freshDatabase();
    // The prefixes must be stored before initPrefixList() runs, and after the fresh database is in
    // place.
    SettingsManager::writeValue(prefixes, "prefix_list");
    MirvoContact::initPrefixList();
    User::getInstance()->setUsername("anna");
    User::getInstance()->setPassword("pw");
    transport = FakeTransport::install();
    ASSERT_GE(TestSupport::saveDefaultAccount(signature), 0);
}

MessageComposer* ComposerScreenFixture::makeComposer() {
    composer = new MessageComposer;
    auto steps = std::make_unique<ManualStepScheduler>();
    // The batch takes ownership, so the raw pointer is kept before the move and is valid only
    // while the batch keeps the scheduler.
    scheduler = steps.get();
    composer->batch()->setScheduler(std::move(steps));
    return composer;
}

void ComposerScreenFixture::showComposer(bool animated) {
    Animator::setInstant(true);
    showStack();
    navigation->pushViewController(composer ? composer.data() : makeComposer(), animated);
    settle();
}

void ComposerScreenFixture::settle() {
    Animator::finishAll();
    TestSupport::settle();
}

void ComposerScreenFixture::reply(const QByteArray& text) {
    transport->answer(text);
    settle();
    // Settling may have deleted the composer; the QPointer is then null, while scheduler would
    // dangle.
    if (composer) {
        scheduler->runAll();
    }
    settle();
}
