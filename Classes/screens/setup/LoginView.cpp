#include "screens/setup/LoginView.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "managers/AlertManager.h"
#include "managers/MirvoInManager.h"
#include "managers/PushManager.h"
#include "model/User.h"
#include "platform/Log.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/KeyboardInset.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("LoginView", LoginView)

namespace {
constexpr int kLoginFailedCode = 35;
constexpr int kTableHeight = 110;
}  // namespace

LoginView::LoginView(const QString& nibName, QObject* parent) : ViewController(nibName, parent) {}

void LoginView::loadView() {
    auto* root = new QWidget;
    root->setObjectName("loginView");
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    // The form scrolls, so that with the keyboard up on its side the login button is in reach.
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setObjectName("loginScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* form = new QWidget;
    form->setAutoFillBackground(false);
    scroll->setWidget(form);
    rootLayout->addWidget(scroll);
    auto* keyboard = new KeyboardInset(scroll);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    m_editorTable = new MirvoEditorTable(this);
    // The screen hears the table's selections; set here, never left to chance.
    m_editorTable->setSelectionDelegate(this);
    QWidget* table = m_editorTable->view();
    table->setFixedHeight(kTableHeight);
    layout->addWidget(table);

    m_loginBTN = new QPushButton(form);
    m_loginBTN->setObjectName("loginBTN");
    m_loginBTN->setFixedHeight(40);
    m_loginBTN->setAutoDefault(false);
    m_loginBTN->setFocusPolicy(Qt::NoFocus);
    m_loginBTN->setStyleSheet(
        "QPushButton { font-weight: bold; font-size: 16px; color: rgb(55, 112, 4);"
        " border: 1px solid rgb(150, 150, 150); border-radius: 8px; background: white; }"
        " QPushButton:pressed { background: rgb(220, 230, 200); }");
    connect(m_loginBTN, &QPushButton::clicked, this, &LoginView::loginButtonTouched);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(10, 0, 10, 0);
    buttonRow->addWidget(m_loginBTN);
    layout->addLayout(buttonRow);
    layout->addStretch(1);
    keyboard->keepVisibleWhileTyping(nullptr, {m_loginBTN});
    setView(root);
}

void LoginView::viewDidLoad() {
    setTitle(qtTrId("MirvoCredentials"));
    m_loginBTN->setText(qtTrId("Login"));
    buildEditorTable();
}

TextField* LoginView::usernameField() const {
    return m_editorTable ? m_editorTable->textFieldWithTag(kUsernameTag) : nullptr;
}

TextField* LoginView::passwordField() const {
    return m_editorTable ? m_editorTable->textFieldWithTag(kPasswordTag) : nullptr;
}

bool LoginView::isBusy() const {
    return m_loading != nullptr && m_loading->isAnimating();
}

void LoginView::buildEditorTable() {
    const User* saved = User::savedUser();
    EditorRow name = EditorRow::textField(qtTrId("Username"), kUsernameTag, saved->username(), this,
                                          kUsernameCellTag);
    EditorRow password = EditorRow::textField(qtTrId("Password"), kPasswordTag, saved->password(),
                                              this, kPasswordCellTag);
    password.secure = true;
    m_editorTable->setSections({EditorSection{std::nullopt, {name, password}}});
}

void LoginView::startBusy() {
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
    spinner->setObjectName("loading");
    m_loading = spinner;
    navigationItem()->setTitleView(spinner);
    spinner->startAnimating();
    m_loginBTN->setText(qtTrId("Cancel"));
}

void LoginView::cancelLogin() {
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
    }
    navigationItem()->setTitleView(nullptr);
    m_loginBTN->setText(qtTrId("Login"));
}

void LoginView::loginButtonTouched() {
    // The saved user comes back first, so a login that is cancelled leaves nothing tried
    // behind in the running process.
    User* user = User::savedUser();
    if (isBusy()) {
        // The request already sent is not withdrawn: its answer still counts.
        for (Attempt& attempt : m_attempts) {
            attempt.cancelled = true;
        }
        cancelLogin();
        return;
    }
    startBusy();
    const QString name = usernameField() ? usernameField()->text() : QString();
    const QString password = passwordField() ? passwordField()->text() : QString();
    if (name.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("InsertUsername"), nullptr);
        cancelLogin();
        return;
    }
    if (password.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("InsertPassword"), nullptr);
        cancelLogin();
        return;
    }
    user->setLoginDelegate(this);
    const QString savedName = user->username();
    user->setUsername(name);
    user->setPassword(password);
    // Kept alive until the answer, so a success after the user left still saves the login.
    beginWork();
    m_attempts.append(Attempt{user->startLogin(), name, password, savedName});
}

std::optional<LoginView::Attempt> LoginView::takeAttempt(int request) {
    for (qsizetype i = 0; i < m_attempts.size(); ++i) {
        if (m_attempts.at(i).request == request) {
            return m_attempts.takeAt(i);
        }
    }
    return std::nullopt;
}

void LoginView::loginSuccess(int request) {
    const std::optional<Attempt> attempt = takeAttempt(request);
    if (!attempt) {
        return;
    }
    User* user = User::getInstance();
    if (request < user->acceptedRequest()) {
        // A later login has been accepted and saved since: it stays the user.
        Log::line("A login accepted after a later one leaves the later one saved");
    } else {
        // The service took these credentials: they become the saved user.
        user->setUsername(attempt->username);
        user->setPassword(attempt->password);
        const QString savedName = SettingsManager::readValueForKey(SettingsKeys::MirvoUsername);
        if (savedName.isNull() || savedName != attempt->username) {
            // Another user's inbox starts from its beginning.
            SettingsManager::writeValue("0", SettingsKeys::LastMirvoInDownload);
        }
        AlertManager::showConfirmAlertWithText(qtTrId("LoginSuccess"), nullptr);
        User::saveUser();
        user->setAcceptedRequest(request);
        MirvoInManager::reloadMirvoInAccount();
        PushManager::registerForPushNotifications();
    }
    if (!attempt->cancelled) {
        cancelLogin();
    }
    endWork();
}

void LoginView::loginError(int code, int request) {
    const std::optional<Attempt> attempt = takeAttempt(request);
    if (!attempt) {
        return;
    }
    const bool onTop =
        navigationController() != nullptr && navigationController()->topViewController() == this;
    if (code == kActivationRequiredCode && !attempt->cancelled && onTop) {
        // The wizard's activation page activates the credentials just tried, so they stay.
        User* user = User::getInstance();
        user->setUsername(attempt->username);
        user->setPassword(attempt->password);
        openActivation(attempt->savedName);
    } else {
        // Nothing later in the run may use credentials the service refused.
        User::savedUser();
        if (code == kLoginFailedCode) {
            AlertManager::showWarningAlertWithText(qtTrId("LoginFailed"), nullptr);
        } else {
            AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                                   nullptr);
        }
    }
    if (!attempt->cancelled) {
        cancelLogin();
    }
    endWork();
}

void LoginView::openActivation(const QString& savedName) {
    ViewController* wizard = ScreenFactory::create("WizardController");
    if (wizard == nullptr) {
        return;
    }
    navigationController()->pushViewController(wizard, false);
    // The wizard's steps are invokable by name, as the start-up reaches them. The confirmation
    // page saves the new name before the code is confirmed, so the wizard is told the old one.
    if (!QMetaObject::invokeMethod(wizard, "setNameBeforeLogin", Q_ARG(QString, savedName))) {
        Log::line("The wizard has no step \"setNameBeforeLogin\"");
    }
    if (!QMetaObject::invokeMethod(wizard, "goToActivationStep")) {
        Log::line("The wizard has no step \"goToActivationStep\"");
    }
    SettingsManager::writeValue("1", SettingsKeys::WizardFromLogin);
}

void LoginView::cellSelected(int cellTag) {
    TextField* field = cellTag == kUsernameCellTag   ? usernameField()
                       : cellTag == kPasswordCellTag ? passwordField()
                                                     : nullptr;
    if (field != nullptr) {
        field->becomeFirstResponder();
    }
    m_editorTable->deselectCellWithTag(cellTag, true);
}

bool LoginView::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}

bool LoginView::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}

void LoginView::didRotateFromInterfaceOrientation(int) {
    // The rows are shown again with what the user has typed so far, which a reload would
    // otherwise replace by the saved credentials.
    m_editorTable->reloadKeepingTypedValues();
}
