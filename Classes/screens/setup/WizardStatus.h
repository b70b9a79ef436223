#pragma once

// How far the first-run wizard has come, kept in the setting "wizard_status" so that a restart
// resumes there.
enum WizardStatus {
    WizardStatusWelcome = 0,
    WizardStatusLogin = 1,
    WizardStatusLoggedIn = 2,
    WizardStatusActivation = 3,
    WizardStatusConfirmation = 4,
    WizardStatusFinalStep = 5,
    WizardStatusDone = 6,
};
