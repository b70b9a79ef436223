#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

#include "platform/AlertViewDelegate.h"
#include "platform/RemoteNotificationHandler.h"

class NavigationController;
class PhoneWindow;
class StartupServices;

// What the program was started with: a URL of the "mirvo" scheme, or a remote notification.
struct LaunchOptions {
    QString url;
    bool remoteNotification = false;
};

// The application's delegate: owns the one window and the one navigation stack, runs the
// start-up in its fixed order, opens the composer for URLs of the "mirvo" scheme, turns remote
// notifications into inbox downloads, and saves what must be saved when the program ends.
class iMirvoAppDelegate : public QObject,
                          public RemoteNotificationHandler,
                          public AlertViewDelegate {
    Q_OBJECT
public:
    // services: what the start-up calls (not owned); null uses the program's own.
    explicit iMirvoAppDelegate(StartupServices* services = nullptr, QObject* parent = nullptr);
    ~iMirvoAppDelegate() override;

    // The delegate of the running program, for views that push screens without being one.
    static iMirvoAppDelegate* instance();

    // The launch entry; false when the start-up had to stop (startupFailure() says why).
    bool didFinishLaunchingWithOptions(const LaunchOptions& options);
    bool applicationDidFinishLaunching();
    QString startupFailure() const { return m_startupFailure; }

    bool handleMirvoURL(const QString& url);
    bool handleOpenURL(const QString& url) { return handleMirvoURL(url); }

    void didReceiveRemoteNotification(PushService* application,
                                      const QVariantMap& userInfo) override;
    void didRegisterForRemoteNotificationsWithDeviceToken(PushService* application,
                                                          const DeviceToken& token) override;
    void didFailToRegisterForRemoteNotificationsWithError(PushService* application,
                                                          const QString& error) override;
    // Runs once, however the program ends (window closed, Ctrl+Q, a signal).
    void applicationWillTerminate();
    void willChangeStatusBarFrame() {}

    void refreshMirvoIn();
    void clickedButtonAtIndex(AlertViewHandle* alertView, int buttonIndex) override;

    PhoneWindow* window() const;
    void setWindow(PhoneWindow* window);
    NavigationController* navigationController() const;
    void setNavigationController(NavigationController* controller);

private:
    void makeInterface();
    bool wizardDone();

    std::unique_ptr<StartupServices> m_ownServices;
    StartupServices* m_services = nullptr;
    QPointer<PhoneWindow> m_window;
    QPointer<NavigationController> m_navigationController;
    QString m_startupFailure;
    bool m_terminated = false;
};
