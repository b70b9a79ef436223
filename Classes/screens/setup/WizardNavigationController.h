#pragma once

#include <QPointer>

#include "platform/ui/ViewController.h"
#include "screens/setup/WizardSignupController.h"

class ActivityIndicator;
class WizardController;

// A wizard page that shows the navigation bar, with a spinner in the title while it is busy:
// the sign-up page ("WizardRegisterStep_2": the form, tag 301, and its send button 117) and the
// browser page ("WizardBrowser_2": the web view, tag 118).
class WizardNavigationController : public ViewController {
    Q_OBJECT
public:
    explicit WizardNavigationController(const QString& nibName, QObject* parent = nullptr);

    ActivityIndicator* loading() const { return m_loading; }
    void setNavigationLoading(bool loading);
    // The sign-up form gets the wizard, which sets its fields up and hears its buttons.
    void setParentWizardController(WizardController* wizard);
    WizardSignupController* signupForm() const { return m_signupForm; }

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    void buildSignup(QWidget* view);
    void buildBrowser(QWidget* view);

    QPointer<ActivityIndicator> m_loading;
    QPointer<WizardSignupController> m_signupForm;
};
