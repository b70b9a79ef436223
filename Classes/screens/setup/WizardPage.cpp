/*
 * Serves five wizard steps with one class: the registered name a page is created with decides
 * which controls it gets, and the navigation bar is shown again each time the page appears.
 */
#include "screens/setup/WizardPage.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/setup/WizardPageLayout.h"

MIRVO_REGISTER_SCREEN("WizardStep2_2", WizardPage)
MIRVO_REGISTER_SCREEN("WizardStep3_2", WizardPage)
MIRVO_REGISTER_SCREEN("WizardActivationStep_2", WizardPage)
MIRVO_REGISTER_SCREEN("WizardConfirmStep_2", WizardPage)
MIRVO_REGISTER_SCREEN("WizardFinalStep_2", WizardPage)

WizardPage::WizardPage(const QString& nibName, QObject* parent) : ViewController(nibName, parent) {}

void WizardPage::loadView() {
    auto* root = new QWidget;
    // The five names registered above are in the builder table; a name missing there would leave
    // the root empty and unstyled.
    WizardPageLayout::build(nibName(), root);
    root->resize(320, 416);
    setView(root);
}

void WizardPage::viewWillAppear(bool animated) {
    if (NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, animated);
    }
}
