/*
 * Runs three menus with one class, where the interface file's name picks both the table of entries
 * and the title. loadView() turns each entry into a button and keeps the pair in m_buttons. A
 * click passes through buttonTouched(), which finds the entry by its button, to open(), which
 * either asks the address-book question or pushes a newly created screen.
 */
#include "screens/settings/SettingsController.h"

#include <QPushButton>

#include "managers/AccountManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/settings/AddressBookAnalysisRun.h"
#include "screens/settings/SettingsButtons.h"

// The main menu's entries open "SettingsServices" and "SettingsContacts" by these names, so a name
// changed here must change in entries() and viewDidLoad() too.
MIRVO_REGISTER_SCREEN("Settings", SettingsController)
MIRVO_REGISTER_SCREEN("SettingsServices", SettingsController)
MIRVO_REGISTER_SCREEN("SettingsContacts", SettingsController)

QList<SettingsController::Entry> SettingsController::entries(const QString& nibName) {
    if (nibName == "SettingsServices") {
        return {
            {"CredentialsBtn", "MirvoCredentials", "LoginView"},
            {"ProviderSitesBtn", "OperatorsWebSites", "AccountListContainer"},
            {"SocialNetworksBtn", "Social Networks", "SocialServiceList"},
            {"UpdateServicesBtn", "UpdateServices", "UpdateView"},
        };
    }
    if (nibName == "SettingsContacts") {
        return {
            {"ABBtn", "AddressBook", ""},
            {"InviteBtn", "InviteFriends", "InviteFriends"},
        };
    }
    // Any other name, not just "Settings", gets the main menu.
    return {
        {"CreditBtn", "Credit", "SettingsCredit"},
        {"ServicesBtn", "ServicesSettings", "SettingsServices"},
        {"ContactBtn", "Contacts", "SettingsContacts"},
        {"MessagesBtn", "MessageSettings", "SettingsMessages"},
        {"NumPrefBtn", "NotificationsSettings", "SettingsNotifications"},
        {"ConnectionBtn", "ConnectionTest", "NetTest"},
    };
}

SettingsController::SettingsController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void SettingsController::loadView() {
    QWidget* root = SettingsButtons::page(nibName());
    for (const Entry& entry : entries(nibName())) {
        QPushButton* button = SettingsButtons::add(root, entry.button, qtTrId(entry.titleKey));
        connect(button, &QPushButton::clicked, this, [this, button]() { buttonTouched(button); });
        // The page owns the button; the list holds a plain pointer used for lookup.
        m_buttons.append({entry, button});
    }
    SettingsButtons::finish(root);
    setView(root);
    // open() uses m_analysis without a null check, so it has to be set before a button can be
    // touched.
    m_analysis = new AddressBookAnalysisRun(this, root, this);
}

void SettingsController::viewDidLoad() {
    if (nibName() == "SettingsServices") {
        setTitle(qtTrId("ServicesSettings"));
    } else if (nibName() == "SettingsContacts") {
        setTitle(qtTrId("Contacts"));
    } else {
        setTitle(qtTrId("Settings"));
    }
}

// Searches only the buttons already built and does not load the view, so before loadView() the
// answer is null for every name.
QPushButton* SettingsController::button(const QString& name) const {
    for (const auto& [entry, button] : m_buttons) {
        if (name == entry.button) {
            return button;
        }
    }
    return nullptr;
}

// Compares pointers, so a sender that is not one of this menu's buttons is ignored.
void SettingsController::buttonTouched(QObject* sender) {
    for (const auto& [entry, button] : m_buttons) {
        if (button == sender) {
            open(entry);
            return;
        }
    }
}

void SettingsController::open(const Entry& entry) {
    const QString opens = entry.opens;
    // Only "ABBtn" has an empty target: it asks its question over this view and pushes nothing.
    if (opens.isEmpty()) {
        m_analysis->ask(view());
        return;
    }
    NavigationController* navigation = navigationController();
    ViewController* screen = ScreenFactory::create(opens);
    // The screen is created before the navigation controller is checked, so without a controller
    // to take it, it must be deleted here. Deleting null does nothing.
    if (navigation == nullptr || screen == nullptr) {
        delete screen;
        return;
    }
    // The item is set on this menu's own navigation item, before the push, and only for this one
    // target.
    if (opens == "InviteFriends") {
        navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    }
    navigation->pushViewController(screen, true);
}

bool SettingsController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
