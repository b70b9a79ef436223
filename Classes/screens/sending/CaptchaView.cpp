/*
 * Shows a captcha, sends the typed answer or asks for another picture, and passes the outcome to
 * the opener. showForOpener stores the opener, picture and session before it puts the screen on
 * top; the widgets may not exist yet, in which case viewDidLoad draws the stored picture. One
 * request at most is held in m_captchaReq, and the spinner and button captions are set to match
 * it. Replies release that request first, then reset the controls, and only then reach the opener.
 */
#include "screens/sending/CaptchaView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "managers/MessageManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RotatingScrollView.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ScrollViewManager.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Timers.h"
#include "screens/sending/CaptchaPicture.h"
#include "service/Request.h"
#include "service/Response.h"

MIRVO_REGISTER_SCREEN("CaptchaView", CaptchaView)

CaptchaView::CaptchaView(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("CaptchaText"));
}

CaptchaView::~CaptchaView() {
    // The request was given this object as its receiver, so it must not outlive it.
    cancelPending();
}

void CaptchaView::viewDidLoad() {
    QWidget* root = view();
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    // The picture on the page colour the service's captcha was designed for.
    auto* page = new QWidget(root);
    page->setObjectName("captchaPage");
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0xC5, 0xDB, 0x83));
    page->setPalette(palette);
    // The extra 20 pixels are the layout's margins of 10 above and 10 below, giving 110 for a
    // picture 90 high.
    page->setFixedHeight(kPictureHeight + 20);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 10, 0, 10);
    m_picture = new QLabel(page);
    m_picture->setObjectName("captchaPicture");
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setTextFormat(Qt::PlainText);
    pageLayout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(page);

    m_captchaField = new TextField(root);
    m_captchaField->setObjectName("captchaField");
    m_captchaField->setFont(MirvoFonts::defaultTextfieldFont());
    m_captchaField->setBorderStyle(TextField::BorderRoundedRect);
    m_captchaField->setReturnKeyTitle(qtTrId("Send"));
    m_captchaField->setFixedHeight(31);
    m_captchaField->setDelegate(this);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(20, 0, 20, 0);
    fieldRow->addWidget(m_captchaField);
    layout->addLayout(fieldRow);

    m_sendBtn = new QPushButton(qtTrId("Send"), root);
    m_sendBtn->setObjectName("sendBtn");
    m_refreshBtn = new QPushButton(qtTrId("Refresh"), root);
    m_refreshBtn->setObjectName("refreshBtn");
    for (QPushButton* button : {m_sendBtn, m_refreshBtn}) {
        button->setFixedHeight(37);
        button->setAutoDefault(false);
    }
    // Enabling comes first because the methods behind both buttons set only what differs from the
    // idle state. Starting a send then disables Refresh again, while a tap on "Cancel" leaves both
    // buttons usable.
    connect(m_sendBtn, &QPushButton::clicked, this, [this]() {
        enableAllBtn();
        sendCaptchaText();
    });
    connect(m_refreshBtn, &QPushButton::clicked, this, [this]() {
        enableAllBtn();
        refreshCaptcha();
    });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->setSpacing(20);
    buttons->addWidget(m_sendBtn);
    buttons->addWidget(m_refreshBtn);
    layout->addLayout(buttons);

    m_spinner = new ActivityIndicator(ActivityIndicator::StyleGray, root);
    m_spinner->setObjectName("loading");
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);

    layout->addStretch(1);

    root->setMinimumSize(320, 416);
    root->resize(320, 416);
    // Null means that no picture was given before the view was built, since loadBase64Image never
    // stores a null text.
    if (!m_base64Image.isNull()) {
        loadBase64Image(m_base64Image);
    }
    m_captchaField->setFocus();
}

void CaptchaView::showForOpener(MessageSendingDelegate* opener, NavigationController* navigation,
                                const QString& base64Image, const QString& session) {
    // The opener is replaced before anything else, so later outcomes go to the latest one.
    m_opener = DelegateRef<MessageSendingDelegate>(opener);
    if (m_leaveTimer != nullptr) {
        // A new captcha came before the last error's leaving: stay.
        delete m_leaveTimer;
        m_leaveTimer = nullptr;
    }
    // A request still running belongs to the previous captcha; its reply would otherwise reach the
    // new opener and overwrite the new picture.
    cancelPending();
    loadBase64Image(base64Image);
    setSessionString(session);
    // Without a navigation controller the captcha is still stored, but no screen is brought up.
    if (navigation == nullptr) {
        return;
    }
    // A controller already on the stack is uncovered by popping what lies above it, so it never
    // stands there twice.
    if (navigation->viewControllers().contains(this)) {
        navigation->popToViewController(this, true);
        return;
    }
    // The view stays wrapped after it leaves the stack, so a later showing only pushes it;
    // wrapping again would nest one scroll view in another.
    if (!m_wrapped) {
        m_wrapped = true;
        ScrollViewManager::loadScrollView(this, navigation);
        // Typing the answer in landscape, as much of the picture as fits stays in sight above
        // the field; the keyboard's return key sends, and the buttons are a scroll away.
        if (auto* scroll = qobject_cast<RotatingScrollView*>(view())) {
            scroll->keepVisibleWhileTyping(m_captchaField, {m_picture->parentWidget()});
        }
    } else {
        navigation->pushViewController(this, true);
    }
}

void CaptchaView::loadBase64Image(const QString& base64Image) {
    // A null text is stored as a non-null one, which lets viewDidLoad tell "given but without a
    // picture" from "not given yet".
    m_base64Image = base64Image.isNull() ? QString("") : base64Image;
    // Before the view exists the text is only kept; viewDidLoad calls back here once the widgets
    // are there.
    if (!isViewLoaded()) {
        return;
    }
    m_captchaField->clear();
    const QImage image = CaptchaPicture::imageFromField(m_base64Image);
    // An unreadable picture clears the old one, so the user never sees a captcha of an earlier
    // session.
    if (image.isNull()) {
        m_picture->clear();
    } else {
        // The picture fills the label exactly, even at the cost of its proportions: one of 145 by
        // 90 is drawn twice as wide.
        m_picture->setPixmap(QPixmap::fromImage(image.scaled(
            kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    enableAllBtn();
}

bool CaptchaView::showsPicture() const {
    // The pointer is null until the view is loaded, which counts as showing no picture.
    return m_picture != nullptr && !m_picture->pixmap().isNull();
}

void CaptchaView::enableAllBtn() {
    if (!isViewLoaded()) {
        return;
    }
    m_sendBtn->setEnabled(true);
    m_refreshBtn->setEnabled(true);
    m_sendBtn->setText(qtTrId("Send"));
    m_refreshBtn->setText(qtTrId("Refresh"));
}

// Works as a switch: with a request pending it cancels that request and ends there, otherwise it
// sends the field's text with the current session. The same button therefore serves as Send and
// Cancel.
void CaptchaView::sendCaptchaText() {
    // Asking for the view builds it if needed, so the field and buttons used below exist.
    view();
    if (hasPendingRequest()) {
        cancelPending();
        setLoading(false);
        m_sendBtn->setText(qtTrId("Send"));
        m_refreshBtn->setText(qtTrId("Refresh"));
        return;
    }
    setLoading(true);
    m_sendBtn->setText(qtTrId("Cancel"));
    // The other button is locked while the answer is on its way, so a refresh cannot replace
    // m_captchaReq and lose the running request.
    m_refreshBtn->setEnabled(false);
    m_captchaReq = MessageManager::sendCaptcha(m_captchaField->text(), m_sessionString, this);
}

// The same switch for the Refresh button. Its cancel branch restores only its own caption; the
// click handler has already enabled Send.
void CaptchaView::refreshCaptcha() {
    view();
    if (hasPendingRequest()) {
        cancelPending();
        setLoading(false);
        m_refreshBtn->setText(qtTrId("Refresh"));
        return;
    }
    setLoading(true);
    m_refreshBtn->setText(qtTrId("Cancel"));
    m_sendBtn->setEnabled(false);
    m_captchaReq = MessageManager::refreshCaptchaForSession(m_sessionString, this);
}

// Does nothing when no request is held. Dropping the pointer after cancelling makes
// hasPendingRequest() false; spinner and buttons are left to the caller, because the destructor
// comes through here too.
void CaptchaView::cancelPending() {
    if (m_captchaReq != nullptr) {
        m_captchaReq->cancelRequest();
        m_captchaReq.reset();
    }
}

void CaptchaView::setLoading(bool loading) {
    // The flag is kept even without a spinner, which is created only in viewDidLoad.
    m_loading = loading;
    if (m_spinner == nullptr) {
        return;
    }
    if (loading) {
        m_spinner->startAnimating();
    } else {
        m_spinner->stopAnimating();
    }
}

bool CaptchaView::textFieldShouldReturn(TextField*) {
    sendCaptchaText();
    return false;
}

bool CaptchaView::isOnTop() const {
    NavigationController* navigation = navigationController();
    return navigation != nullptr && navigation->topViewController() == this;
}

void CaptchaView::backToMessageView() {
    // Only this screen is popped: one the user has left already stays where it is.
    if (isOnTop()) {
        navigationController()->popViewControllerAnimated(true);
    }
}

void CaptchaView::leaveLater() {
    // A second error restarts the wait instead of adding another timer; deleting a null pointer
    // does nothing.
    delete m_leaveTimer;
    m_leaveTimer = Timers::singleShot(kLeaveDelayMs, this, [this]() {
        // The pointer is cleared before the screen is popped, so a later showForOpener does not
        // take the finished timer for a waiting one.
        m_leaveTimer = nullptr;
        backToMessageView();
    });
}

bool CaptchaView::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}

void CaptchaView::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    NavigationController* navigation = navigationController();
    // This also runs when another screen merely covers this one. The controller is then still on
    // the stack, and its request goes on.
    if (navigation == nullptr || !navigation->viewControllers().contains(this)) {
        // Left with a request pending: nothing may answer for a screen the user has gone from.
        cancelPending();
        setLoading(false);
        enableAllBtn();
    }
}

void CaptchaView::showCaptcha(const QString& base64Image, const QString& session) {
    // The request has been answered, so it is released rather than cancelled. The opener hears
    // nothing, as the send is still open.
    m_captchaReq.reset();
    setLoading(false);
    // Session and picture are replaced together, because the next answer is sent with this
    // session.
    setSessionString(session);
    loadBase64Image(base64Image);
}

void CaptchaView::messageSent(const Response& response, const QString& mirvoText) {
    m_captchaReq.reset();
    setLoading(false);
    // The controls are idle again before the opener is called, so it finds no request pending if
    // it turns to this screen.
    enableAllBtn();
    if (MessageSendingDelegate* opener = m_opener.get()) {
        opener->messageSent(response, mirvoText);
    }
}

void CaptchaView::messageError(int code) {
    m_captchaReq.reset();
    setLoading(false);
    enableAllBtn();
    // The guarded reference yields null once the opener is gone; the error is then dropped, but
    // the screen still leaves.
    if (MessageSendingDelegate* opener = m_opener.get()) {
        opener->messageError(code);
    }
    leaveLater();
}

void CaptchaView::specialMessageError(const Response& response) {
    m_captchaReq.reset();
    setLoading(false);
    enableAllBtn();
    if (MessageSendingDelegate* opener = m_opener.get()) {
        opener->specialMessageError(response);
    }
    leaveLater();
}

void CaptchaView::requestSuccess(const Response& response) {
    // A plain success to a captcha request: the opener learns it as a send without a service
    // name, so that nothing waits for ever.
    m_captchaReq.reset();
    setLoading(false);
    enableAllBtn();
    if (MessageSendingDelegate* opener = m_opener.get()) {
        opener->messageSent(response, QString());
    }
    // Unlike messageSent, this outcome also takes the screen away after 500 ms.
    leaveLater();
}
