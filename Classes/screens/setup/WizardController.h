#pragma once

#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <memory>
#include <optional>

#include "managers/AddressBookAnalysisDelegate.h"
#include "managers/NetTestDelegate.h"
#include "managers/ServicesUpdateDelegate.h"
#include "model/LoginDelegate.h"
#include "platform/ActionSheetDelegate.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/ViewTag.h"
#include "platform/ui/WebViewDelegate.h"
#include "screens/setup/BlackLoadingView.h"
#include "screens/setup/SignupFormOwner.h"
#include "screens/setup/WizardStatus.h"

class NetworkManager;
class Request;
class StepScheduler;
class WizardNavigationController;

// Leads a new user from the first start to a configured client: welcome, connection test,
// login or a two-stage sign-up, activation of the user's number by a texted code, the
// service-list update, the address-book question and the final page. Every page is pushed on
// the one navigation stack; the wizard works on the visible page and finds its controls by tag.
// The step reached is kept in "wizard_status", and the steps below are invokable by name so
// that the start-up resumes there.
class WizardController : public ViewController,
                         public LoginDelegate,
                         public NetTestDelegate,
                         public ServicesUpdateDelegate,
                         public AddressBookAnalysisDelegate,
                         public ActionSheetDelegate,
                         public TextFieldDelegate,
                         public WebViewDelegate,
                         public SignupFormOwner {
    Q_OBJECT
public:
    static constexpr int kStepDelayMs = 500;
    static constexpr int kOverlayDelayMs = 1000;
    static constexpr int kFadeMs = 750;

    explicit WizardController(const QString& nibName = QStringLiteral("WizardController"),
                              QObject* parent = nullptr);
    ~WizardController() override;

    // Resume points of the stored status.
    Q_INVOKABLE void goToStep3();
    Q_INVOKABLE void loginSuccess();
    Q_INVOKABLE void goToActivationStep();
    Q_INVOKABLE void goToConfirmationStep();
    // From the login screen: the name saved before its login, which the confirmed code may
    // replace (the confirmation page saves the new one first).
    Q_INVOKABLE void setNameBeforeLogin(const QString& name) { m_nameBeforeLogin = name; }
    // The sign-up form's fields and buttons, once they exist.
    void loadSignupDelegates(QWidget* view) override;

    // Every button of the pages, by its tag.
    void buttonTouched(int tag);
    void setWizardLoading(bool loading);
    void showWebBrowserWithLink(const QUrl& url, const QString& title);
    void showABAnalysisQuestion();
    void startRegistrationProcess();
    void startActivationProcess();
    void startABAnalysis();
    void goToFinalStep();
    void wizardEnded();
    void cancelAnimation();

    bool regFirstStep() const { return m_regFirstStep; }
    int questionAlertCode() const { return m_questionAlertCode; }
    BlackLoadingView* loadingView() const { return m_loadingView; }
    // The page on show, while the wizard is on the stack; else null.
    ViewController* visiblePage() const;
    bool isOnStack() const;
    // Tests run the delayed steps themselves.
    void setScheduler(std::unique_ptr<StepScheduler> scheduler);

    void viewWillAppear(bool animated) override;

    void testSuccess() override;
    void testError() override;
    void loginSuccess(int request) override;
    void loginError(int code, int request) override;
    void registrationSuccess() override;
    void registrationFailedWithCode(int code) override;
    void servicesUpdateSuccess() override;
    void servicesUpdateError(int code) override;
    void addressBookAnalized(int members, const QString& names) override;
    void abAnalysisError(int code) override;
    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;
    void textFieldDidBeginEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoad(WebView* webView) override;

protected:
    void loadView() override;

private:
    QWidget* visibleView() const;
    template <typename T>
    T* visibleControl(int tag) const {
        return ViewTag::find<T>(visibleView(), tag);
    }
    // Pushes a page made from its interface file, with the wizard's buttons wired.
    ViewController* pushPage(const QString& nibName, const QString& title, bool hidesBack,
                             std::initializer_list<int> buttons);
    void wireButtons(QWidget* view, std::initializer_list<int> tags);
    void setUpField(TextField* field);
    void titleBackBelow();
    void setButtonEnabled(int tag, bool enabled);
    // The visible page's button stays disabled until its request is answered; then that same
    // button, wherever the user is now, is enabled again.
    void holdButton(int tag);
    void releaseButton(int tag);
    void resignFields();
    void writeStatus(WizardStatus status);
    void schedule(int ms, std::function<void()> step);
    void requestStarted();
    void requestEnded();

    void startConnectionTest();
    void startLogin();
    void showSignupPage();
    void sendActivationCode();
    void answerPhoneQuestion(int buttonIndex);
    void answerAnalysisQuestion(int buttonIndex);
    void freeSmsNote();
    void finishLoginScreenLogin();
    void storeWelcomeMessage();

    QPointer<ActivityIndicator> m_loading;
    QPointer<BlackLoadingView> m_loadingView;
    bool m_regFirstStep = false;
    int m_questionAlertCode = 0;
    std::unique_ptr<StepScheduler> m_scheduler;
    NetworkManager* m_tester = nullptr;
    std::shared_ptr<Request> m_testRequest;
    std::shared_ptr<Request> m_servicesRequest;
    QPointer<ViewController> m_testPage;
    QPointer<WizardNavigationController> m_browserPage;
    int m_requests = 0;
    // The login in flight (its request's number, 0 for none) and the credentials it tries.
    struct LoginSent {
        int request = 0;
        QString username;
        QString password;
    } m_login;
    // The activation code in flight; it becomes the password once accepted when the user had
    // none.
    struct CodeSent {
        int request = 0;
        QString code;
        bool becomesPassword = false;
    } m_code;
    QHash<int, QPointer<QPushButton>> m_heldButtons;
    std::optional<QString> m_nameBeforeLogin;
};
