#pragma once

#include <QPointer>
#include <QWidget>

class WizardController;

// The sign-up form's controls as the wizard reads them: fields 104 (user name), 119 (phone),
// 112 (e-mail), switches 113 (terms) and 114 (privacy), and the buttons 115 and 116 that open
// those texts. Built at once, so the wizard sets the fields up as soon as it is given.
class WizardSignupSeam : public QWidget {
    Q_OBJECT
public:
    explicit WizardSignupSeam(QWidget* parent = nullptr);

    void setParentWizardController(WizardController* wizard);

private:
    QPointer<WizardController> m_wizard;
};
