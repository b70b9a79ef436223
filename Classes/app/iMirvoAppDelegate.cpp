/*
 * Drives the program from launch to end. A launch builds the window and navigation stack, opens
 * the database, runs the services in a fixed order and then opens any launch URL. The stored
 * wizard status decides what is allowed: until the wizard has ended, URLs and remote notifications
 * are turned away. Later URLs become a message in a composer pushed on the stack, and
 * notifications refresh the visible conversation or the inbox. The ways of ending meet in
 * applicationWillTerminate, which does its work once.
 */
#include "app/iMirvoAppDelegate.h"

#include "app/MirvoUrlQuery.h"
#include "app/StartupServices.h"
#include "managers/AccountManager.h"
#include "model/Contact.h"
#include "model/Message.h"
#include "model/MessageType.h"
#include "model/ServiceId.h"
#include "model/TextValue.h"
#include "platform/DeviceToken.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/composer/MessageComposerInput.h"
#include "screens/conversation/ConversationRefreshing.h"
#include "screens/main/InboxRefreshing.h"

namespace {
// The wizard is still shown at this status; it counts as done from 6 on.
constexpr int kWizardStatusFinalStep = 5;

// A QPointer turns null when the delegate is destroyed, so instance() then returns null and not a
// dangling pointer. The delegate constructed last is the current one.
QPointer<iMirvoAppDelegate>& current() {
    static QPointer<iMirvoAppDelegate> delegate;
    return delegate;
}
}  // namespace

iMirvoAppDelegate::iMirvoAppDelegate(StartupServices* services, QObject* parent)
    : QObject(parent), m_services(services) {
    // m_services is the pointer used everywhere; m_ownServices exists to delete the default object
    // and stays empty when the caller passes its own.
    if (m_services == nullptr) {
        m_ownServices = std::make_unique<StartupServices>();
        m_services = m_ownServices.get();
    }
    current() = this;
}

// Both members are QPointers: if deleting the window took the controller with it, the second
// pointer would read null, and deleting null does nothing.
iMirvoAppDelegate::~iMirvoAppDelegate() {
    delete m_window;
    delete m_navigationController;
}

iMirvoAppDelegate* iMirvoAppDelegate::instance() {
    return current();
}

PhoneWindow* iMirvoAppDelegate::window() const {
    return m_window;
}

NavigationController* iMirvoAppDelegate::navigationController() const {
    return m_navigationController;
}

// Setting the same window again adds no second connection, because Qt::UniqueConnection refuses
// the repeat.
void iMirvoAppDelegate::setWindow(PhoneWindow* window) {
    m_window = window;
    if (m_window != nullptr) {
        // Closing the window ends the program.
        connect(m_window, &PhoneWindow::closing, this, &iMirvoAppDelegate::applicationWillTerminate,
                Qt::UniqueConnection);
    }
}

void iMirvoAppDelegate::setNavigationController(NavigationController* controller) {
    m_navigationController = controller;
}

void iMirvoAppDelegate::makeInterface() {
    // The main screen only makes its view when first shown, so nothing here reads the database.
    if (m_navigationController == nullptr) {
        m_navigationController = new NavigationController(m_services->makeMainScreen());
    }
    if (m_window == nullptr) {
        setWindow(new PhoneWindow);
    }
}

bool iMirvoAppDelegate::didFinishLaunchingWithOptions(const LaunchOptions& options) {
    Log::line("Log started...");
    makeInterface();
    if (!m_services->initDatabase(&m_startupFailure)) {
        return false;
    }
    if (!applicationDidFinishLaunching()) {
        return false;
    }
    // Only once the start-up has run: the composer checks recipients against the prefix list
    // and reads accounts a migration may still replace. Its answer is of no use here.
    if (!options.remoteNotification && !options.url.isEmpty()) {
        handleMirvoURL(options.url);
    }
    return true;
}

// Can be entered directly or through didFinishLaunchingWithOptions. In the second case
// makeInterface finds both objects and makes nothing, and initDatabase is called a second time.
// The rest depends on the database being open, so a failure stops here with the reason in
// m_startupFailure.
bool iMirvoAppDelegate::applicationDidFinishLaunching() {
    makeInterface();
    if (!m_services->initDatabase(&m_startupFailure)) {
        return false;
    }
    m_services->initHosts();
    m_services->initPrefixList();
    m_services->importPreferences();
    m_services->setAppLang(UserDefaults::firstPreferredLanguage());
    if (m_services->migrationNeeded()) {
        m_services->migrateFromPreviousVersion();
    }
    // Only now: a file of an earlier version gets the dates from the migration's copy.
    m_services->addContactDates();
    // Read after the preference import and the migration, so that it reflects what they leave in
    // the settings.
    const int status = m_services->wizardStatus();
    m_services->loadSavedUser();
    ViewController* wizard = nullptr;
    // The same bound as in wizardDone(): status 5 opens the wizard, status 6 goes straight to the
    // main screen and starts advertising.
    if (status <= kWizardStatusFinalStep) {
        wizard = m_services->makeWizard();
        if (wizard != nullptr) {
            m_navigationController->pushViewController(wizard, false);
        }
        m_navigationController->setNavigationBarHidden(true);
    } else {
        m_services->startAdvertising();
    }
    // Called after the push and before the window is shown, so the wizard is on the stack when it
    // gets its step. Without a wizard the pointer is null and StartupServices returns at once.
    m_services->resumeWizard(wizard, status);
    m_window->setRootViewController(m_navigationController);
    m_window->makeKeyAndVisible();
    m_services->updateAppBadge();
    m_services->registerForPushNotifications();
    return true;
}

bool iMirvoAppDelegate::wizardDone() {
    return m_services->wizardStatus() > kWizardStatusFinalStep;
}

// Returns true once a composer has been pushed. The checks come first, so a refused URL leaves the
// navigation stack as it was.
bool iMirvoAppDelegate::handleMirvoURL(const QString& url) {
    if (!wizardDone()) {
        Log::line("URL not opened: the application is not configured yet");
        return false;
    }
    QString reason;
    const std::optional<QHash<QString, QString>> query = MirvoUrlQuery::parse(url, &reason);
    if (!query) {
        Log::line(QString("URL not opened: %1").arg(reason));
        return false;
    }
    if (!query->contains("text")) {
        Log::line("URL not opened: it has no text");
        return false;
    }
    if (m_navigationController == nullptr) {
        return false;
    }
    MessagePtr message = Message::create();
    message->setContent(query->value("text"));

    AccountPtr fixed;
    // A URL can pick an account only among services below ServiceIdFirstEditable. A higher id, or
    // one that no account uses, falls through to the default account with the automatic status.
    if (query->contains("service") && intValue(query->value("service")) < ServiceIdFirstEditable) {
        fixed = AccountManager::accountWithServiceId(intValue(query->value("service")));
    }
    if (fixed != nullptr) {
        message->editAccount(fixed, LCRStatusFixed);
    } else {
        message->editAccount(AccountManager::defaultAccount(), LCRStatusAutomatic);
    }
    if (query->contains("recipients")) {
        // Numbers are separated by ";" and those that fail the check are dropped without a
        // message, so the composer may open with fewer recipients than the URL names, or with
        // none.
        for (const QString& number : query->value("recipients").split(';')) {
            auto contact = Contact::create();
            contact->setPhoneNumber(number);
            if (contact->hasValidPhoneNumber()) {
                message->addContact(contact);
            }
        }
    }
    ViewController* composer = ScreenFactory::create("MessageComposer");
    if (composer == nullptr) {
        return false;
    }
    // The factory returns a plain ViewController, so the composer's input interface is found by a
    // cast. Message and autosend are set before the push, so the composer has both before it is
    // shown.
    if (auto* input = dynamic_cast<MessageComposerInput*>(composer)) {
        input->setMsg(message);
        if (query->contains("autosend") && intValue(query->value("autosend")) == 1) {
            input->setAutosend(true);
        }
    }
    m_navigationController->pushViewController(composer, true);
    return true;
}

void iMirvoAppDelegate::didReceiveRemoteNotification(PushService*, const QVariantMap&) {
    // While the wizard runs, a download (or a pop to the main screen) would break the setup.
    if (!wizardDone()) {
        Log::line("Remote notification ignored: the wizard has not ended");
        return;
    }
    if (m_navigationController == nullptr) {
        return;
    }
    // An open conversation refreshes in place, which spares the user a jump back to the main
    // screen; other screens give way to the inbox.
    if (auto* conversation = dynamic_cast<ConversationRefreshing*>(
            m_navigationController->visibleViewController())) {
        conversation->refreshMessages();
        return;
    }
    refreshMirvoIn();
}

void iMirvoAppDelegate::refreshMirvoIn() {
    if (m_navigationController == nullptr) {
        return;
    }
    // The next line counts on the root being on top as soon as this call returns, although the pop
    // is animated.
    m_navigationController->popToRootViewControllerAnimated(true);
    if (auto* main = dynamic_cast<InboxRefreshing*>(m_navigationController->topViewController())) {
        main->refreshMirvoIn();
    }
}

void iMirvoAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(PushService*,
                                                                         const DeviceToken& token) {
    m_services->didRegisterForRemoteNotificationsWithDeviceToken(token);
}

void iMirvoAppDelegate::didFailToRegisterForRemoteNotificationsWithError(PushService*,
                                                                         const QString& error) {
    Log::line(QString("Errore registrazione: %1").arg(error));
    m_services->disabledPushNotificationsAlert();
}

void iMirvoAppDelegate::applicationWillTerminate() {
    // Window closing, a signal and aboutToQuit can each lead here within one ending. The flag is
    // set before the work starts, so a call made during that work returns as well.
    if (m_terminated) {
        return;
    }
    m_terminated = true;
    if (m_services->appConfigured()) {
        // The screen on top has not disappeared: what it holds of the user's text goes into
        // its draft first.
        if (ViewController* top =
                m_navigationController ? m_navigationController->topViewController() : nullptr) {
            top->applicationWillTerminate();
        }
        m_services->saveDraft();
        m_services->clearContactCache();
    }
    // Stands outside the condition, so a run that ends during the wizard also closes the database
    // cleanly, and comes last because the steps above may still write to it.
    m_services->endDatabaseCleanly();
}

void iMirvoAppDelegate::clickedButtonAtIndex(AlertViewHandle*, int buttonIndex) {
    if (buttonIndex == 1) {
        refreshMirvoIn();
    }
}
