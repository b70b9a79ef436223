// The social posting screen's widgets: the networks' balloons, the growing text box with its
// counter, the picture button, the draft, appearance and rotation.
#include "screens/social/SocialController.h"

#include <QLabel>
#include <QPushButton>

#include "managers/AccountManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("SocialController", SocialController)

namespace {
constexpr int kBarHeight = 40;
constexpr int kServicesTop = 5;
}  // namespace

SocialController::SocialController(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

SocialController::~SocialController() {
    // The window's keyboard signal must not reach a half-destroyed screen.
    if (PhoneWindow* window = PhoneWindow::instance()) {
        disconnect(window, nullptr, this, nullptr);
    }
}

TextView* SocialController::msgTv() {
    view();
    return m_msgTv;
}

void SocialController::loadView() {
    auto* screen = new QWidget;
    screen->setObjectName("socialView");
    screen->setStyleSheet("#socialView { background: white; }");
    screen->resize(320, 416);

    m_toLbl = new Label(qtTrId("To:"), screen);
    m_toLbl->setStyleSheet("color: #999999; font-size: 15px;");
    m_servicesLblView = new QWidget(screen);
    m_servicesLblView->setObjectName("servicesLblView");
    m_servicesBtn = new QPushButton(QString::fromUtf8("\u2026"), screen);
    m_servicesBtn->setObjectName("servicesBtn");
    connect(m_servicesBtn, &QPushButton::clicked, this, [this] { buttonTouched(m_servicesBtn); });

    m_tvView = new QWidget(screen);
    m_tvView->setObjectName("tvView");
    m_tvView->setStyleSheet("#tvView { background: #9aa9bd; }");
    m_tvView->resize(320, kBarHeight);
    m_counterView = new QWidget(m_tvView);
    m_counterView->hide();
    m_counterLbl = new QLabel(m_counterView);
    m_counterLbl->setTextFormat(Qt::PlainText);
    m_counterLbl->setAlignment(Qt::AlignCenter);
    m_msgTv = new TextView(m_tvView);
    m_msgTv->setObjectName("msgTv");
    m_msgTv->setReturnKeyTitle(qtTrId("Send"));
    m_sendBtn = new QPushButton(qtTrId("Send"), m_tvView);
    m_sendBtn->setObjectName("sendBtn");
    m_sendBtn->setStyleSheet("font-size: 10px; font-weight: bold;");
    connect(m_sendBtn, &QPushButton::clicked, this, [this] { buttonTouched(m_sendBtn); });

    ComposerTextBox::Policy policy;
    // No character counts twice in a post; the width follows the screen less the thumbnail.
    policy.widthFromScreen = true;
    m_textBox = new ComposerTextBox(m_msgTv, m_tvView, m_counterLbl, m_counterView, policy, this);
    m_msgTv->raise();
    m_pictureBtn = new QPushButton("+", m_tvView);
    m_pictureBtn->setObjectName("pictureBtn");
    m_pictureBtn->setStyleSheet("font-size: 18px; font-weight: bold;");
    connect(m_pictureBtn, &QPushButton::clicked, this, [this] { buttonTouched(m_pictureBtn); });
    m_pictureAttachment = new PictureAttachment(this, m_textBox, this);
    setView(screen);
}

void SocialController::viewDidLoad() {
    setTitle(qtTrId("Twitter, Facebook..."));
    m_deleteBtn = new BarButtonItem(BarButtonItem::SystemItemCancel, this);
    connect(m_deleteBtn, &BarButtonItem::triggered, this, [this] {
        // The user's Cancel also forgets which networks took the old text.
        deleteContent();
        clearResults();
        updateServices();
    });
    navigationItem()->setRightBarButtonItem(m_deleteBtn);

    m_msgTv->setDelegate(this);
    m_msgTv->setText(SettingsManager::readValueForKey(SettingsKeys::SocialDraft));
    m_showConfigurationView = true;
    m_textBox->setMaxTVHeight(kPortraitMaxTVHeight);
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::keyboardChanged, this, [this] { layoutView(); });
    }
    m_textBox->setMaxLength(m_currentMaxLenght);
    layoutView();
}

bool SocialController::isLandscape() const {
    const int orientation = interfaceOrientation();
    return orientation == 3 || orientation == 4;
}

void SocialController::layoutView() {
    QWidget* screen = view();
    const int width = screen->width();
    PhoneWindow* window = PhoneWindow::instance();
    const int keyboard = window && window->isKeyboardUp()
                             ? PhoneWindow::keyboardHeightFor(interfaceOrientation())
                             : 0;
    const int bottom = qMax(kBarHeight, screen->height() - keyboard);
    const int barHeight = qMax(kBarHeight, m_tvView->height());
    m_tvView->setGeometry(0, bottom - barHeight, width, barHeight);
    m_sendBtn->setGeometry(width - 42, barHeight - 35, 40, 30);
    m_pictureBtn->setGeometry(4, barHeight - 35, 28, 30);
    m_counterView->setGeometry(width - 42, 2, 40, 16);
    m_counterLbl->resize(40, 16);
    m_toLbl->setGeometry(5, kServicesTop, 35, 30);
    m_servicesBtn->setGeometry(width - 45, kServicesTop, 40, 30);
    m_servicesLblView->setGeometry(0, kServicesTop, width, qMax(0, m_tvView->y() - kServicesTop));
    m_msgTv->setGeometry(40, 1, width - 80, barHeight - 2);
    // The box spans what the buttons leave, 240 in portrait and wider in landscape.
    m_textBox->box()->resize(width - 80, m_textBox->box()->height());
    m_textBox->setScreenWidth(width);
    m_textBox->setMaxTVHeight(isLandscape() ? kLandscapeMaxTVHeight : kPortraitMaxTVHeight);
    m_textBox->textViewDidChange();
    // The bar grows upward from where it stands.
    m_tvView->move(0, bottom - m_tvView->height());
}

void SocialController::updateServices() {
    view();
    qDeleteAll(m_balloons);
    m_balloons.clear();
    m_serviceList = AccountManager::activeSocialServiceList();
    QList<QSize> sizes;
    for (const SocialServicePtr& service : SocialPostRules::targets(m_serviceList, m_sendResults)) {
        ContactBalloon* balloon = ContactBalloon::withText(service->name(), m_servicesLblView);
        balloon->setObjectName(QString("balloon%1").arg(service->sId()));
        m_balloons << balloon;
        sizes << balloon->viewSize();
    }
    const QList<QRect> frames = SocialPostRules::balloonFrames(sizes, view()->width());
    for (int i = 0; i < m_balloons.size(); ++i) {
        m_balloons.at(i)->setGeometry(frames.at(i));
        m_balloons.at(i)->show();
    }
    m_currentMaxLenght = SocialPostRules::limit(m_serviceList, m_sendResults);
    m_textBox->setMaxLength(m_currentMaxLenght);
}

void SocialController::updateCounterValue() {
    if (m_textBox) {
        m_textBox->updateCounterValue();
    }
}

void SocialController::viewWillAppear(bool) {
    updateServices();
    updateCounterValue();
    m_msgTv->becomeFirstResponder();
    isLandscape() ? toLandscape() : toPortrait();
}

void SocialController::viewDidAppear(bool) {
    if (m_serviceList.isEmpty() && m_showConfigurationView) {
        m_showConfigurationView = false;
        showServicesConfiguration();
        return;
    }
    isLandscape() ? toLandscape() : toPortrait();
}

void SocialController::viewWillDisappear(bool) {
    // Also when a page is pushed over this one.
    SettingsManager::writeValue(m_msgTv ? m_msgTv->text() : QString(), SettingsKeys::SocialDraft);
}

bool SocialController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != 2;
}

void SocialController::didRotateFromInterfaceOrientation(int) {
    isLandscape() ? toLandscape() : toPortrait();
}

void SocialController::toPortrait() {
    m_textBox->setMaxTVHeight(kPortraitMaxTVHeight);
    layoutView();
}

void SocialController::toLandscape() {
    m_textBox->setMaxTVHeight(kLandscapeMaxTVHeight);
    layoutView();
}

bool SocialController::shouldChangeTextInRange(TextView*, const TextRange& range,
                                               const QString& text) {
    if (text == "\n") {
        QString posted = m_msgTv->text();
        posted.replace(range.location, range.length, "\n");
        startSending(posted);
        return false;
    }
    return m_textBox->shouldChangeText(range.location, range.length, text) ==
           ComposerTextRules::Edit::Accept;
}

void SocialController::textViewDidChange(TextView*) {
    // Another text is a new post: every network gets it again.
    if (!m_sendResults.isEmpty() && m_msgTv->text() != m_resultsText) {
        clearResults();
        updateServices();
    }
    m_textBox->textViewDidChange();
}

void SocialController::textViewDidBeginEditing(TextView*) {
    layoutView();
}

void SocialController::textViewDidEndEditing(TextView*) {
    layoutView();
}

void SocialController::dismissKeyboardForPicture() {
    m_msgTv->resignFirstResponder();
}

void SocialController::picturePicked() {
    m_pictureAttachment->addPictureThumb(m_picture);
    m_msgTv->becomeFirstResponder();
}

void SocialController::showImagePicker() {
    m_pictureAttachment->showImagePicker();
}

void SocialController::removePicture() {
    m_pictureAttachment->removePicture();
}
