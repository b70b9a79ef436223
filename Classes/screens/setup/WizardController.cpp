/*
 * Drives the wizard's shared machinery: building and pushing pages, routing button taps, showing
 * the loading state, and running the connection test and the in-app browser. pushPage creates a
 * page and hands its buttons to wireButtons, whose connections lead by tag into buttonTouched,
 * which picks the step. Steps find controls on the page on show, so a lookup depends on the page
 * already being pushed. Answers can arrive after the user has moved on, so the spinner, held
 * buttons, test page and browser page are kept in guarded pointers. requestStarted and
 * requestEnded must be paired around a request, and delayed steps go through the scheduler.
 */
#include "screens/setup/WizardController.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "managers/AlertManager.h"
#include "managers/NetworkManager.h"
#include "model/MirvoContact.h"
#include "platform/Log.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "platform/ui/WebView.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/setup/WizardNavigationController.h"
#include "screens/setup/WizardPageLayout.h"
#include "screens/setup/WizardSignupController.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("WizardController", WizardController)

namespace {
constexpr char kTestFailedText[] =
    "Il test di connessione non è andato a buon fine, assicurati di aver configurato "
    "correttamente la connessione ad internet";
constexpr char kWiredProperty[] = "wizardWired";
}  // namespace

WizardController::WizardController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_scheduler(std::make_unique<TimerStepScheduler>(this)),
      m_tester(new NetworkManager(this)) {
    // Constructing a wizard overwrites the stored status, so code that wants to resume an earlier
    // step has to read it before creating the object.
    writeStatus(WizardStatusWelcome);
}

// m_loadingView is a QPointer: if a parent widget has already destroyed the overlay it reads null,
// and the delete does nothing.
WizardController::~WizardController() {
    // The overlay is the wizard's, wherever it was last shown.
    delete m_loadingView;
}

void WizardController::loadView() {
    auto* root = new QWidget;
    WizardPageLayout::build("WizardStep1_2", root);
    root->resize(320, 460);
    auto* logo = new QLabel;
    logo->setPixmap(ImageView::imageNamed("minilogo.png"));
    navigationItem()->setTitleView(logo);
    setView(root);
    // Wiring comes after the build, because buttons are looked up by tag in the finished view.
    wireButtons(root, {101});
}

void WizardController::viewWillAppear(bool animated) {
    if (NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

// Takes ownership of the new scheduler; the previous one is destroyed by the assignment.
void WizardController::setScheduler(std::unique_ptr<StepScheduler> scheduler) {
    m_scheduler = std::move(scheduler);
}

// Delayed steps and button handlers ask this when they run, not when they are set up, because the
// user may have left the wizard in between.
bool WizardController::isOnStack() const {
    NavigationController* navigation = navigationController();
    return navigation != nullptr && !hasLeftNavigationStack() &&
           navigation->viewControllers().contains(const_cast<WizardController*>(this));
}

// This is the page on top of the stack, which may be the wizard itself or a page above it. Lookups
// through visibleView and visibleControl therefore follow the user's navigation.
ViewController* WizardController::visiblePage() const {
    if (!isOnStack()) {
        return nullptr;
    }
    return navigationController()->visibleViewController();
}

QWidget* WizardController::visibleView() const {
    ViewController* page = visiblePage();
    return page != nullptr ? page->view() : nullptr;
}

void WizardController::schedule(int ms, std::function<void()> step) {
    m_scheduler->schedule(ms, std::move(step));
}

// The enum's number is stored as decimal text, so renumbering WizardStatus would change the
// meaning of statuses already saved.
void WizardController::writeStatus(WizardStatus status) {
    SettingsManager::writeValue(QString::number(status), SettingsKeys::WizardStatus);
}

void WizardController::requestStarted() {
    ++m_requests;
    beginWork();
}

// An end without a matching start is ignored, which keeps endWork balanced with beginWork. This
// matters when loginSuccess() is invoked by name at start-up: no request was counted, so the count
// stays at 0.
void WizardController::requestEnded() {
    if (m_requests > 0) {
        --m_requests;
        endWork();
    }
}

// Tags with no button in the view are skipped. The property marks a button as connected, so wiring
// the same view again cannot make one tap run its step twice.
void WizardController::wireButtons(QWidget* view, std::initializer_list<int> tags) {
    for (const int tag : tags) {
        auto* button = ViewTag::find<QPushButton>(view, tag);
        if (button == nullptr || button->property(kWiredProperty).toBool()) {
            continue;
        }
        button->setProperty(kWiredProperty, true);
        connect(button, &QPushButton::clicked, this, [this, button, tag]() {
            // A second tap that reaches a page already on its way out (its push or pop is
            // sliding) does nothing: only the page on show acts.
            QWidget* shown = visibleView();
            // visibleView is null once the wizard is off the stack, so a late tap is dropped in
            // that case too.
            if (shown != nullptr && (shown == button || shown->isAncestorOf(button))) {
                buttonTouched(tag);
            }
        });
    }
}

// Being the delegate brings the field's editing and return-key events to this class.
void WizardController::setUpField(TextField* field) {
    if (field == nullptr) {
        return;
    }
    field->setFont(MirvoFonts::defaultTextfieldFont());
    field->setReturnKeyTitle(qtTrId("Done"));
    field->setDelegate(this);
}

// Call this before pushing: it titles the back button on the page now on show, which the push then
// places below the new one.
void WizardController::titleBackBelow() {
    if (ViewController* below = visiblePage()) {
        below->navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    }
}

// Returns null when there is no navigation controller or the page can't be made; an unpushed page
// is deleted here, so callers just stop. Buttons and fields are set up before the push, so the
// page is ready when it appears.
ViewController* WizardController::pushPage(const QString& nibName, const QString& title,
                                           bool hidesBack, std::initializer_list<int> buttons) {
    NavigationController* navigation = navigationController();
    ViewController* page = ScreenFactory::create(nibName);
    if (navigation == nullptr || page == nullptr) {
        delete page;
        return nullptr;
    }
    page->setTitle(title);
    page->navigationItem()->setHidesBackButton(hidesBack);
    wireButtons(page->view(), buttons);
    for (TextField* field : page->view()->findChildren<TextField*>()) {
        setUpField(field);
        // A user name or a number is not a word to correct.
        if (field->tag() == 104 || field->tag() == 119) {
            field->setAutocorrection(false);
        }
    }
    navigation->pushViewController(page, true);
    return page;
}

// Works on the page on show now. If the user has moved to a page without that tag, nothing
// changes; holdButton is for buttons that must be found again later.
void WizardController::setButtonEnabled(int tag, bool enabled) {
    if (auto* button = visibleControl<QPushButton>(tag)) {
        button->setEnabled(enabled);
    }
}

void WizardController::holdButton(int tag) {
    if (auto* button = visibleControl<QPushButton>(tag)) {
        button->setEnabled(false);
        m_heldButtons.insert(tag, button);
    }
}

// take() removes the entry and gives null for a tag that isn't held or a button already destroyed,
// so answers may release a button without knowing whether it was held. A sign-up answer, for
// instance, releases 120 although 117 sent it.
void WizardController::releaseButton(int tag) {
    const QPointer<QPushButton> button = m_heldButtons.take(tag);
    if (button != nullptr) {
        button->setEnabled(true);
    }
}

// Tags 104 to 119 are the range loadSignupDelegates sets up; text fields outside it keep the
// focus.
void WizardController::resignFields() {
    if (QWidget* view = visibleView()) {
        for (TextField* field : view->findChildren<TextField*>()) {
            if (field->tag() >= 104 && field->tag() <= 119) {
                field->resignFirstResponder();
            }
        }
    }
}

void WizardController::buttonTouched(int tag) {
    switch (tag) {
        case 101:
            startConnectionTest();
            break;
        case 102:
            startLogin();
            break;
        case 103:
            showSignupPage();
            break;
        case 107:
            sendActivationCode();
            break;
        case 108:
            goToActivationStep();
            break;
        case 109:
            AlertManager::showWarningAlertWithText(qtTrId("EditPasswordMsg"), nullptr);
            break;
        case 110:
            if (isOnStack()) {
                navigationController()->popViewControllerAnimated(true);
            }
            break;
        case 115:
            showWebBrowserWithLink(RequestManager::pageUrl(qtTrId("TermsURL")), qtTrId("Terms"));
            break;
        case 116:
            showWebBrowserWithLink(RequestManager::pageUrl(qtTrId("PrivacyURL")),
                                   qtTrId("Privacy"));
            break;
        case 117:
            // The button is disabled at once; startRegistrationProcess enables it again before its
            // checks and disables it for good only when it sends.
            setButtonEnabled(117, false);
            startRegistrationProcess();
            break;
        case 120:
            startActivationProcess();
            break;
        case 200:
            wizardEnded();
            break;
        default:
            break;
    }
}

// Stopping works in two parts: first the remembered spinner, which may sit on a page the user has
// left, then the page on show. Starting touches just the page on show.
void WizardController::setWizardLoading(bool loading) {
    if (!loading && m_loading != nullptr) {
        // The spinner of the page that showed the loading state, wherever the user is now.
        m_loading->stopAnimating();
        if (QWidget* holder = m_loading->parentWidget()) {
            holder->hide();
        }
    }
    ViewController* page = visiblePage();
    // Pages of this type show their own loading state, so m_loading is left as it was.
    if (auto* navigationPage = qobject_cast<WizardNavigationController*>(page)) {
        navigationPage->setNavigationLoading(loading);
        return;
    }
    QWidget* holder = ViewTag::find(visibleView(), 10);
    if (holder == nullptr) {
        return;
    }
    // Remembered so that a later stop reaches this spinner even from another page.
    m_loading = ViewTag::find<ActivityIndicator>(holder, 11);
    if (m_loading == nullptr) {
        return;
    }
    holder->setVisible(loading);
    if (loading) {
        m_loading->startAnimating();
    } else {
        m_loading->stopAnimating();
    }
}

void WizardController::startConnectionTest() {
    if (pushPage("WizardStep2_2", qtTrId("ConnectionTest"), false, {}) == nullptr) {
        return;
    }
    // Read after the push, so it is the test page; testError compares against it before going
    // back.
    m_testPage = visiblePage();
    setWizardLoading(true);
    // Counted before the test starts, so that even an immediate answer would find a count to take
    // down.
    requestStarted();
    m_testRequest = m_tester->startNetworkTestWithView(this);
}

void WizardController::testSuccess() {
    requestEnded();
    setWizardLoading(false);
    // The result stays on show for half a second (kStepDelayMs is 500) before the login page
    // slides in. The stack is checked when the delay ends, since the user may leave meanwhile.
    schedule(kStepDelayMs, [this]() {
        if (isOnStack()) {
            goToStep3();
        }
    });
}

void WizardController::testError() {
    requestEnded();
    setWizardLoading(false);
    schedule(kStepDelayMs, [this]() {
        AlertManager::showWarningAlertWithText(QString::fromUtf8(kTestFailedText), nullptr);
        // Back to the welcome page, only while the test page is still the one on show.
        if (isOnStack() && m_testPage != nullptr && visiblePage() == m_testPage) {
            navigationController()->popToViewController(this, true);
        }
    });
}

void WizardController::goToStep3() {
    // Written before the push, so the stored step is the login even if the page can't be shown.
    writeStatus(WizardStatusLogin);
    if (pushPage("WizardStep3_2", "Login", true, {102, 103, 109}) == nullptr) {
        return;
    }
    // visibleControl searches the login page, because the push has already made it the visible
    // one.
    if (auto* name = visibleControl<TextField>(104)) {
        name->becomeFirstResponder();
    }
}

// Fields in the form's rows exist later than the page itself, so they are set up here rather than
// in pushPage.
void WizardController::loadSignupDelegates(QWidget* view) {
    for (int tag = 104; tag <= 119; ++tag) {
        // The lookup is untyped and then cast: tags in the range that belong to other controls,
        // such as the switches 113 and 114, give null and are skipped.
        auto* field = qobject_cast<TextField*>(ViewTag::find(view, tag));
        if (field == nullptr) {
            continue;
        }
        setUpField(field);
        field->setAutocorrection(false);
        if (tag == 119) {
            // Only an empty field or the prefill itself: a number the user typed stays.
            WizardSignupController::prefillPhoneField(field);
            field->setKeyboardType(TextField::KeyboardPhonePad);
            break;
        }
    }
    // These two links sit in the form, unlike the send button 117, which showSignupPage wires. A
    // repeated call is harmless, as wired buttons are marked.
    wireButtons(view, {115, 116});
}

// Climbs the parents to the nearest scroll area; a field outside any scroll area is left where it
// is.
void WizardController::textFieldDidBeginEditing(TextField* field) {
    // The window already makes room for the keyboard; the field is scrolled into sight.
    for (QWidget* up = field->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(field);
            break;
        }
    }
}

// The return key just closes the keyboard; sending still needs the page's button.
bool WizardController::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}

void WizardController::showWebBrowserWithLink(const QUrl& url, const QString& title) {
    titleBackBelow();
    ViewController* page = pushPage("WizardBrowser_2", title, false, {});
    auto* browser = qobject_cast<WizardNavigationController*>(page);
    // Covers both a failed push and a page of another type, since qobject_cast gives null for
    // each.
    if (browser == nullptr) {
        return;
    }
    m_browserPage = browser;
    // The browser page is now on show, so this reaches its own setNavigationLoading; the web
    // view's callbacks switch it off.
    setWizardLoading(true);
    if (auto* web = ViewTag::find<WebView>(browser->view(), 118)) {
        // The delegate is set before the load starts, so no early result is missed.
        web->setDelegate(this);
        web->loadRequest(url);
    }
}

void WizardController::webViewDidFinishLoad(WebView*) {
    // The remembered page is used, not the visible one, because the user may have gone elsewhere;
    // the pointer is null once the page is destroyed.
    if (m_browserPage != nullptr) {
        m_browserPage->setNavigationLoading(false);
    }
}

void WizardController::didFailLoad(WebView*) {
    if (m_browserPage == nullptr) {
        return;
    }
    m_browserPage->setNavigationLoading(false);
    // A page that has left the stack but still exists gets its indicator stopped without an alert
    // about something the user has already closed.
    if (!m_browserPage->hasLeftNavigationStack()) {
        AlertManager::showWarningAlertWithText(qtTrId("PageNotLoaded"), nullptr);
    }
}
