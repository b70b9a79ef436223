#include "screens/settings/SettingsPanel.h"

#include <QPushButton>

#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/settings/SettingsButtons.h"

MIRVO_REGISTER_SCREEN("SettingsPanel", SettingsPanel)

SettingsPanel::SettingsPanel(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void SettingsPanel::loadView() {
    QWidget* root = SettingsButtons::page(nibName());
    m_creditBtn = SettingsButtons::add(root, "creditBtn", qtTrId("TransferCredit"));
    m_accountsBtn = SettingsButtons::add(root, "accountsBtn", qtTrId("OperatorsWebSites"));
    m_loginBtn = SettingsButtons::add(root, "loginBtn", qtTrId("MirvoCredentials"));
    m_netTestBtn = SettingsButtons::add(root, "netTestBtn", qtTrId("ConnectionTest"));
    m_updateBtn = SettingsButtons::add(root, "updateBtn", qtTrId("UpdateServices"));
    SettingsButtons::finish(root);
    for (QPushButton* button :
         {m_creditBtn, m_accountsBtn, m_loginBtn, m_netTestBtn, m_updateBtn}) {
        connect(button, &QPushButton::clicked, this, [this, button]() { buttonTouched(button); });
    }
    setView(root);
}

void SettingsPanel::viewDidLoad() {
    setTitle(qtTrId("Settings"));
}

void SettingsPanel::buttonTouched(QObject* sender) {
    const char* opens = sender == m_creditBtn     ? "CreditPanel"
                        : sender == m_accountsBtn ? "AccountListContainer"
                        : sender == m_netTestBtn  ? "NetTest"
                        : sender == m_updateBtn   ? "UpdateView"
                        : sender == m_loginBtn    ? "LoginView"
                                                  : nullptr;
    if (opens == nullptr || navigationController() == nullptr) {
        return;
    }
    // The transfer screen brings its own scroll view, so it is pushed like the others.
    if (ViewController* screen = ScreenFactory::create(opens)) {
        navigationController()->pushViewController(screen, true);
    }
}
