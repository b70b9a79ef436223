#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "managers/MessageSendingDelegate.h"
#include "model/ContactLike.h"
#include "model/Message.h"
#include "platform/ActionSheetDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/blocks/accountpicker/AccountOverlayOwner.h"
#include "screens/blocks/accountpicker/AccountSwitchHost.h"
#include "screens/blocks/textbox/MessagePictureHost.h"
#include "screens/conversation/ConversationAccountView.h"
#include "screens/conversation/ConversationRefreshing.h"
#include "screens/conversation/MessageListOwner.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/sending/CaptchaView.h"

class AccountSwitch;
class BarButtonItem;

class ComposerTextBox;
class ConversationInboxRelay;
class InboxDownloadDelegate;
class OverlayTransition;
class PictureAttachment;
class QLabel;
class QPushButton;
class Request;
class Response;
class ScrollView;
class TextBoxBar;
class TextView;
class UserConversationList;

// The conversation with one contact: its balloons, a text box to answer in, the strip naming
// the sending account, and the edit mode that deletes and forwards. Sends go one at a time;
// the screen is the delegate of its sends, and its inbox downloads answer through a relay of
// their own. The widgets and the draft live in UserConversation.cpp, the layout and rotation in
// UserConversationLayout.cpp, sending in UserConversationSending.cpp, the inbox in
// UserConversationInbox.cpp, the account switch and the edit mode in
// UserConversationEditing.cpp.
class UserConversation : public ViewController,
                         public ConversationRefreshing,
                         public MessageSendingDelegate,
                         public MessageListOwner,
                         public ConversationAccountOwner,
                         public AccountSwitchHost,
                         public AccountOverlayOwner,
                         public ActionSheetDelegate,
                         public MessagePictureHost {
    Q_OBJECT
public:
    static constexpr int kSendDelayMs = 100;

    using Sender =
        std::function<std::shared_ptr<Request>(const MessagePtr&, MessageSendingDelegate*)>;
    using Downloader = std::function<std::shared_ptr<Request>(InboxDownloadDelegate*)>;

    explicit UserConversation(const QString& nibName = "UserConversation2",
                              QObject* parent = nullptr);
    ~UserConversation() override;

    void setUser(const ContactPtr& user) { m_user = user; }
    ContactPtr user() const { return m_user; }
    void setConversationList(UserConversationList* list);
    UserConversationList* conversationList() const;
    // Tests put in their own requests and steps.
    void setSender(Sender sender) { m_sender = std::move(sender); }
    void setDownloader(Downloader downloader) { m_downloader = std::move(downloader); }
    void setScheduler(std::unique_ptr<StepScheduler> scheduler);

    // The balloon column built for the contact, and its first layout.
    void addMsgList(UserMessageList* list);
    void initMessageList();
    UserMessageList* msgList() const { return m_msgList; }
    void scrollToLastBalloon();

    // ConversationRefreshing: an inbox download for this screen, unless one runs.
    void refreshMessages() override;
    bool refreshing() const { return m_refreshing; }
    // MessageListOwner
    void setLoading(bool loading) override;
    bool loading() const;
    void deleteMessageFromParent() override;
    bool isLandscape() const override;
    void messageListResized(const QSize& size, const QRect& visible) override;
    void showPicture(const QImage& picture) override;

    // Sending.
    void sendMessage();
    void startSending();
    bool sendRunning() const { return m_sending; }
    void responseToAddSignatureQuestion(int index);
    MessagePtr msg() const override { return m_msg; }
    int currentMaxLength() const { return m_currentMaxLength; }

    // MessageSendingDelegate: the send's results, also those the captcha screen hands back.
    void messageSent(const Response& reply, const QString& senderName) override;
    void messageError(int code) override;
    void specialMessageError(const Response& reply) override;
    void showCaptcha(const QString& image, const QString& session) override;
    // A send answered 20 counts as sent.
    void requestSuccess(const Response& reply) override;

    // The inbox download's results.
    void inboxDownloaded(const Response& reply);
    void inboxFailed(int code);

    // The account strip and the overlay.
    void showAccountPicker() override;
    void hideAccountPicker() override;
    void responseToChangeAccountQuestion(int index);
    AccountSwitch* accountSwitch() const { return m_accountSwitch; }

    // Edit mode.
    void startEditMessages();
    void endEditMessages();
    bool editing() const { return m_editing; }
    void deleteSelectedMessages();
    void forwardSelectedMessage();

    // ActionSheetDelegate: the signature question.
    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;

    // AccountSwitchHost
    QString messageText() const override;
    void setMessageText(const QString& text) override;
    void setCurrentMaxLength(int maxLength) override;
    void setEdited(bool) override {}
    void removePicture() override;
    void autoFirstResponder() override;
    void dismissKeyboard() override;
    void reloadTable() override;
    void setSelectItemShown(bool shown) override;
    bool isSending() const override { return false; }
    void showInOverlay(QWidget* view, double seconds) override;
    void hideOverlay(double seconds) override;
    QObject* questionView() override;

    // MessagePictureHost: a picture goes only with the standard service.
    bool pictureAllowed() const override;
    void dismissKeyboardForPicture() override { dismissKeyboard(); }
    void picturePicked() override;
    ViewController* pictureController() override { return this; }
    void showImagePicker();

    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The text goes into the contact's draft, as on leaving.
    void applicationWillTerminate() override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

    // The widgets, for tests.
    ScrollView* scrollView() const { return m_scrollView; }
    TextView* textView() const { return m_msgTv; }
    QPushButton* sendButton() const { return m_sendBtn; }
    QPushButton* pictureButton() const;
    QWidget* textBar() const { return m_tvView; }
    TextBoxBar* textBoxBar() const { return m_textBar; }
    QWidget* editBar() const { return m_editBottomBar; }
    QPushButton* deleteButton() const { return m_deleteBtn; }
    QPushButton* forwardButton() const { return m_forwardBtn; }
    ConversationAccountView* accountView() const { return m_accountView; }
    QWidget* overlay() const { return m_transitionView; }
    BarButtonItem* startEditItem() const { return m_startEditBtn; }
    BarButtonItem* endEditItem() const { return m_endEditBtn; }
    BarButtonItem* selectAccountItem() const { return m_selectAccountBtn; }
    PictureAttachment* pictureAttachment() const { return m_pictureAttachment; }
    QLabel* counterLabel() const;

protected:
    void viewDidLoad() override;

private:
    void setUpMessage();
    void buildView();
    void layoutView();
    void updateLoading();
    // The contact's name as the conversation list gives it, else its display text.
    QString conversationTitle() const;
    void updateSendButton();
    void showAccountName();
    void addMessageToList(const MessagePtr& message);
    void endSend();
    bool captchaOnStack() const;
    void saveDraft();
    // The text view's editing: the counter shows, Edit waits until it ends.
    void textViewDidBeginEditing();
    void textViewDidEndEditing();

    ContactPtr m_user;
    QPointer<UserConversationList> m_conversationList;
    QPointer<UserMessageList> m_msgList;
    MessagePtr m_msg;
    // The message as it was when its send began: the stored copy is made from it.
    MessagePtr m_sendingMsg;
    MessagePtr m_outgoing;
    int m_sendServiceId = 0;
    int m_currentMaxLength = 0;
    QString m_actionSheetResponse;
    bool m_refreshing = false;
    bool m_sending = false;
    bool m_editing = false;
    bool m_settingUp = false;
    bool m_paging = false;
    bool m_landscape = false;

    Sender m_sender;
    Downloader m_downloader;
    std::unique_ptr<StepScheduler> m_scheduler;
    std::shared_ptr<Request> m_sendReq;
    std::shared_ptr<Request> m_inboxReq;
    ConversationInboxRelay* m_inboxRelay = nullptr;
    QPointer<CaptchaView> m_captchaView;

    ScrollView* m_scrollView = nullptr;
    TextBoxBar* m_textBar = nullptr;
    // The bar's, named here for the code that uses them most.
    QWidget* m_tvView = nullptr;
    TextView* m_msgTv = nullptr;
    QPushButton* m_sendBtn = nullptr;
    QWidget* m_editBottomBar = nullptr;
    QPushButton* m_deleteBtn = nullptr;
    QPushButton* m_forwardBtn = nullptr;
    ConversationAccountView* m_accountView = nullptr;
    QWidget* m_transitionView = nullptr;
    OverlayTransition* m_transition = nullptr;
    ComposerTextBox* m_textBox = nullptr;
    PictureAttachment* m_pictureAttachment = nullptr;
    AccountSwitch* m_accountSwitch = nullptr;
    BarButtonItem* m_startEditBtn = nullptr;
    BarButtonItem* m_endEditBtn = nullptr;
    BarButtonItem* m_selectAccountBtn = nullptr;
};
