/*
 * Forwards the steps of the application's start, its notifications and its end to the managers,
 * storage and screen factory that carry them out. The class holds no state and checks no order:
 * iMirvoAppDelegate calls the steps in the sequence they need. The wizard is made by makeWizard
 * and then moved on by resumeWizard, which turns the stored status into a step name.
 */
#include "app/StartupServices.h"

#include <QMetaObject>

#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/PushManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/AdEnvironment.h"
#include "platform/DeviceToken.h"
#include "platform/Log.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ViewController.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/ContactDates.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

StartupServices::~StartupServices() = default;

// The message is written on failure alone, so a caller's text stays as it was after a success;
// null is allowed when the reason is not wanted.
bool StartupServices::initDatabase(QString* message) {
    const SQLite::InitResult result = SQLite::initDatabase();
    if (!result.ok && message != nullptr) {
        *message = result.message;
    }
    return result.ok;
}

void StartupServices::initHosts() {
    RequestManager::initHosts();
}

void StartupServices::initPrefixList() {
    MirvoContact::initPrefixList();
}

void StartupServices::importPreferences() {
    SettingsManager::importPreferences();
}

void StartupServices::setAppLang(const QString& languageCode) {
    Request::setAppLang(languageCode);
}

bool StartupServices::migrationNeeded() {
    return MigrationManager::isNeeded();
}

void StartupServices::migrateFromPreviousVersion() {
    MigrationManager::migrateFromPreviousVersion();
}

void StartupServices::addContactDates() {
    ContactDates::addWhereMissing();
}

int StartupServices::wizardStatus() {
    return SettingsManager::intValueForKey(SettingsKeys::WizardStatus);
}

void StartupServices::loadSavedUser() {
    User::savedUser();
}

ViewController* StartupServices::makeWizard() {
    return ScreenFactory::create("WizardController");
}

void StartupServices::resumeWizard(ViewController* wizard, int status) {
    // Indexed by the stored status itself. The null at index 0 keeps the numbers aligned: status 1
    // calls "goToStep3" and status 3 calls "goToActivationStep".
    static const char* const kSteps[] = {nullptr, "goToStep3", "loginSuccess", "goToActivationStep",
                                         "goToConfirmationStep"};
    // Keeps the index inside the table and away from its null entry. With status 0 or 5 the wizard
    // stays as it was made.
    if (wizard == nullptr || status < 1 || status > 4) {
        return;
    }
    // The wizard's steps are invokable by name, so it is reached without knowing its class.
    if (!QMetaObject::invokeMethod(wizard, kSteps[status])) {
        // invokeMethod finds the step at run time, so a renamed step, or one that is not
        // invokable, shows up here and not when compiling.
        Log::line(QString("The wizard has no step \"%1\"").arg(kSteps[status]));
    }
}

void StartupServices::startAdvertising() {
    // Set ahead of start(), so that location use is already off while it runs.
    AdEnvironment::setLocationUse(false);
    AdEnvironment::start();
    AdEnvironment::setLocationUse(false);
}

void StartupServices::updateAppBadge() {
    MirvoInManager::updateAppBadge();
}

void StartupServices::registerForPushNotifications() {
    PushManager::registerForPushNotifications();
}

void StartupServices::didRegisterForRemoteNotificationsWithDeviceToken(const DeviceToken& token) {
    PushManager::didRegisterForRemoteNotificationsWithDeviceToken(token);
}

void StartupServices::disabledPushNotificationsAlert() {
    PushManager::disabledPushNotificationsAlert();
}

// Tests for null, not for a particular value: a stored "0" counts as configured too.
bool StartupServices::appConfigured() {
    return !SettingsManager::readValueForKey(SettingsKeys::AppConfigured).isNull();
}

void StartupServices::saveDraft() {
    MessageManager::saveDraft();
}

void StartupServices::endDatabaseCleanly() {
    SQLite::endCleanly();
}

void StartupServices::clearContactCache() {
    ContactManager::clearContactCache();
}

ViewController* StartupServices::makeMainScreen() {
    return ScreenFactory::create("UserConversationListContainer");
}
