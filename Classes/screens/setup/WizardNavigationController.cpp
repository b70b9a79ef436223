/*
 * Builds the page that its interface name asks for: the browser for "WizardBrowser_2", the sign-up
 * form for other names. The form is a controller of its own, made inside the page by loadView, so
 * the wizard can be handed to it once the view exists. While the page is busy a spinner stands in
 * for the title. The navigation bar appears with these pages and goes when a page of another class
 * takes over.
 */
#include "screens/setup/WizardNavigationController.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ViewTag.h"
#include "platform/ui/WebView.h"
#include "screens/setup/WizardController.h"
#include "screens/setup/WizardPageLayout.h"
#include "screens/setup/WizardSignupController.h"

MIRVO_REGISTER_SCREEN("WizardRegisterStep_2", WizardNavigationController)
MIRVO_REGISTER_SCREEN("WizardBrowser_2", WizardNavigationController)

WizardNavigationController::WizardNavigationController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void WizardNavigationController::loadView() {
    auto* root = new QWidget;
    root->setObjectName("wizardPage");
    root->resize(320, 416);
    if (nibName() == "WizardBrowser_2") {
        buildBrowser(root);
    } else {
        WizardPageLayout::stylePage(root);
        buildSignup(root);
    }
    setView(root);
}

void WizardNavigationController::buildSignup(QWidget* view) {
    m_signupForm = WizardSignupController::loadIntoPage(view);
}

void WizardNavigationController::buildBrowser(QWidget* view) {
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    WebView* web = WebView::create(view);
    web->setObjectName("webView");
    ViewTag::set(web, 118);
    layout->addWidget(web);
}

void WizardNavigationController::setParentWizardController(WizardController* wizard) {
    // Called for its effect: it gets loadView to run if the page has no view yet, and that is what
    // sets m_signupForm. On the browser page the form stays null and the wizard is not passed on.
    view();
    if (m_signupForm != nullptr) {
        m_signupForm->setParentWizardController(wizard);
    }
}

void WizardNavigationController::setNavigationLoading(bool loading) {
    if (loading) {
        auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
        spinner->setObjectName("titleLoading");
        spinner->startAnimating();
        navigationItem()->setTitleView(spinner);
        // A QPointer, so it turns null by itself if the spinner is deleted along with the title
        // view.
        m_loading = spinner;
        return;
    }
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
    }
    navigationItem()->setTitleView(nullptr);
}

void WizardNavigationController::viewWillAppear(bool animated) {
    if (NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, animated);
    }
}

void WizardNavigationController::viewWillDisappear(bool animated) {
    NavigationController* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    // Counts on the top controller already being the page that takes over. From sign-up to the
    // browser the cast succeeds and the bar stays; a page of another class, or no page, gives null
    // and the bar is hidden.
    if (qobject_cast<WizardNavigationController*>(navigation->topViewController()) == nullptr) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

bool WizardNavigationController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
