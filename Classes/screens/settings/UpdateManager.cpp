/*
 * Runs one services update at a time and reports how it ended. startUpdate() sets m_waiting and
 * begins the work; the answer comes back through one of the two delegate methods, which restore
 * the page, show an alert and end the work. m_waiting guards both ends: it blocks a second start
 * and drops an answer nobody waits for.
 */
#include "screens/settings/UpdateManager.h"

#include <QPushButton>

#include "MirvoBuildConfig.h"
#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Timers.h"
#include "screens/settings/SettingsButtons.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("UpdateView", UpdateManager)

UpdateManager::UpdateManager(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void UpdateManager::loadView() {
    QWidget* root = SettingsButtons::page(nibName());
    SettingsButtons::addText(root, qtTrId("UpdateServicesText"));
    m_startBtn = SettingsButtons::add(root, "startBtn", qtTrId("StartUpdate"));
    SettingsButtons::finish(root);
    connect(m_startBtn, &QPushButton::clicked, this, [this]() { buttonTouched(m_startBtn); });
    setView(root);
}

void UpdateManager::viewDidLoad() {
    setTitle(qtTrId("UpdateServices"));
    // startUpdate() uses m_startBtn unchecked, so this relies on loadView() having made the
    // button.
    if (m_autoStart) {
        startUpdate();
    }
}

bool UpdateManager::isBusy() const {
    return m_waiting;
}

void UpdateManager::buttonTouched(QObject* sender) {
    if (sender == m_startBtn && !m_waiting) {
        startUpdate();
    }
}

void UpdateManager::startUpdate() {
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
    spinner->setObjectName("loading");
    m_loading = spinner;
    navigationItem()->setTitleView(spinner);
    spinner->startAnimating();
    // Set before the request goes out, so that an answer arriving during the call itself would
    // still be accepted.
    m_waiting = true;
    m_startBtn->setEnabled(false);
    // The list is stored even when the user has left meanwhile.
    beginWork();
    AccountManager::updateServiceListWithDelegate(this);
}

void UpdateManager::stopLoading() {
    m_waiting = false;
    // The pointer turns null by itself if the spinner has been deleted, hence the check.
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
    }
    navigationItem()->setTitleView(nullptr);
    if (m_startBtn != nullptr) {
        m_startBtn->setEnabled(true);
    }
}

void UpdateManager::servicesUpdateSuccess() {
    // Without this check a repeated answer would call endWork() more often than beginWork().
    if (!m_waiting) {
        return;
    }
    stopLoading();
    // The build number is stored only on success; after an error the earlier value stays.
    SettingsManager::writeValue(MIRVO_BUILD_NUMBER, SettingsKeys::LastVersion);
    if (m_autoStart) {
        // The user may move on during these 500 ms, so backToMain() checks the navigation state
        // again when the timer fires.
        Timers::singleShot(kBackDelayMs, this, [this]() { backToMain(); });
    }
    AlertManager::showConfirmAlertWithText(qtTrId("UpdateSuccess"), nullptr);
    endWork();
}

// A failure never goes back by itself, even with autoStart: the page stays with its button enabled
// for another try.
void UpdateManager::servicesUpdateError(int code) {
    if (!m_waiting) {
        return;
    }
    stopLoading();
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
    endWork();
}

void UpdateManager::backToMain() {
    NavigationController* navigation = navigationController();
    // The pop takes off whatever screen is on top, so without the last comparison it could remove
    // a different one.
    if (navigation != nullptr && !hasLeftNavigationStack() &&
        navigation->topViewController() == this) {
        navigation->popViewControllerAnimated(true);
    }
}

bool UpdateManager::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
