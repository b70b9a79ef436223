#pragma once

#include <QString>

class DeviceToken;
class ViewController;

// Everything the application delegate calls on the rest of the program while it starts, takes
// a notification and ends, behind one class so tests can record the order.
class StartupServices {
public:
    virtual ~StartupServices();

    // False, with what to tell the user, when the database can be neither found nor copied.
    virtual bool initDatabase(QString* message);
    virtual void initHosts();
    virtual void initPrefixList();
    virtual void importPreferences();
    virtual void setAppLang(const QString& languageCode);
    virtual bool migrationNeeded();
    virtual void migrateFromPreviousVersion();
    // After the migration step: a file of the build before gets its contacts' dates.
    virtual void addContactDates();
    virtual int wizardStatus();
    virtual void loadSavedUser();
    // The first-run wizard; made through the screen factory.
    virtual ViewController* makeWizard();
    // Sends the wizard the step that the stored status asks for.
    virtual void resumeWizard(ViewController* wizard, int status);
    virtual void startAdvertising();
    virtual void updateAppBadge();
    virtual void registerForPushNotifications();
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(const DeviceToken& token);
    virtual void disabledPushNotificationsAlert();
    virtual bool appConfigured();
    virtual void saveDraft();
    virtual void clearContactCache();
    // The last thing of a run: the next start needs no whole-file check of the database.
    virtual void endDatabaseCleanly();
    // The main screen, the root of the navigation stack.
    virtual ViewController* makeMainScreen();
};
