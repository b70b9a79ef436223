// The conversation's widgets, its set-up from the draft or a new message, the draft on leaving
// and the loading indicator.
#include "screens/conversation/UserConversation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "model/MessageType.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/accountpicker/AccountOverlay.h"
#include "screens/blocks/accountpicker/AccountSwitch.h"
#include "screens/blocks/accountpicker/AccountSwitchRules.h"
#include "screens/blocks/accountpicker/OverlayTransition.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/blocks/textbox/TextBoxBar.h"
#include "screens/conversation/ConversationInboxRelay.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/main/UserConversationList.h"
#include "service/Request.h"

MIRVO_REGISTER_SCREEN("UserConversation2", UserConversation)

UserConversation::UserConversation(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_sender([](const MessagePtr& message, MessageSendingDelegate* delegate) {
          return MessageManager::sendMessage(message, delegate);
      }),
      m_downloader([](InboxDownloadDelegate* delegate) {
          return MessageManager::downloadInboxMessagesWithDelegate(delegate);
      }),
      m_scheduler(std::make_unique<TimerStepScheduler>(this)) {
    // The lambdas capture this screen, so the relay is its child and cannot outlive it by more
    // than the destructor's own run.
    m_inboxRelay =
        new ConversationInboxRelay([this](const Response& reply) { inboxDownloaded(reply); },
                                   [this](int code) { inboxFailed(code); }, this);
}

UserConversation::~UserConversation() {
    // The column belongs to the scroll view; a request still running reaches nobody.
    if (m_sendReq) {
        m_sendReq->cancelRequest();
    }
    if (m_inboxReq) {
        m_inboxReq->cancelRequest();
    }
    // m_refreshing marks a download of this screen as running. Going away in the middle of one has
    // to end the guard here, since the cancelled request will not come back to do it.
    if (m_refreshing) {
        InboxDownloadGuard::end();
    }
}

void UserConversation::setConversationList(UserConversationList* list) {
    m_conversationList = list;
}

UserConversationList* UserConversation::conversationList() const {
    return m_conversationList;
}

void UserConversation::setScheduler(std::unique_ptr<StepScheduler> scheduler) {
    m_scheduler = std::move(scheduler);
}

// The order matters: buildView() reads m_msg without a null check, so setUpMessage() must have
// filled it. m_settingUp keeps the loading indicator on until initMessageList() has placed the
// column.
void UserConversation::viewDidLoad() {
    m_settingUp = true;
    if (m_user) {
        setTitle(conversationTitle());
    }
    setUpMessage();
    buildView();
    updateLoading();
}

// Makes the message the text box edits, from the contact's draft if there is one, else new.
// Afterwards m_msg is not null, even without a contact.
void UserConversation::setUpMessage() {
    m_msg = m_user ? MessageManager::draftForUser(m_user) : nullptr;
    if (m_msg) {
        // The stored draft stays until the screen is left; this is a new message.
        m_msg->setMsgId(0);
        m_msg->setType(MessageTypeSent);
        m_msg->decodePicture();
    } else {
        m_msg = Message::create();
        // The contact's most used account comes first; without a contact, or when none is found,
        // the MirvoIn account stands in. A draft skips this and keeps the account it was stored
        // with.
        AccountPtr account = m_user ? AccountManager::mostUsedAccountForUser(*m_user) : nullptr;
        if (!account) {
            account = MirvoInManager::mirvoInAccount();
        }
        m_msg->editAccount(account, LCRStatusAutomatic);
    }
    // saveDraft() stores the contact as receiver, so a draft arrives with one already. Clearing
    // first leaves exactly one receiver, or none without a contact.
    m_msg->setReceivers({});
    if (m_user) {
        m_msg->addContact(m_user);
    }
    // A picture the routed account cannot carry does not go.
    if (!m_msg->picture().isNull() && !AccountSwitchRules::keepsPicture(m_msg->account())) {
        m_msg->removePicture();
    }
}

// Builds the widgets and wires them, then fills them from m_msg. Later steps use pointers set by
// earlier ones, such as m_textBox for the picture attachment and m_transitionView for the
// transition, so blocks cannot be moved freely.
void UserConversation::buildView() {
    QWidget* screen = view();
    screen->setObjectName("conversationView");
    screen->setStyleSheet("#conversationView { background: white; }");

    m_startEditBtn = new BarButtonItem(BarButtonItem::SystemItemEdit, this);
    connect(m_startEditBtn, &BarButtonItem::triggered, this, [this] { startEditMessages(); });
    m_endEditBtn = new BarButtonItem(BarButtonItem::SystemItemDone, this);
    connect(m_endEditBtn, &BarButtonItem::triggered, this, [this] { endEditMessages(); });
    m_selectAccountBtn = new BarButtonItem(qtTrId("Select"), BarButtonItem::StyleBordered, this);
    connect(m_selectAccountBtn, &BarButtonItem::triggered, this, [this] { hideAccountPicker(); });
    navigationItem()->setRightBarButtonItem(m_startEditBtn);

    m_scrollView = new ScrollView(screen);
    m_scrollView->setObjectName("scrollView");
    m_scrollView->setStyleSheet("background: white;");

    m_accountView = new ConversationAccountView(screen);
    m_accountView->setParentController(this);

    ComposerTextBox::Policy policy;
    policy.specialCharacters = Message::specialCharacters();
    // The bar makes the text view, send button and text box; the members below are only shortcuts
    // to them and must not be deleted separately.
    m_textBar = new TextBoxBar(screen, policy, this);
    m_tvView = m_textBar->bar();
    m_msgTv = m_textBar->textView();
    m_sendBtn = m_textBar->sendButton();
    m_textBox = m_textBar->textBox();
    connect(m_textBar, &TextBoxBar::returnTyped, this, [this] { sendMessage(); });
    connect(m_textBar, &TextBoxBar::sendTouched, this, [this] { sendMessage(); });
    connect(m_textBar, &TextBoxBar::pictureTouched, this, [this] { showImagePicker(); });
    connect(m_textBar, &TextBoxBar::editingBegan, this, [this] { textViewDidBeginEditing(); });
    connect(m_textBar, &TextBoxBar::editingEnded, this, [this] { textViewDidEndEditing(); });
    m_pictureAttachment = new PictureAttachment(this, m_textBox, this);
    connect(m_textBox, &ComposerTextBox::contentGaveWay, this, [this] { layoutView(); });

    m_editBottomBar = new QWidget(screen);
    m_editBottomBar->setObjectName("editBottomBar");
    m_editBottomBar->setAttribute(Qt::WA_StyledBackground);
    m_editBottomBar->setStyleSheet("#editBottomBar { background: #6d84a2; }");
    auto* editLayout = new QHBoxLayout(m_editBottomBar);
    editLayout->setContentsMargins(8, 6, 8, 6);
    m_deleteBtn = new QPushButton(qtTrId("Delete"), m_editBottomBar);
    m_deleteBtn->setObjectName("deleteBtn");
    m_deleteBtn->setStyleSheet("background: #d9342b; color: white; font-weight: bold;");
    m_forwardBtn = new QPushButton(qtTrId("Forward"), m_editBottomBar);
    m_forwardBtn->setObjectName("forwardBtn");
    editLayout->addWidget(m_deleteBtn);
    editLayout->addWidget(m_forwardBtn);
    connect(m_deleteBtn, &QPushButton::clicked, this, [this] { deleteSelectedMessages(); });
    connect(m_forwardBtn, &QPushButton::clicked, this, [this] { forwardSelectedMessage(); });
    m_editBottomBar->hide();

    auto* overlay = new AccountOverlay(screen);
    overlay->setParentController(this);
    m_transitionView = overlay;
    m_transition = new OverlayTransition(m_transitionView, this);

    m_accountSwitch = new AccountSwitch(this, this);
    // The maximum follows the account routing has given the message.
    m_accountSwitch->takeMaxLengthFromMessage();
    m_msgTv->setText(m_msg->content());
    showAccountName();
    if (m_user && m_user->isSpecialNumber()) {
        m_accountView->hide();
        m_accountView->disable();
    }
    // A message downloaded from the social network cannot be answered.
    if (m_user && m_user->storedPhoneNumber().startsWith(TwitterContactPrefix)) {
        m_tvView->hide();
    }
    if (!m_msg->picture().isNull()) {
        m_pictureAttachment->addPictureThumb(m_msg->picture());
    }
    // Without a phone window there is no keyboard to follow. With one, naming this screen as
    // context ends the connection when the screen goes, though the window lives on.
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::keyboardChanged, this, [this] { layoutView(); });
    }
    layoutView();
}

void UserConversation::showAccountName() {
    const AccountPtr account = m_msg ? m_msg->account() : nullptr;
    m_accountView->setAccount(account ? account->completeNameWithoutPrefix() : QString());
}

// Only remembers the column; initMessageList() puts it on screen. A different earlier column is
// deleted through the event loop, so it may still be handling an event when replaced. Passing the
// same one again changes nothing.
void UserConversation::addMsgList(UserMessageList* list) {
    if (m_msgList && m_msgList != list) {
        m_msgList->deleteLater();
    }
    m_msgList = list;
}

// Needs a column from addMsgList(); without one it returns early and m_settingUp keeps its value.
void UserConversation::initMessageList() {
    if (!m_msgList) {
        return;
    }
    // Called for its effect, not its result: the scroll view used below comes from buildView(),
    // which runs when the view is loaded.
    view();
    m_msgList->setParentController(this);
    m_msgList->initMessageList();
    m_scrollView->addSubview(m_msgList);
    m_msgList->show();
    // The content size has to be known before scrolling, or the last balloon could lie outside the
    // range that can be scrolled to.
    m_scrollView->setContentSize(m_msgList->size());
    scrollToLastBalloon();
    m_settingUp = false;
    updateLoading();
}

void UserConversation::scrollToLastBalloon() {
    if (m_msgList && m_msgList->lastBalloon()) {
        m_scrollView->scrollRectToVisible(m_msgList->lastBalloon()->geometry(), true);
    }
}

void UserConversation::messageListResized(const QSize& size, const QRect& visible) {
    // The column can report a size before the view is built; initMessageList() sets the size again
    // later.
    if (!m_scrollView) {
        return;
    }
    m_scrollView->setContentSize(size);
    if (!visible.isEmpty()) {
        // Its top clear of the account strip, which lies over the top inset.
        m_scrollView->scrollRectToVisible(
            QRectF(visible).adjusted(0, -m_scrollView->contentInset().top(), 0, 0), true);
    }
}

void UserConversation::setLoading(bool loading) {
    // The column's paging.
    m_paging = loading;
    updateLoading();
}

QString UserConversation::conversationTitle() const {
    // Named as the conversation list names its row, from the stored messages (a reply brings
    // the sender's name), so the two agree also before the list is read again.
    const MirvoContactPtr named =
        MessageManager::conversationContact(m_user->formattedPhoneNumber());
    const QString name = named ? named->screenName() : QString();
    return name.isEmpty() ? m_user->displayString() : name;
}

// Four independent activities share one indicator. Each sets and clears its own flag and then
// calls updateLoading(), so one that ends does not hide the indicator while another still runs.
bool UserConversation::loading() const {
    return m_settingUp || m_sending || m_refreshing || m_paging;
}

void UserConversation::updateLoading() {
    if (loading()) {
        // A spinner already in place is kept, so repeated calls neither stack spinners nor restart
        // the animation.
        if (!navigationItem()->titleView()) {
            auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
            spinner->startAnimating();
            navigationItem()->setTitleView(spinner);
        }
    } else {
        navigationItem()->setTitleView(nullptr);
        if (m_user) {
            // Read again each time loading ends, because a download or a send may have brought a
            // name that was not stored when the view was loaded.
            setTitle(conversationTitle());
        }
    }
}

void UserConversation::viewDidAppear(bool) {
    // No text view means buildView() has not run, and everything below relies on its widgets.
    if (!m_msgTv) {
        return;
    }
    layoutView();
    // Attaches a column that is not yet, or no longer, inside the scroll view; one already there
    // keeps its place.
    if (m_msgList && m_msgList->parent() != m_scrollView->contentArea()) {
        m_scrollView->addSubview(m_msgList);
        m_scrollView->setContentSize(m_msgList->size());
    }
    // A captcha left unanswered ends the send it stood for.
    if (m_sending && m_sendReq == nullptr && m_captchaView && !captchaOnStack()) {
        endSend();
    }
    m_textBox->textViewDidChange();
}

void UserConversation::viewWillDisappear(bool) {
    saveDraft();
}

void UserConversation::applicationWillTerminate() {
    saveDraft();
}

// Runs on leaving and on termination, possibly both. Deleting before saving makes a second run
// replace the first draft instead of adding another.
void UserConversation::saveDraft() {
    if (!m_user || !m_msg || !m_msgTv) {
        return;
    }
    // One draft per contact: the one found on opening goes, a new one replaces it.
    MessageManager::deleteDraftForUser(m_user);
    const QString text = m_msgTv->text();
    // The old draft is already gone at this point, so emptying the text box also discards the
    // draft.
    if (text.isEmpty()) {
        return;
    }
    // A copy is stored, so m_msg keeps its id, type and receivers for a screen that comes back. Id
    // 0 marks the copy as new, as in setUpMessage().
    MessagePtr draft = m_msg->copy();
    draft->setMsgId(0);
    draft->setContent(text);
    draft->setDate(QDateTime());
    draft->setRead(1);
    draft->setReceivers({m_user});
    MessageManager::saveMessage(draft, MessageTypeDraft);
}
