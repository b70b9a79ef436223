// The wizard's last steps: the service-list update, the address-book question and the final
// page.
#include <QCoreApplication>
#include <QDateTime>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/NotificationType.h"
#include "managers/PushManager.h"
#include "model/Message.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/TextValue.h"
#include "model/User.h"
#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/setup/AddressBookAnalysisNote.h"
#include "screens/setup/BlackLoadingView.h"
#include "screens/setup/WizardController.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kAnalysisQuestion = 2;
constexpr int kConfirmIndex = 0;

// Asks for the notification status once and goes when it is answered; it outlives the wizard,
// which leaves the stack right after the final page.
class WizardPushStatus : public PushManager {
public:
    WizardPushStatus() : PushManager(QCoreApplication::instance()) {}
    void notificationStatusUpdate(const Response& response) override {
        PushManager::notificationStatusUpdate(response);
        deleteLater();
    }
    void notificationStatusError(int) override { deleteLater(); }
};
}  // namespace

void WizardController::servicesUpdateSuccess() {
    requestEnded();
    setWizardLoading(false);
    User::saveUser();
    if (QWidget* view = visibleView()) {
        for (TextField* field : view->findChildren<TextField*>()) {
            field->resignFirstResponder();
        }
    }
    showABAnalysisQuestion();
}

void WizardController::servicesUpdateError(int code) {
    requestEnded();
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
    setWizardLoading(false);
}

void WizardController::showABAnalysisQuestion() {
    setWizardLoading(false);
    if (SettingsManager::intValueForKey(SettingsKeys::WizardStatus) > WizardStatusConfirmation) {
        return;
    }
    if (m_questionAlertCode == kAnalysisQuestion) {
        // Already on screen and not yet answered: one question is enough.
        return;
    }
    m_questionAlertCode = kAnalysisQuestion;
    // In the window's first view: the navigation stack's, whatever page is on show.
    QObject* inView = navigationController() != nullptr ? navigationController()->view() : nullptr;
    AlertManager::showQuestionAlertWithText(qtTrId("AddressBookAnalysisPopup"), qtTrId("Cancel"),
                                            QString(), qtTrId("Confirm"), inView, this);
}

void WizardController::answerAnalysisQuestion(int buttonIndex) {
    if (buttonIndex != kConfirmIndex) {
        freeSmsNote();
        writeStatus(WizardStatusFinalStep);
        goToFinalStep();
        return;
    }
    if (m_loadingView == nullptr) {
        // The wizard's own: it goes with the wizard (see the destructor).
        m_loadingView = new BlackLoadingView(view());
    }
    m_loadingView->coverView(visibleView() != nullptr ? visibleView() : view());
    Animator::setOpacity(m_loadingView, 0);
    Animator::fade(m_loadingView, 1, kFadeMs, this);
    schedule(kStepDelayMs, [this]() {
        if (isOnStack()) {
            startABAnalysis();
        } else {
            cancelAnimation();
        }
    });
}

void WizardController::startABAnalysis() {
    requestStarted();
    ContactManager::analyzeAddressBook(this);
}

void WizardController::addressBookAnalized(int members, const QString& names) {
    requestEnded();
    AlertManager::showConfirmAlertWithText(AddressBookAnalysisNote::text(members, names), nullptr);
    schedule(kOverlayDelayMs, [this]() { cancelAnimation(); });
    setWizardLoading(false);
    SettingsManager::writeValue("1", SettingsKeys::FirstAbAnalysisDone);
    freeSmsNote();
    writeStatus(WizardStatusFinalStep);
    goToFinalStep();
}

void WizardController::abAnalysisError(int code) {
    requestEnded();
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
    // The question again: Confirm retries, Cancel goes on to the final step.
    schedule(kOverlayDelayMs, [this]() {
        cancelAnimation();
        if (isOnStack()) {
            showABAnalysisQuestion();
        }
    });
    setWizardLoading(false);
}

void WizardController::cancelAnimation() {
    if (m_loadingView != nullptr) {
        m_loadingView->coverView(nullptr);
        // Kept under the wizard's own view, hidden, rather than as a window of its own.
        m_loadingView->setParent(view());
    }
}

void WizardController::freeSmsNote() {
    const QString freeSms = SettingsManager::readValueForKey(SettingsKeys::FreeSms);
    if (intValue(freeSms) > 0) {
        AlertManager::showConfirmAlertWithText(qtTrId("FreeSMSAvailable").arg(freeSms), nullptr);
    }
}

void WizardController::goToFinalStep() {
    User::saveUser();
    SettingsManager::writeValue("0", SettingsKeys::ConfirmationPending);
    SettingsManager::writeValue("1", SettingsKeys::AppConfigured);
    SettingsManager::writeValue(QString::number(StartupDownloadModeYes),
                                SettingsKeys::StartupDownload);
    SettingsManager::writeValue(QString::number(NotificationTypePush),
                                SettingsKeys::PushNotification);
    PushManager::registerForPushNotifications();
    (new WizardPushStatus)->updateNotificationStatus(NotificationTypePush);
    pushPage("WizardFinalStep_2", qtTrId("ConfigurationFinished"), true, {200});
    storeWelcomeMessage();
}

void WizardController::storeWelcomeMessage() {
    const QString number = SettingsManager::readValueForKey(SettingsKeys::ServiceSenderNumber);
    if (number.isEmpty()) {
        Log::line("No welcome message: the service's sender number is not known yet");
        return;
    }
    MessagePtr message = Message::create();
    message->editAccount(AccountManager::defaultAccount(), LCRStatusAutomatic);
    message->setSender(MirvoContact::create("+" + number, "Mirvo Team"));
    message->setContent(qtTrId("WelcomeSMSText"));
    message->setDate(QDateTime::currentDateTimeUtc());
    MessageManager::saveMessage(message, MessageTypeReceived);
}

void WizardController::finishLoginScreenLogin() {
    // What the login screen's own success does, for the credentials just activated.
    const QString name = User::getInstance()->username();
    if (!m_nameBeforeLogin.has_value() || m_nameBeforeLogin->isNull() ||
        *m_nameBeforeLogin != name) {
        // Another user's inbox starts from its beginning (also when the old name is unknown,
        // after a restart).
        SettingsManager::writeValue("0", SettingsKeys::LastMirvoInDownload);
    }
    MirvoInManager::reloadMirvoInAccount();
    PushManager::registerForPushNotifications();
}

void WizardController::wizardEnded() {
    NavigationController* navigation = navigationController();
    writeStatus(WizardStatusDone);
    SettingsManager::writeValue("0", SettingsKeys::WizardFromLogin);
    if (navigation == nullptr || !isOnStack()) {
        return;
    }
    navigation->setNavigationBarHidden(false);
    navigation->popToRootViewControllerAnimated(true);
}
