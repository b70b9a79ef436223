/*
 * Builds a menu of three buttons and opens the page that belongs to the one touched. The clicks
 * all go to buttonTouched, which compares the sender with the stored button pointers, picks a
 * screen name and pushes the screen ScreenFactory creates for it. The pointers are set in
 * loadView, so that has to run before a touch can be matched.
 */
#include "screens/settings/MessageSettings.h"

#include <QPushButton>

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/settings/SettingsPanel.h"

MIRVO_REGISTER_SCREEN("SettingsMessages", MessageSettings)

MessageSettings::MessageSettings(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("MessageSettings"));
}

// The button is returned without a parent; loadView hands it to the panel. The key is a
// translation id, and the object name identifies the widget.
QPushButton* MessageSettings::makeButton(const char* key, const QString& objectName) {
    auto* button = new QPushButton(qtTrId(key));
    button->setObjectName(objectName);
    button->setFixedHeight(44);
    // Keeps the button out of keyboard focus, so neither tabbing nor clicking moves the focus to
    // it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        "QPushButton { font-weight: bold; font-size: 16px; color: rgb(50, 79, 133);"
        " border: 1px solid rgb(170, 170, 170); border-radius: 10px; background: white; }"
        " QPushButton:pressed { background: rgb(200, 215, 240); }");
    connect(button, &QPushButton::clicked, this, [this, button] { buttonTouched(button); });
    return button;
}

void MessageSettings::loadView() {
    auto* panel = new SettingsPanel;
    panel->setObjectName("messageSettings");
    m_signatureBtn = makeButton("SMSSignatureTitle", "signatureBtn");
    m_startupDownloadBtn = makeButton("DownloadMessagesSettings", "startupDownloadBtn");
    m_countryCodeBtn = makeButton("CountryCode", "countryCodeBtn");
    panel->addWidget(m_signatureBtn);
    panel->addWidget(m_startupDownloadBtn);
    panel->addWidget(m_countryCodeBtn);
    panel->finish();
    setView(panel);
}

void MessageSettings::buttonTouched(QPushButton* sender) {
    // These names must equal the ones the screens register under; "SettingsCountryCode", for
    // example, is registered by CountryCodeSettings.
    const char* page = sender == m_signatureBtn         ? "AccountSignatureList"
                       : sender == m_startupDownloadBtn ? "SettingsMessagesDownload"
                       : sender == m_countryCodeBtn     ? "SettingsCountryCode"
                                                        : nullptr;
    NavigationController* navigation = navigationController();
    // Does nothing for an unknown sender, or when this screen is not inside a navigation
    // controller.
    if (page == nullptr || navigation == nullptr) {
        return;
    }
    // The factory's result is tested before the push, so a name that yields no screen leaves the
    // menu as it is.
    if (ViewController* next = ScreenFactory::create(page)) {
        navigation->pushViewController(next, true);
    }
}

bool MessageSettings::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
