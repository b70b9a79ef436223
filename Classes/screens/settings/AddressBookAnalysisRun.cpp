/*
 * Runs one address-book analysis from question to result, driven by callbacks and timers. A
 * confirmed question starts the overlay, the title spinner and a delayed request to
 * ContactManager, which answers through one of the two delegate methods. Both answers show an
 * alert and end in answered(), which stops the spinner and later takes the overlay away. m_running
 * spans the whole course, while m_transitioning covers the fade alone.
 */
#include "screens/settings/AddressBookAnalysisRun.h"

#include "managers/AlertManager.h"
#include "managers/ContactManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Timers.h"
#include "platform/ui/ViewController.h"
#include "screens/setup/AddressBookAnalysisNote.h"
#include "screens/setup/BlackLoadingView.h"
#include "service/Response.h"

AddressBookAnalysisRun::AddressBookAnalysisRun(ViewController* titleOwner, QWidget* covered,
                                               QObject* parent)
    : QObject(parent), m_titleOwner(titleOwner), m_covered(covered) {}

AddressBookAnalysisRun::~AddressBookAnalysisRun() {
    // An overlay off the screen has no parent to go with.
    if (m_loadingView != nullptr && m_loadingView->parentWidget() == nullptr) {
        // The view is created without a parent, so it must be deleted here unless a widget has
        // taken it over.
        delete m_loadingView;
    }
}

void AddressBookAnalysisRun::ask(QObject* inView) {
    AlertManager::showQuestionAlertWithText(qtTrId("AddressBookAnalysisPopup"), qtTrId("Cancel"),
                                            QString(), qtTrId("Confirm"), inView, this);
}

void AddressBookAnalysisRun::clickedButtonAtIndex(ActionSheetHandle*, int buttonIndex) {
    // Index 0 is the confirming button. m_running stays set until the overlay is removed, so a
    // second confirm cannot start an overlapping request.
    if (buttonIndex != 0 || m_transitioning || m_running) {
        return;
    }
    start();
}

void AddressBookAnalysisRun::start() {
    m_running = true;
    if (m_loadingView == nullptr) {
        m_loadingView = new BlackLoadingView;
        m_loadingView->setObjectName("loadingView");
    }
    m_loadingView->coverView(m_covered);
    m_loadingView->show();
    m_loadingView->raise();
    // Set before the fade so that the overlay rises from fully transparent to 1.
    Animator::setOpacity(m_loadingView, 0);
    m_transitioning = true;
    Animator::fade(m_loadingView, 1, kFadeMs, this, [this](bool) { m_transitioning = false; });
    if (m_titleOwner != nullptr) {
        auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
        spinner->setObjectName("loading");
        m_loading = spinner;
        m_titleOwner->navigationItem()->setTitleView(spinner);
        spinner->startAnimating();
    }
    Timers::singleShot(kStartDelayMs, this, [this]() { ContactManager::analyzeAddressBook(this); });
}

void AddressBookAnalysisRun::stopSpinner() {
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
        // Clears the title view just when it is still this spinner, so a title view set by other
        // code in the meantime is kept.
        if (m_titleOwner != nullptr && m_titleOwner->navigationItem()->titleView() == m_loading) {
            m_titleOwner->navigationItem()->setTitleView(nullptr);
        }
    }
}

void AddressBookAnalysisRun::answered() {
    stopSpinner();
    // The request leaves 500 ms after the fade starts, so even an immediate answer removes the
    // overlay at about 1500 ms, well after the 750 ms fade.
    Timers::singleShot(kRemoveDelayMs, this, [this]() { cancelAnimation(); });
}

void AddressBookAnalysisRun::cancelAnimation() {
    if (m_loadingView != nullptr) {
        m_loadingView->coverView(nullptr);
    }
    stopSpinner();
    m_running = false;
}

void AddressBookAnalysisRun::addressBookAnalized(int members, const QString& names) {
    AlertManager::showConfirmAlertWithText(AddressBookAnalysisNote::text(members, names), nullptr);
    answered();
}

void AddressBookAnalysisRun::abAnalysisError(int code) {
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
    answered();
}
