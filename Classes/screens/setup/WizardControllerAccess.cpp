// The wizard's login, sign-up, activation and confirmation steps.
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/setup/WizardController.h"
#include "screens/setup/WizardNavigationController.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
// Values of m_questionAlertCode, which tells clickedButtonAtIndex which question is being
// answered; 0 means none is open.
constexpr int kPhoneQuestion = 1;
constexpr int kAnalysisQuestion = 2;
constexpr int kConfirmIndex = 0;

// A missing field reads as empty text, so the callers' checks refuse it like a field left blank.
QString fieldText(QWidget* view, int tag) {
    auto* field = qobject_cast<TextField*>(ViewTag::find(view, tag));
    return field != nullptr ? field->text() : QString();
}

void warn(const QString& text) {
    AlertManager::showWarningAlertWithText(text, nullptr);
}
}  // namespace

// Checks come before anything is stored in the User: a name of two characters is refused and one
// of three passes, while the password just has to be non-empty.
void WizardController::startLogin() {
    QWidget* view = visiblePage() != nullptr ? visiblePage()->view() : nullptr;
    User* user = User::getInstance();
    user->setLoginDelegate(this);
    const QString name = fieldText(view, 104);
    if (name.size() < 3) {
        warn(qtTrId("InsertValidUsername"));
        return;
    }
    const QString password = fieldText(view, 105);
    if (password.isEmpty()) {
        warn(qtTrId("InsertValidPassword"));
        return;
    }
    user->setUsername(name);
    // The password stays in the User until saveUser puts it in the credential store.
    user->setPassword(password);
    setWizardLoading(true);
    holdButton(102);
    requestStarted();
    // The number is known once startLogin returns, so an answer is matched against this record
    // from here on. The credentials are kept beside it because the shared User can change before
    // the answer.
    m_login = LoginSent{user->startLogin(), name, password};
}

// Matches the answer to the code or the login in flight by its number; an answer that fits neither
// is ignored. An idle record holds 0, which is why 0 must never count as a match.
void WizardController::loginSuccess(int request) {
    User* user = User::getInstance();
    if (request != 0 && request == m_code.request) {
        releaseButton(107);
        // The service took the code: without a password of its own, the account's password
        // is the code from now on.
        if (m_code.becomesPassword) {
            user->setPassword(m_code.code);
        }
        m_code = CodeSent{};
    } else if (request != 0 && request == m_login.request) {
        releaseButton(102);
        // A sign-up begun while the login was running may have put another name into the User, so
        // the pair the service accepted is set again before saving.
        user->setUsername(m_login.username);
        user->setPassword(m_login.password);
        m_login = LoginSent{};
    } else {
        return;
    }
    user->setAcceptedRequest(request);
    loginSuccess();
}

// Also a resume point called by name at start-up, so it relies on the User and not on m_login or
// m_code.
void WizardController::loginSuccess() {
    requestEnded();
    User::saveUser();
    writeStatus(WizardStatusLoggedIn);
    // A wizard opened from the login screen ends here, without the service-list update that a
    // first set-up goes through.
    if (SettingsManager::intValueForKey(SettingsKeys::WizardFromLogin) != 0) {
        finishLoginScreenLogin();
        wizardEnded();
        return;
    }
    // The login's own request ended above, so for a single request the count goes 1, 0 and back to
    // 1 for the update, which reports to servicesUpdateSuccess or servicesUpdateError.
    requestStarted();
    m_servicesRequest = AccountManager::updateServiceListWithDelegate(this);
}

void WizardController::loginError(int code, int request) {
    const bool login = request != 0 && request == m_login.request;
    // Copied before m_login is cleared, because the activation case below still needs the
    // credentials.
    const LoginSent tried = login ? m_login : LoginSent{};
    if (login) {
        releaseButton(102);
        m_login = LoginSent{};
    } else if (request != 0 && request == m_code.request) {
        // The code stays unaccepted: the password stays as it was, so the right code or a new
        // one works the next time.
        releaseButton(107);
        m_code = CodeSent{};
    } else {
        return;
    }
    // Reached only by an answer that matched, so a stray one can't take down another request's
    // count.
    requestEnded();
    setWizardLoading(false);
    if (ViewController* page = visiblePage()) {
        page->navigationItem()->setTitleView(nullptr);
        // The page's own title again (the confirmation page keeps its own, not "Login").
        page->setTitle(page->nibName() == "WizardConfirmStep_2" ? qtTrId("ActivationCode")
                                                                : QString("Login"));
    }
    setButtonEnabled(117, true);
    // The same refusal as LoginView's kActivationRequiredCode: the number must be activated first.
    // The user is saved before moving on, and the activation page takes the place of a warning.
    if (code == 63) {
        if (login) {
            // The activation page activates the credentials just tried.
            User::getInstance()->setUsername(tried.username);
            User::getInstance()->setPassword(tried.password);
        }
        User::saveUser();
        goToActivationStep();
        return;
    }
    if (login) {
        // Nothing later in the run (a sign-up, its code) may use credentials the service refused.
        User::savedUser();
    }
    warn(Response::alertStringFromResponseCode(code));
    // For this code the focus goes back to field 106 when the page on show has one, as the
    // confirmation page does, so another code can be typed.
    if (code == 171) {
        if (ViewController* page = visiblePage()) {
            page->setTitle(qtTrId("ActivationCode"));
        }
        if (auto* field = visibleControl<TextField>(106)) {
            field->becomeFirstResponder();
        }
    }
}

// Doesn't use pushPage, because the page has to be given the wizard before it is shown. Its fields
// are set up later through loadSignupDelegates, so the send button is the one control wired here.
void WizardController::showSignupPage() {
    NavigationController* navigation = navigationController();
    auto* page =
        qobject_cast<WizardNavigationController*>(ScreenFactory::create("WizardRegisterStep_2"));
    if (navigation == nullptr || page == nullptr) {
        delete page;
        return;
    }
    page->setTitle(qtTrId("NewAccount"));
    page->setParentWizardController(this);
    wireButtons(page->view(), {117});
    if (auto* send = ViewTag::find<QPushButton>(page->view(), 117)) {
        send->setText(qtTrId("WizardRegisterBtn"));
    }
    navigation->pushViewController(page, true);
}

// Runs for both sign-up stages: from the send button, and again when the user confirms the phone
// number. The checks run in order, and the first that fails warns and returns with nothing sent.
void WizardController::startRegistrationProcess() {
    m_regFirstStep = true;
    // Enabled before the checks, so that any early return leaves the user able to correct the form
    // and send again.
    setButtonEnabled(117, true);
    QWidget* view = visiblePage() != nullptr ? visiblePage()->view() : nullptr;
    const QString name = fieldText(view, 104);
    if (name.size() < 3) {
        warn(qtTrId("InsertValidUsername"));
        return;
    }
    const QString phone = fieldText(view, 119);
    // The empty test comes first, so no contact is created from an empty number.
    if (phone.isEmpty() || !MirvoContact::create(phone)->hasValidPhoneNumber()) {
        warn(QString::fromUtf8("Inserisci un numero di telefono valido"));
        return;
    }
    const QString email = fieldText(view, 112);
    // Just the length is checked here: four characters are refused, five pass.
    if (email.size() < 5) {
        warn(qtTrId("InsertValidEmail"));
        return;
    }
    auto* terms = ViewTag::find<Switch>(view, 113);
    if (terms == nullptr || !terms->isOn()) {
        warn(QString::fromUtf8(
            "È necessario prendere visione ed acconsentire alle condizioni generali"));
        return;
    }
    auto* privacy = ViewTag::find<Switch>(view, 114);
    if (privacy == nullptr || !privacy->isOn()) {
        warn(QString::fromUtf8("È necessario prendere visione ed acconsentire alla privacy"));
        return;
    }
    setButtonEnabled(117, false);
    setWizardLoading(true);
    User* user = User::getInstance();
    user->setLoginDelegate(this);
    // The shared User takes the name only after all checks have passed.
    user->setUsername(name);
    requestStarted();
    user->registerWithUsername(name, phone, email);
}

// Answers three requests. After the first sign-up stage m_regFirstStep is true and the phone
// question follows; after the second stage or an activation request it is false and the
// confirmation page follows.
void WizardController::registrationSuccess() {
    requestEnded();
    releaseButton(120);
    setWizardLoading(false);
    if (!m_regFirstStep) {
        goToConfirmationStep();
        return;
    }
    resignFields();
    // Set before the alert is shown, so that the answer finds its question.
    m_questionAlertCode = kPhoneQuestion;
    const QString phone = fieldText(visibleView(), 119);
    AlertManager::showQuestionAlertWithText(qtTrId("ConfirmOwnPhoneNumber").arg(phone),
                                            qtTrId("Cancel"), QString(), qtTrId("Confirm"),
                                            visibleView(), this);
}

// Clears the User's first-stage mark and enables the send button if it is on show, so the form can
// be sent again from the start. Code 63 leads to the activation page instead of a warning.
void WizardController::registrationFailedWithCode(int code) {
    requestEnded();
    releaseButton(120);
    setWizardLoading(false);
    User::getInstance()->setRegFirstStepDone(false);
    setButtonEnabled(117, true);
    if (code == 63) {
        goToActivationStep();
        return;
    }
    warn(Response::alertStringFromResponseCode(code));
}

void WizardController::clickedButtonAtIndex(ActionSheetHandle*, int buttonIndex) {
    const int question = m_questionAlertCode;
    // Cleared before the answer is handled: a handler may lead to a new question, and clearing
    // afterwards would wipe that one's code. A second answer to the same alert finds 0 and does
    // nothing.
    m_questionAlertCode = 0;
    if (question == kPhoneQuestion) {
        answerPhoneQuestion(buttonIndex);
    } else if (question == kAnalysisQuestion) {
        answerAnalysisQuestion(buttonIndex);
    }
}

void WizardController::answerPhoneQuestion(int buttonIndex) {
    if (buttonIndex == kConfirmIndex) {
        startRegistrationProcess();
        // Must follow the call, which sets the flag to true at its start. In the other order the
        // second stage's success would ask the phone question again instead of opening the
        // confirmation page.
        m_regFirstStep = false;
        return;
    }
    // The next send is a first stage again.
    User::getInstance()->setRegFirstStepDone(false);
    setButtonEnabled(117, true);
}

void WizardController::goToActivationStep() {
    // Whatever sign-up came before, the next code request's answer leads to the confirmation.
    m_regFirstStep = false;
    // Stored before the push, so a restart resumes at the activation request.
    writeStatus(WizardStatusActivation);
    titleBackBelow();
    if (pushPage("WizardActivationStep_2", qtTrId("ActivationRequest"), false, {120}) == nullptr) {
        return;
    }
    if (auto* phone = visibleControl<TextField>(119)) {
        phone->setKeyboardType(TextField::KeyboardPhonePad);
        phone->becomeFirstResponder();
    }
}

void WizardController::startActivationProcess() {
    // Reset here too, since a sign-up may have set it after this page was opened; otherwise the
    // answer would bring up the phone question.
    m_regFirstStep = false;
    const QString phone = fieldText(visibleView(), 119);
    // Unlike the sign-up, this only refuses an empty number; its format is not checked here.
    if (phone.isEmpty()) {
        warn(qtTrId("InsertYourPhoneNumber"));
        return;
    }
    setWizardLoading(true);
    holdButton(120);
    User* user = User::getInstance();
    user->setLoginDelegate(this);
    requestStarted();
    user->requestActivationCodeForNumber(phone);
}

void WizardController::goToConfirmationStep() {
    // Saved before the status is written, so a start-up that resumes at the confirmation step
    // finds the user it belongs to.
    User::saveUser();
    writeStatus(WizardStatusConfirmation);
    titleBackBelow();
    // Button 107 sends the typed code; 108 opens the activation request page for a new one.
    if (pushPage("WizardConfirmStep_2", qtTrId("ActivationCode"), false, {107, 108}) == nullptr) {
        return;
    }
    if (auto* code = visibleControl<TextField>(106)) {
        code->setKeyboardType(TextField::KeyboardNumberPad);
        code->becomeFirstResponder();
    }
}

void WizardController::sendActivationCode() {
    User* user = User::getInstance();
    user->setLoginDelegate(this);
    const QString code = fieldText(visibleView(), 106);
    if (code.isEmpty()) {
        warn(qtTrId("InsertValidCode"));
        return;
    }
    setWizardLoading(true);
    holdButton(107);
    requestStarted();
    // The code becomes the password only once the service accepts it (loginSuccess).
    const bool becomesPassword = user->password().isEmpty();
    // With no password set and 1234 typed, becomesPassword is true and loginSuccess makes 1234 the
    // password; a user who already has one keeps it. The stored number ties the answer to this
    // code.
    m_code = CodeSent{user->sendActivationCode(code), code, becomesPassword};
}
