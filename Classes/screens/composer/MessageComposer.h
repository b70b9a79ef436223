#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "managers/AlertDelegate.h"
#include "managers/MessageSendingDelegate.h"
#include "model/Message.h"
#include "platform/ActionSheetDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/accountpicker/AccountOverlayOwner.h"
#include "screens/blocks/accountpicker/AccountSwitchHost.h"
#include "screens/blocks/textbox/MessagePictureHost.h"
#include "screens/composer/ComposerBatchDelegate.h"
#include "screens/composer/ComposerTableOwner.h"
#include "screens/composer/MessageComposerInput.h"
#include "service/ResponseCode.h"

class CaptchaView;
class BarButtonItem;
class AccountSwitch;
class ComposerBatch;
class ComposerInvitation;
class ComposerTextBox;
class MessageComposerTable;
class NavigationController;
class PictureAttachment;
class ReportTableController;
class QPushButton;
class TextBoxBar;
class TextView;
class UserConversationList;
class ComposerRequestRelay;
class OverlayTransition;
class QLabel;
class Request;
class Response;

// The new-message screen: it edits one message, which is also the default draft, and sends it
// recipient by recipient. The screen's widgets, focus and rotation live in
// MessageComposerView.cpp, the text, picture and account switch in MessageComposerEditing.cpp,
// the sending side in MessageComposerSending.cpp.
class MessageComposer : public ViewController,
                        public MessageComposerInput,
                        public ComposerBatchDelegate,
                        public MessageSendingDelegate,
                        public AlertDelegate,
                        public ActionSheetDelegate,
                        public ComposerTableOwner,
                        public AccountSwitchHost,
                        public AccountOverlayOwner,
                        public MessagePictureHost {
    Q_OBJECT
public:
    // Sends one message to its first recipient; its results go to the relay. The message
    // manager's send unless a test puts in its own.
    using Sender =
        std::function<std::shared_ptr<Request>(const MessagePtr&, ComposerRequestRelay*)>;
    // The stored popup text of a code, empty when there is none (the message store's by
    // default).
    using PopupTexts = std::function<QString(int)>;

    explicit MessageComposer(const QString& nibName = "MessageComposer", QObject* parent = nullptr);
    ~MessageComposer() override;

    static MessagePtr draftMessage();
    static void deleteDraftMessage();

    // MessageComposerInput
    void setMsg(const MessagePtr& message) override;
    void setAutosend(bool autosend) override;
    MessagePtr msg() const override { return m_msg; }
    // The main screen's conversation list, told of every sent copy; not owned.
    void setConversationList(UserConversationList* list);
    bool autosend() const { return m_autosend; }

    void setSender(Sender sender) { m_sender = std::move(sender); }
    void setPopupTexts(PopupTexts texts) { m_popupTexts = std::move(texts); }
    // Tests drive the batch's steps themselves.
    ComposerBatch* batch() const { return m_batch; }

    // The send request: the checks, the signature question, then the batch.
    void sendMessage() override;
    void startSending();
    void cancelSending();
    void retrySend();
    bool isSending() const override;
    // The send button: Cancel while a batch runs, else the send request.
    void sendButtonTouched();

    void setEdited(bool edited) override { m_edited = edited; }
    bool edited() const { return m_edited; }
    void updateSpecialNumberStatus(int status) override;
    int specialNumberStatus() const { return m_specialNumberStatus; }
    // The maximum length of the message account's service, which the signature must fit.
    int currentMaxLength() const;
    // "Delete": an empty message on the default account.
    void deleteMessageContent();

    // Results handed back by the captcha screen for the recipient whose captcha it answered.
    void messageSent(const Response& reply, const QString& senderName) override;
    void messageError(int code) override;
    void specialMessageError(const Response& reply) override;
    void requestSuccess(const Response& reply) override;

    // The request relay's way in; results of any other token are dropped.
    void relayedResult(int token, const std::function<void(ComposerBatch&)>& deliver);
    void relayedCaptcha(int token, const QString& image, const QString& session);
    int requestToken() const { return m_requestToken; }

    // AlertDelegate: "Yes" of an invitation question.
    void actionButtonClicked(int buttonIndex) override;
    // ActionSheetDelegate: the signature question.
    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;
    void responseToAddSignatureQuestion(int index);

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The text goes into the held draft: the batch's stored copy while a batch runs (it holds
    // only the recipients not sent yet), else the message.
    void applicationWillTerminate() override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

    // ComposerTableOwner
    void giveFocusToTextArea() override;
    void showAccounts() override;
    void updateCounterValue() override;
    void forceUpdateAccount(const AccountPtr& account) override;
    void autoFirstResponder() override;
    void accountRowReloaded() override;
    ViewController* composerController() override { return this; }

    // AccountSwitchHost
    QString messageText() const override;
    void setMessageText(const QString& text) override;
    void setCurrentMaxLength(int maxLength) override;
    void removePicture() override;
    void dismissKeyboard() override;
    void reloadTable() override;
    void setSelectItemShown(bool shown) override;
    bool isLandscape() const override;
    void showInOverlay(QWidget* view, double seconds) override;
    void hideOverlay(double seconds) override;
    QObject* questionView() override;

    // AccountOverlayOwner
    void hideAccountPicker() override;

    // MessagePictureHost: a picture goes only with the standard service.
    bool pictureAllowed() const override;
    void dismissKeyboardForPicture() override { dismissKeyboard(); }
    void takePictureCancelled() override { autoFirstResponder(); }
    void imagePickerCancelled() override { autoFirstResponder(); }
    void picturePicked() override;
    ViewController* pictureController() override { return this; }
    void showImagePicker();

    TextView* textView() const { return m_msgTv; }
    QPushButton* pictureButton() const;
    TextBoxBar* textBar() const { return m_textBar; }
    PictureAttachment* pictureAttachment() const { return m_pictureAttachment; }
    QPushButton* sendButton() const { return m_sendBtn; }
    MessageComposerTable* table() const { return m_table; }
    // The report of the last batch of several, while it exists.
    ReportTableController* reportView() const;

    // ComposerBatchDelegate
    void sendToRecipient(const ContactPtr& recipient) override;
    void cancelRecipientRequest() override;
    void sendingChanged(bool sending) override;
    void sendingProgress(int position, int count) override;
    void recipientSent(const ContactPtr& recipient) override;
    bool presentCaptcha(const QString& image, const QString& session) override;
    void singleSent(const ContactPtr& recipient, const Response& reply,
                    const QString& senderName) override;
    void singleFailed(const ContactPtr& recipient, ResponseCode code) override;
    void specialError(const Response& reply) override;
    void lastSucceeded(const ContactPtr& recipient, const Response& reply) override;
    void multipleEnded(bool anyFailed) override;
    void showReport(const QList<ReportRow>& rows, bool retriable) override;
    void messageKept() override;

    // The sending overlay's label.
    QString sendingText() const;

protected:
    void viewDidLoad() override;

private:
    // The checks, the default account and the service id of the send; false after a warning.
    bool prepareSend();
    void buildView();
    void layoutView();
    void resetMessage();
    void queueNotice(const QString& title, const QString& text, int type);
    void storeBatchDraft();

    MessagePtr m_msg;
    bool m_autosend = false;
    bool m_edited = false;
    int m_specialNumberStatus = 0;
    QString m_actionSheetResponse;

    ComposerBatch* m_batch = nullptr;
    ComposerInvitation* m_invitation = nullptr;
    Sender m_sender;
    PopupTexts m_popupTexts;
    std::shared_ptr<Request> m_sendReq;
    QPointer<ComposerRequestRelay> m_relay;
    int m_requestToken = 0;
    MessagePtr m_outgoing;
    // The stored default draft while a batch runs: the message with the recipients not sent
    // yet, written at every step so that a kill loses neither the text nor who is left.
    MessagePtr m_batchDraft;
    // The service the batch goes out with, as written for it (200 and 201 included).
    int m_batchServiceId = 0;
    QString m_batchServiceName;
    ContactPtr m_currentInvitingContact;
    // Made on the first captcha and reused, so it is never on the stack twice.
    QPointer<CaptchaView> m_captchaView;
    QPointer<UserConversationList> m_conversationList;
    QPointer<ReportTableController> m_reportView;
    // The stack the batch started on: the composer may have left it (after a one-recipient
    // success, or the user went back) when the last result asks for the inbox download.
    QPointer<NavigationController> m_batchNavigation;

    MessageComposerTable* m_table = nullptr;
    AccountSwitch* m_accountSwitch = nullptr;
    ComposerTextBox* m_textBox = nullptr;
    TextBoxBar* m_textBar = nullptr;
    // The bar's, named here for the code that uses them most.
    TextView* m_msgTv = nullptr;
    QPushButton* m_sendBtn = nullptr;
    PictureAttachment* m_pictureAttachment = nullptr;
    BarButtonItem* m_deleteBtn = nullptr;
    BarButtonItem* m_selectAccountBtn = nullptr;
    QWidget* m_transitionView = nullptr;
    OverlayTransition* m_transition = nullptr;
    QWidget* m_loadingView = nullptr;
    QLabel* m_sendingLbl = nullptr;
    QString m_sendingText;
    bool m_workBegun = false;
};
