/*
 * Builds a page with two buttons and sends both through buttonTouched, which either asks
 * CreditManager for the credit or pushes the transfer screen. Each credit request raises m_waiting
 * and calls beginWork. Whichever of the three delegate callbacks answers it goes through
 * stopLoading, which lowers the count and calls endWork. The title spinner is taken down when the
 * last open request has been answered.
 */
#include "screens/credit/CreditSettings.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "managers/AlertManager.h"
#include "managers/CreditManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/settings/SettingsButtons.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

MIRVO_REGISTER_SCREEN("SettingsCredit", CreditSettings)

CreditSettings::CreditSettings(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void CreditSettings::loadView() {
    QWidget* root = SettingsButtons::page(nibName());
    m_actualCreditBtn = SettingsButtons::add(root, "actualCreditBtn", qtTrId("ActualCredit"));
    m_transferCreditBtn = SettingsButtons::add(root, "transferCreditBtn", qtTrId("TransferCredit"));
    SettingsButtons::finish(root);
    connect(m_actualCreditBtn, &QPushButton::clicked, this,
            [this]() { buttonTouched(m_actualCreditBtn); });
    connect(m_transferCreditBtn, &QPushButton::clicked, this,
            [this]() { buttonTouched(m_transferCreditBtn); });
    setView(root);
}

void CreditSettings::viewDidLoad() {
    setTitle(qtTrId("Credit"));
}

bool CreditSettings::isBusy() const {
    return m_loading != nullptr && m_loading->isAnimating();
}

void CreditSettings::buttonTouched(QObject* sender) {
    if (sender == m_actualCreditBtn) {
        auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
        spinner->setObjectName("loading");
        m_loading = spinner;
        navigationItem()->setTitleView(spinner);
        spinner->startAnimating();
        // Counted before the request is sent, so that an answer delivered during the call itself
        // still finds the count above zero.
        ++m_waiting;
        beginWork();
        CreditManager::getCreditWithDelegate(this);
    } else if (sender == m_transferCreditBtn) {
        if (ViewController* transfer = ScreenFactory::create("CreditPanel")) {
            navigationController()->pushViewController(transfer, true);
        }
    }
}

void CreditSettings::stopLoading() {
    // An answer with no request open is ignored, so endWork is not called more often than
    // beginWork.
    if (m_waiting == 0) {
        return;
    }
    // Two taps make the count 2: the first answer leaves the title spinner turning, the second
    // stops and removes it.
    if (--m_waiting == 0) {
        if (m_loading != nullptr) {
            m_loading->stopAnimating();
        }
        navigationItem()->setTitleView(nullptr);
    }
    endWork();
}

void CreditSettings::creditValue(const QString& credit) {
    stopLoading();
    AlertManager::showConfirmAlertWithText(credit, nullptr);
}

// Ends the wait without an alert, unlike the other two outcomes.
void CreditSettings::creditRequestFailed() {
    stopLoading();
}

void CreditSettings::creditRequestWithheld() {
    stopLoading();
    AlertManager::showWarningAlertWithText(
        Response::alertStringFromResponseCode(ResponseCodes::PasswordWithheld), nullptr);
}

bool CreditSettings::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
