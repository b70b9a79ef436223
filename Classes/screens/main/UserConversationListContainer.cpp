/*
 * Runs the main screen: a tab bar switches between the conversation list and three panes that
 * share one content area and one navigation item. Each switch first hides everything, then shows
 * its view and sets up the title bar again, so the order inside those methods matters. An inbox
 * download runs beside this; its spinner state is kept in m_loading and applied when the list is
 * the shown tab. The download ends in requestSuccess or messageError, and both release the shared
 * guard through finishDownload before anything new can start.
 */
#include "screens/main/UserConversationListContainer.h"

#include <QEvent>
#include <QUrl>

#include "MirvoBuildConfig.h"
#include "managers/AlertManager.h"
#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AdBannerView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TabBar.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/main/MainScreenBars.h"
#include "screens/main/MainScreenRules.h"
#include "screens/main/MainScreenStartWork.h"
#include "screens/main/TabPane.h"
#include "screens/main/UserConversationList.h"
#include "service/Request.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("UserConversationListContainer", UserConversationListContainer)

UserConversationListContainer::UserConversationListContainer(const QString& nibName,
                                                             QObject* parent)
    : ViewController(nibName, parent) {
    m_list = new UserConversationList(QString(), this);
    m_list->setLoadingHandler([this](bool loading) { setLoading(loading); });
    // The three bar buttons are made once and kept for the screen's life, because clearTitleBar
    // takes them off the bar and setTitleBarButtons puts the same ones back.
    m_editBtn = new BarButtonItem(qtTrId("Delete"), BarButtonItem::StyleBordered, this);
    connect(m_editBtn, &BarButtonItem::triggered, this, [this]() { toggleListEdit(); });
    m_downloadBtn = new BarButtonItem(BarButtonItem::SystemItemRefresh, this);
    connect(m_downloadBtn, &BarButtonItem::triggered, this, [this]() { refreshMirvoIn(); });
    m_composeBtn = new BarButtonItem(BarButtonItem::SystemItemCompose, this);
    connect(m_composeBtn, &BarButtonItem::triggered, this, [this]() { newMessageComposer(); });
}

UserConversationListContainer::~UserConversationListContainer() {
    // m_downloading records that this screen holds the guard. Leaving without end would make later
    // calls of tryBegin fail, and without the cancel the request could still report to a destroyed
    // delegate. The handle is checked apart because it may be null while the flag is set.
    if (m_downloading) {
        if (m_download != nullptr) {
            m_download->cancelRequest();
        }
        InboxDownloadGuard::end();
    }
}

UserConversationList* UserConversationListContainer::mList() const {
    return m_list;
}

void UserConversationListContainer::loadView() {
    ViewController::loadView();
    QWidget* root = view();
    // The layout is computed by hand, so the filter is what makes it follow a resize of the root
    // view.
    root->installEventFilter(this);
    m_content = new QWidget(root);
    m_content->setObjectName("mainContent");
    // The list and the panes live inside m_content, which ends above the tab bar, so showing one
    // of them does not cover the bar.
    m_list->view()->setParent(m_content);
    m_tabBar = MainScreenBars::makeTabBar(root);
    connect(m_tabBar, &TabBar::didSelectItem, this,
            [this](int tag) { didSelectItem(m_tabBar, tag); });
}

void UserConversationListContainer::viewDidLoad() {
    // Also makes the panes, by way of hideAllViews. The bottom bar and the banner do not exist
    // yet, which is why the shared methods test them for null.
    showConversationList();
    m_tabBar->setSelectedTag(TabMessages);
    navigationItem()->setLeftBarButtonItem(m_editBtn);
    m_bottomBar = MainScreenBars::makeBottomBar(
        view(), this,
        {[this]() { showContactsSettings(); }, [this]() { showAccountManager(); },
         [this]() { showSettingsPanel(); }});
    // The tab bar reaches every pane and the list; the bottom bar is kept for layouts without it.
    m_bottomBar->hide();
    setTitleBarButtons();
    showTitleView();

    // The answer arrives later in a callback, which needs this code to know whether the update
    // question was the one asked.
    m_alertQuestionCode = MainScreenStartWork::askStartQuestion(this, this);
    if (MainScreenStartWork::startupDownloadWanted()) {
        refreshMirvoIn();
    }
    // The banner comes before the layout because its presence decides the height of the list.
    makeBanner();
    layoutContent();
}

void UserConversationListContainer::makeBanner() {
    if (!MainScreenRules::bannerEnabled(
            SettingsManager::readValueForKey(SettingsKeys::AdvEnabled))) {
        return;
    }
    // From here on a non-null m_bannerView is the sign that banners are on; layoutContent,
    // showConversationList and hideAllViews go by it.
    m_bannerView = new AdBannerView(MIRVO_AD_PUBLISHER_ID, MIRVO_AD_SPACE_ID, QString(), view());
    m_bannerView->setObjectName("bannerView");
    m_bannerView->setDelegate(this);
    m_bannerView->setRefreshInterval(10);
    m_bannerView->show();
}

QColor UserConversationListContainer::adBackgroundColor(AdBannerView*) {
    return Qt::white;
}

bool UserConversationListContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::Resize) {
        layoutContent();
    }
    return ViewController::eventFilter(watched, event);
}

void UserConversationListContainer::layoutContent() {
    // A resize can arrive while loadView is still building the screen, after the filter is
    // installed but before the content exists.
    if (m_content == nullptr) {
        return;
    }
    QWidget* root = view();
    const int width = root->width();
    const int height = root->height();
    m_tabBar->setGeometry(0, height - TabBar::kHeight, width, TabBar::kHeight);
    if (m_bottomBar != nullptr) {
        m_bottomBar->setGeometry(0, height - TabBar::kHeight, width, TabBar::kHeight);
    }
    m_content->setGeometry(0, 0, width, height - TabBar::kHeight);
    // With a banner the list is 53 shorter, the banner under it.
    const int bannerSpace = m_bannerView != nullptr ? kBannerHeight : 0;
    // A content area 431 high leaves the list 378 when a banner takes its 53.
    m_list->view()->setGeometry(0, 0, width, m_content->height() - bannerSpace);
    m_panes.layout(m_content->rect());
    // hideAllViews parks the banner at y = -100 while a pane is shown. A resize must not bring it
    // back then, so a negative position is left alone; a new banner at 0 gets its place here.
    if (m_bannerView != nullptr && m_bannerView->y() >= 0) {
        m_bannerView->setGeometry(0, height - kBannerOffset, width, kBannerHeight);
    }
}

// The state is recorded on each tab, but the title is touched only on Messages, since a pane has
// its own title there. showConversationList picks the recorded state up later.
void UserConversationListContainer::setLoading(bool loading) {
    m_loading = loading;
    if (m_shownTab == TabMessages) {
        showTitleView();
    }
}

void UserConversationListContainer::showTitleView() {
    if (m_loading) {
        auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
        spinner->setObjectName("refreshLoading");
        spinner->startAnimating();
        navigationItem()->setTitleView(spinner);
        return;
    }
    auto* image = new ImageView(ImageView::imageNamed("minilogo.png"));
    image->setObjectName("titleImage");
    image->setFixedSize(image->image().isNull() ? QSize(110, 32) : image->image().size());
    navigationItem()->setTitleView(image);
}

void UserConversationListContainer::setTitleBarButtons() {
    navigationItem()->setLeftBarButtonItem(m_editBtn);
    // The download beside the compose item: without push announcements it is the user's way
    // to fetch new messages by hand.
    navigationItem()->setRightBarButtonItems(m_composeBtn, m_downloadBtn);
}

void UserConversationListContainer::clearTitleBar() {
    navigationItem()->setTitleView(nullptr);
    navigationItem()->setLeftBarButtonItem(nullptr);
    navigationItem()->setRightBarButtonItem(nullptr);
}

void UserConversationListContainer::showConversationList() {
    // Makes sure the view is loaded, since the tab bar and the content area used below are created
    // in loadView.
    view();
    hideAllViews();
    m_shownTab = TabMessages;
    m_list->view()->show();
    navigationItem()->setTitle(QString());
    navigationItem()->setLeftBarButtonItem(m_editBtn);
    setTitleBarButtons();
    // A pane may have taken the spinner away while the download ran.
    showTitleView();
    m_tabBar->setSelectedTag(TabMessages);
    // hideAllViews has just moved the banner out of sight, so it is put back at the bottom and
    // raised above the content area.
    if (m_bannerView != nullptr) {
        QWidget* root = view();
        m_bannerView->setGeometry(0, root->height() - kBannerOffset, root->width(), kBannerHeight);
        m_bannerView->raise();
    }
}

// First step of each tab switch. It makes the panes if needed, hides them together with the list,
// and brings the navigation bar back in case the former pane had it hidden. The caller must then
// show a view, or the content area stays blank.
void UserConversationListContainer::hideAllViews() {
    view();
    initTabBarControllers();
    m_panes.hideAll();
    m_list->view()->hide();
    if (m_bannerView != nullptr) {
        // Out of sight while a pane is shown.
        m_bannerView->move(m_bannerView->x(), -100);
    }
    if (NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false);
    }
}

// Called on each switch but does its work once. The list gets the navigation controller here,
// which it hands on to its cells for opening conversations.
void UserConversationListContainer::initTabBarControllers() {
    if (m_panes.isMade()) {
        return;
    }
    m_list->setController(navigationController());
    m_panes.make(this, m_content);
}

void UserConversationListContainer::showContactsSettings() {
    hideAllViews();
    m_shownTab = TabContacts;
    m_tabBar->setSelectedTag(TabContacts);
    ViewController* pane = m_panes.contacts();
    TabPane* side = MainScreenPanes::contract(pane);
    if (pane != nullptr) {
        pane->view()->show();
    }
    if (side != nullptr) {
        side->selectNavigationBar();
    }
    // The order counts: whatever selectNavigationBar put on the bar is cleared here, and the title
    // set next can still be replaced by refreshTitle. Swapping the calls would wipe the pane's own
    // title.
    clearTitleBar();
    navigationItem()->setTitle(qtTrId("Contacts"));
    if (side != nullptr) {
        side->refreshTitle();
    }
}

void UserConversationListContainer::showAccountManager() {
    hideAllViews();
    m_shownTab = TabAccount;
    m_tabBar->setSelectedTag(TabAccount);
    if (ViewController* pane = m_panes.account()) {
        pane->view()->show();
    }
    // Removes the list's edit, compose and download buttons and its logo or spinner, so that the
    // plain title below can be seen.
    clearTitleBar();
    navigationItem()->setTitle(qtTrId("Account"));
}

void UserConversationListContainer::showSettingsPanel() {
    hideAllViews();
    m_shownTab = TabSettings;
    m_tabBar->setSelectedTag(TabSettings);
    if (ViewController* pane = m_panes.otherSettings()) {
        pane->view()->show();
    }
    clearTitleBar();
    navigationItem()->setTitle(qtTrId("OtherSettings"));
}

// Creates a screen by name and pushes it. Until the push the screen belongs to this method, so it
// is deleted when there is no navigation controller; deleting null after a failed creation does
// nothing.
void UserConversationListContainer::pushFromFactory(const QString& name) {
    NavigationController* navigation = navigationController();
    ViewController* screen = ScreenFactory::create(name);
    if (navigation == nullptr || screen == nullptr) {
        delete screen;
        return;
    }
    // The back button shown on the pushed screen is taken from this screen's item, so it is set
    // before the push.
    navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    navigation->pushViewController(screen, true);
}

void UserConversationListContainer::newMessageComposer() {
    // The composer reaches the list as the stack's first screen (mList).
    pushFromFactory("MessageComposer");
}

void UserConversationListContainer::showSocialUpdate() {
    pushFromFactory("SocialController");
}

void UserConversationListContainer::showInviteView() {
    pushFromFactory("InviteFriends");
}

void UserConversationListContainer::showCreditPanel() {
    pushFromFactory("SettingsCredit");
}

void UserConversationListContainer::toggleListEdit() {
    // The list holds the editing state and is asked for it, rather than a second flag here that
    // could drift apart. The button then names what the next press does.
    const bool editing = !m_list->isEditing();
    m_list->setEditing(editing, true);
    m_editBtn->setTitle(editing ? qtTrId("Done") : qtTrId("Delete"));
}

void UserConversationListContainer::unselectTabBarItem() {
    if (m_tabBar->selectedTag() != TabMessages) {
        m_tabBar->setSelectedTag(-1);
    }
}

void UserConversationListContainer::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // The list's view is embedded, not pushed, so its appearing is passed on by hand. This is
    // where the list reloads if messages changed while another screen was on top.
    m_list->viewWillAppear(animated);
}

void UserConversationListContainer::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    m_panes.forEach([animated](ViewController* pane) { pane->viewDidAppear(animated); });
    // The Social tag was left selected when the posting screen was pushed. Passing it to
    // didSelectItem would push that screen again as soon as the user comes back, so it is turned
    // into Messages.
    if (m_tabBar->selectedTag() == TabSocial) {
        // Back from the social posting screen.
        showConversationList();
    } else {
        // Choosing the current tab again restores its title bar and refreshes the contacts pane
        // after a return from a pushed screen.
        didSelectItem(m_tabBar, m_tabBar->selectedTag());
    }
}

bool UserConversationListContainer::shouldAutorotateToInterfaceOrientation(int orientation) {
    if (ViewController* settings = m_panes.otherSettings()) {
        // The settings pane is told of the orientation, but its answer is not used; the rule below
        // decides alone.
        settings->shouldAutorotateToInterfaceOrientation(orientation);
    }
    return orientation != InterfaceOrientationPortraitUpsideDown;
}

void UserConversationListContainer::didRotateFromInterfaceOrientation(int fromOrientation) {
    // The content area gets its new size first, so the panes hear of the rotation when they
    // already have their new bounds.
    layoutContent();
    m_panes.forEach([fromOrientation](ViewController* pane) {
        pane->didRotateFromInterfaceOrientation(fromOrientation);
    });
}

void UserConversationListContainer::didSelectItem(TabBar*, int tag) {
    switch (tag) {
        case TabContacts:
            showContactsSettings();
            break;
        case TabAccount:
            showAccountManager();
            break;
        case TabSocial:
            // The list stays under the pushed social posting screen.
            showConversationList();
            // showConversationList has just selected Messages, so Social is selected after it.
            // viewDidAppear relies on this tag to recognise the return.
            m_tabBar->setSelectedTag(TabSocial);
            showSocialUpdate();
            break;
        case TabSettings:
            showSettingsPanel();
            break;
        case TabMessages:
            showConversationList();
            break;
        default:
            break;
    }
}

void UserConversationListContainer::clickedButtonAtIndex(ActionSheetHandle*, int buttonIndex) {
    // Button 0 accepts the update. Other buttons, or a sheet that was not the update question, do
    // nothing.
    if (m_alertQuestionCode != MainScreenStartWork::kUpdateQuestion || buttonIndex != 0) {
        return;
    }
    // The update screen starts the service-list update at once and goes back after it.
    ViewController* update = ScreenFactory::create("UpdateView");
    NavigationController* navigation = navigationController();
    if (update == nullptr || navigation == nullptr) {
        delete update;
        return;
    }
    // Set before the push, so the property is there when the screen comes up.
    update->setProperty("autoStart", true);
    navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    navigation->pushViewController(update, true);
}

// Answers the alert view: button 0 just closes it, and a higher index opens the store page.
void UserConversationListContainer::clickedButtonAtIndex(AlertViewHandle*, int buttonIndex) {
    if (buttonIndex > 0) {
        UrlOpener::openURL(QUrl(QStringLiteral(MIRVO_STORE_URL)));
    }
}

// Starts a download unless one is running. While this screen's own runs, further requests are
// folded into a single repeat: three presses set the same flag and lead to one more download. If
// the guard is held elsewhere, nothing is remembered and only the list is shown.
void UserConversationListContainer::refreshMirvoIn() {
    if (m_downloading) {
        m_downloadAgain = true;
        showConversationList();
        return;
    }
    if (!InboxDownloadGuard::tryBegin()) {
        showConversationList();
        return;
    }
    // Set only after tryBegin succeeded, so that the flag and the held guard go together until
    // finishDownload or the destructor ends both.
    m_downloading = true;
    setLoading(true);
    m_download = MessageManager::downloadInboxMessagesWithDelegate(this);
}

// Shared end of success and failure. The guard is released only if this screen holds it, and
// m_downloading is cleared with it, so a second call cannot end someone else's download.
void UserConversationListContainer::finishDownload() {
    m_download.reset();
    if (m_downloading) {
        m_downloading = false;
        InboxDownloadGuard::end();
    }
    setLoading(false);
}

void UserConversationListContainer::requestSuccess(const Response& response) {
    // Comes first so the guard is free and the spinner is off before the reply is handled; the
    // repeat at the end could not begin otherwise.
    finishDownload();
    // Brings the user back to Messages even from another pane, while a failed download leaves the
    // shown tab alone.
    showConversationList();
    refreshMirvoList();
    // Stored with their markers in one transaction before the list shows them. One look-up
    // of the address book serves the reading and the storing of the whole reply.
    const ContactManager::LookupBatch lookups;
    const MirvoInManager::Inbox inbox = MirvoInManager::messageListFromResponse(response);
    if (inbox.messages.isEmpty()) {
        // The markers may still move on.
        MirvoInManager::saveInbox(inbox);
    } else if (MirvoInManager::saveInbox(inbox)) {
        // One sound for the whole reply, however many messages it holds.
        SoundPlayer::play("sound");
        for (const MessagePtr& message : inbox.messages) {
            // Each message moves its conversation to the front, so the one handled last ends up
            // first. The table is reloaded once after the loop rather than for each message.
            m_list->updateConversationCell(message, MessageTypeReceived);
        }
    } else {
        // Nothing was stored and the markers stayed: the next download brings them again.
        AlertManager::showWarningAlertWithText(qtTrId("InboxNotStored"), nullptr);
    }
    m_list->reloadData();
    if (m_downloadAgain) {
        // Cleared before the new download starts, so a request made while that one runs can set it
        // again.
        m_downloadAgain = false;
        refreshMirvoIn();
    }
}

void UserConversationListContainer::messageError(int code) {
    // Nothing retries by itself after a failure.
    m_downloadAgain = false;
    // Ends the download before the alert is shown, so the spinner is gone and a new attempt by
    // hand is possible.
    finishDownload();
    // A download withheld for an unreadable password is no news: the store's own notice was
    // shown at start, and downloads start by themselves.
    if (code != ResponseCodes::PasswordWithheld) {
        AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                               nullptr);
    }
}

void UserConversationListContainer::refreshMirvoList() {
    // Reaches the pane through its TabPane side; without one there is nothing to refresh.
    if (TabPane* pane = MainScreenPanes::contract(m_panes.contacts())) {
        pane->refreshMirvoList();
    }
}
