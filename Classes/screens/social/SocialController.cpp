// The social posting screen's widgets: the networks' balloons, the growing text box with its
// counter, the picture button, the draft, appearance and rotation.
#include "screens/social/SocialController.h"

#include <QLabel>
#include <QPushButton>

#include "managers/AccountManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/blocks/textbox/TextBoxBar.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("SocialController", SocialController)

namespace {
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
    // The text view is made in loadView(), so the view is asked for first; counterLbl() does not
    // do this and gives null before loading.
    view();
    return m_msgTv;
}

QLabel* SocialController::counterLbl() const {
    return m_textBar ? m_textBar->counterLabel() : nullptr;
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

    ComposerTextBox::Policy policy;
    // No character counts twice in a post; the width follows the screen less the thumbnail.
    policy.widthFromScreen = true;
    m_textBar = new TextBoxBar(screen, policy, this);
    // These pointers are borrowed from the bar, so the bar must be built before them, and the text
    // box fetched before the picture attachment below takes it.
    m_tvView = m_textBar->bar();
    m_msgTv = m_textBar->textView();
    m_sendBtn = m_textBar->sendButton();
    m_pictureBtn = m_textBar->pictureButton();
    m_textBox = m_textBar->textBox();
    // Return posts the text as it would be with the line break.
    connect(m_textBar, &TextBoxBar::returnTyped, this,
            [this](const QString& text) { startSending(text); });
    connect(m_textBar, &TextBoxBar::sendTouched, this, [this] { buttonTouched(m_sendBtn); });
    connect(m_textBar, &TextBoxBar::pictureTouched, this, [this] { buttonTouched(m_pictureBtn); });
    connect(m_textBar, &TextBoxBar::textEdited, this, [this] { textEdited(); });
    connect(m_textBar, &TextBoxBar::editingBegan, this, [this] { layoutView(); });
    connect(m_textBar, &TextBoxBar::editingEnded, this, [this] { layoutView(); });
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

    m_msgTv->setText(SettingsManager::readValueForKey(SettingsKeys::SocialDraft));
    // Arms a one-time offer: viewDidAppear() opens the configuration page when no network is
    // active, and clears this flag as it does so.
    m_showConfigurationView = true;
    m_textBox->setMaxTVHeight(kPortraitMaxTVHeight);
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::keyboardChanged, this, [this] { layoutView(); });
    }
    // On first loading this is still the initial 140; updateServices() replaces it with the
    // networks' own limit when the screen is about to appear.
    m_textBox->setMaxLength(m_currentMaxLenght);
    layoutView();
}

bool SocialController::isLandscape() const {
    return isLandscapeOrientation(interfaceOrientation());
}

// The order matters. The bar is placed first, because the balloons' area reaches from y 5 down to
// the bar's top: with the bar at y 380 the area is 375 high, and qMax keeps it at zero when the
// bar stands higher than 5. The text box then adjusts itself, which can change the bar's height,
// so the bar is moved last to put its lower edge back on the bottom line.
void SocialController::layoutView() {
    QWidget* screen = view();
    const int width = screen->width();
    const int bottom = TextBoxBar::bottomOn(screen, interfaceOrientation());
    m_textBar->layout(width, bottom, isLandscape());
    m_toLbl->setGeometry(5, kServicesTop, 35, 30);
    m_servicesBtn->setGeometry(width - 45, kServicesTop, 40, 30);
    m_servicesLblView->setGeometry(0, kServicesTop, width, qMax(0, m_tvView->y() - kServicesTop));
    m_textBox->textViewDidChange();
    // The bar grows upward from where it stands.
    m_tvView->move(0, bottom - m_tvView->height());
}

// Reads the active networks afresh, so changes made on a pushed page show on return. Networks that
// already took the current text get no balloon and do not count for the limit, so this must run
// after each change to m_sendResults that the screen should show. With no active network there are
// no balloons and the limit is 140.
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
    // There is one frame for each size, in the same order, so the index below fits both lists.
    const QList<QRect> frames = SocialPostRules::balloonFrames(sizes, view()->width());
    for (int i = 0; i < m_balloons.size(); ++i) {
        m_balloons.at(i)->setGeometry(frames.at(i));
        // A child widget added to a parent that is already visible stays hidden until it is shown
        // explicitly.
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
    // Comes before the counter update, which should work with the new limit, and before
    // viewDidAppear(), which tests the list filled here.
    updateServices();
    updateCounterValue();
    m_msgTv->becomeFirstResponder();
    isLandscape() ? toLandscape() : toPortrait();
}

void SocialController::viewDidAppear(bool) {
    if (m_serviceList.isEmpty() && m_showConfigurationView) {
        // Cleared before the page is pushed: a user who comes back without switching a network on
        // stays here instead of being sent there again.
        m_showConfigurationView = false;
        showServicesConfiguration();
        return;
    }
    isLandscape() ? toLandscape() : toPortrait();
}

void SocialController::viewWillDisappear(bool) {
    // Also when a page is pushed over this one.
    saveDraft();
}

void SocialController::applicationWillTerminate() {
    saveDraft();
}

void SocialController::saveDraft() {
    SettingsManager::writeValue(m_msgTv ? m_msgTv->text() : QString(), SettingsKeys::SocialDraft);
}

bool SocialController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != 2;
}

void SocialController::didRotateFromInterfaceOrientation(int) {
    isLandscape() ? toLandscape() : toPortrait();
}

void SocialController::toPortrait() {
    // Set before layoutView(), so that the text box's adjustment in there already runs with the
    // new maximum height.
    m_textBox->setMaxTVHeight(kPortraitMaxTVHeight);
    layoutView();
}

void SocialController::toLandscape() {
    m_textBox->setMaxTVHeight(kLandscapeMaxTVHeight);
    layoutView();
}

// Results belong to one text. As long as the box still equals m_resultsText they stay, and a retry
// skips the networks that succeeded. The first difference drops them and brings all the balloons
// back; typing the old text again does not restore them.
void SocialController::textEdited() {
    // Another text is a new post: every network gets it again.
    if (!m_sendResults.isEmpty() && m_msgTv->text() != m_resultsText) {
        clearResults();
        updateServices();
    }
}

void SocialController::dismissKeyboardForPicture() {
    m_msgTv->resignFirstResponder();
}

void SocialController::picturePicked() {
    // Uses m_picture, so the picture must have been handed over through setPicture() before this
    // call. The focus then returns to the text, which dismissKeyboardForPicture() took it from.
    m_pictureAttachment->addPictureThumb(m_picture);
    m_msgTv->becomeFirstResponder();
}

void SocialController::showImagePicker() {
    m_pictureAttachment->showImagePicker();
}

void SocialController::removePicture() {
    m_pictureAttachment->removePicture();
}
