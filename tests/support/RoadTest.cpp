/*
 * Prepares a client and a local service for end-to-end tests, then drives and waits on them. SetUp
 * starts the service; a test then adds users, installs a client pointed at that service and signs
 * in. The settings, the User and the request and contact state are shared by the whole process, so
 * newRun clears what an earlier client left behind.
 */
#include "support/RoadTest.h"

#include <QTest>

#include "managers/DraftHolder.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/CredentialStore.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/PushService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TextField.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

void RoadTest::SetUp() {
    Animator::setInstant(true);
    AlertPresenter::setCurrent(&presenter);
    ASSERT_TRUE(service.start()) << service.errorString().toStdString();
}

void RoadTest::TearDown() {
    answerAlerts();
    PushService::setCurrent(nullptr);
    AlertPresenter::setCurrent(nullptr);
}

bool RoadTest::addUser(const QString& name, const QString& number, const QString& credit) {
    return service.addUser(name, "pw-" + name, number, credit);
}

// Stops at the first refusal: when Anna is not added, Bruno is not tried.
bool RoadTest::addAnnaAndBruno(const QString& annaCredit, const QString& brunoCredit) {
    return addUser("anna", "393331111111", annaCredit) &&
           addUser("bruno", "393332222222", brunoCredit);
}

void RoadTest::installClient() {
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    TestSupport::freshDatabase();
    newRun();
    // Both endpoints are in the settings before initHosts runs, and the service must already be
    // started.
    SettingsManager::writeValue(service.host(), SettingsKeys::MirvoDefaultHost);
    SettingsManager::writeValue(service.host(), SettingsKeys::MirvoOptionsHost);
    RequestManager::initHosts();
}

void RoadTest::newRun() {
    MirvoContact::resetClassState();
    RequestManager::reset();
    User::resetInstance();
    DraftHolder::setDraftMessage(nullptr);
}

// Writes its settings after installClient, which begins with a fresh database.
void RoadTest::installConfigured() {
    installClient();
    SettingsManager::writeValue("333", SettingsKeys::PrefixList);
    SettingsManager::writeValue("6", SettingsKeys::WizardStatus);
    SettingsManager::writeValue("2421", SettingsKeys::LastVersion);
    SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
}

void RoadTest::signIn(const QString& name) {
    User::getInstance()->setUsername(name);
    User::getInstance()->setPassword("pw-" + name);
}

void RoadTest::usePrefixes(const QString& prefixes) {
    SettingsManager::writeValue(prefixes, SettingsKeys::PrefixList);
    MirvoContact::initPrefixList();
}

void RoadTest::settle() {
    Animator::finishAll();
    TestSupport::settle();
}

bool RoadTest::waitFor(const std::function<bool()>& done) {
    const bool ok = QTest::qWaitFor(
        [&] {
            // Runs at each poll, so an animation started by an answer that arrived during the wait
            // is over before done looks.
            Animator::finishAll();
            return done();
        },
        WaitMs);
    // The failure is not fatal: the test goes on, and the result tells the caller whether to
    // continue.
    EXPECT_TRUE(ok) << service.log().toStdString();
    return ok;
}

void RoadTest::answerAlerts() {
    // Set before the loop, so that alerts raised by an answer are covered too; the loop then works
    // through those already waiting until answer reports none.
    presenter.setAnswerAtOnce(0);
    while (presenter.answer(0)) {
    }
}

void RoadTest::retype(TextField* field, const QString& text) {
    // The click gives the field the focus before the keys arrive. With an empty text the field
    // simply ends up cleared.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}
