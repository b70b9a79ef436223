/*
 * Runs a connection test on a button press and reports the outcome in an alert. The press starts
 * the spinner and a new NetworkManager, which answers through testSuccess or testError. Both go
 * through answered(), which stops the spinner and tells whether an alert may still be shown. The
 * spinner doubles as the busy flag, so it has to stop on either answer.
 */
#include "screens/settings/NetTest.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "managers/AlertManager.h"
#include "managers/NetworkManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/settings/SettingsButtons.h"

MIRVO_REGISTER_SCREEN("NetTest", NetTest)

NetTest::NetTest(const QString& nibName, QObject* parent) : ViewController(nibName, parent) {
    setTitle(qtTrId("ConnectionTest"));
}

void NetTest::loadView() {
    QWidget* root = SettingsButtons::page(nibName());
    SettingsButtons::addText(root, qtTrId("ConnectionTestText"));
    m_startTestBtn = SettingsButtons::add(root, "startTestBtn", qtTrId("StartTest"));
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleGray);
    spinner->setObjectName("loading");
    m_loading = spinner;
    // The spinner joins the layout that already holds the button, so it must be added after the
    // button.
    m_startTestBtn->parentWidget()->layout()->addWidget(spinner);
    m_startTestBtn->parentWidget()->layout()->setAlignment(spinner, Qt::AlignHCenter);
    SettingsButtons::finish(root);
    connect(m_startTestBtn, &QPushButton::clicked, this,
            [this]() { buttonTouched(m_startTestBtn); });
    setView(root);
}

void NetTest::buttonTouched(QObject* sender) {
    // A press during a running test is ignored, which keeps that test's manager from being deleted
    // below.
    if (sender != m_startTestBtn || (m_loading != nullptr && m_loading->isAnimating())) {
        return;
    }
    m_loading->startAnimating();
    // The manager lives with the screen; its answer reaches only a screen still open.
    delete m_manager;
    // Parented to the screen, so it is destroyed along with it.
    m_manager = new NetworkManager(this);
    m_manager->startNetworkTestWithView(this);
}

bool NetTest::answered() {
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
    }
    // The spinner is stopped before this check, so a screen that has left the stack is reset too,
    // but shows no alert.
    return !hasLeftNavigationStack();
}

void NetTest::testSuccess() {
    if (answered()) {
        AlertManager::showConfirmAlertWithText(qtTrId("ConnectionTestSuccess"), nullptr);
    }
}

void NetTest::testError() {
    if (answered()) {
        AlertManager::showWarningAlertWithText(qtTrId("ConnectionTestFailed"), nullptr);
    }
}

bool NetTest::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
