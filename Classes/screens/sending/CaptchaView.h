#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "managers/MessageSendingDelegate.h"
#include "platform/DelegateRef.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

class NavigationController;
class QLabel;
class ActivityIndicator;
class TextField;
class QPushButton;
class QTimer;
class Request;

// The captcha the service asks for during a send: its picture, a field for the answer, Send and
// Refresh (each reads "Cancel" while its request is pending). The outcome goes to the screen
// that opened it, never to whichever screen happens to be below when the reply comes.
class CaptchaView : public ViewController, public MessageSendingDelegate, public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kPictureWidth = 290;
    static constexpr int kPictureHeight = 90;
    static constexpr int kLeaveDelayMs = 500;

    explicit CaptchaView(const QString& nibName = QStringLiteral("CaptchaView"),
                         QObject* parent = nullptr);
    ~CaptchaView() override;

    // Shows a captcha for the opener: pushed (its view wrapped once) when it is not on the stack
    // yet, else brought back to the top and reloaded.
    // The opener is a screen (a QObject) and is held through a guarded reference.
    void showForOpener(MessageSendingDelegate* opener, NavigationController* navigation,
                       const QString& base64Image, const QString& session);

    // The picture of reply field i; the field is emptied and both buttons made usable.
    void loadBase64Image(const QString& base64Image);
    QString sessionString() const { return m_sessionString; }
    void setSessionString(const QString& session) { m_sessionString = session; }
    void enableAllBtn();
    void sendCaptchaText();
    void refreshCaptcha();
    void backToMessageView();

    bool hasPendingRequest() const { return m_captchaReq != nullptr; }
    // The spinner runs while a request is pending.
    bool isLoading() const { return m_loading; }
    bool showsPicture() const;

    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void viewWillDisappear(bool animated) override;

    // Replies to its own requests.
    void showCaptcha(const QString& base64Image, const QString& session) override;
    void messageSent(const Response& response, const QString& mirvoText) override;
    void messageError(int code) override;
    void specialMessageError(const Response& response) override;
    void requestSuccess(const Response& response) override;

    // The answer field's return key sends (and never breaks the line).
    bool textFieldShouldReturn(TextField* field) override;

protected:
    void viewDidLoad() override;

private:
    void cancelPending();
    void setLoading(bool loading);
    void leaveLater();
    bool isOnTop() const;

    QLabel* m_picture = nullptr;
    TextField* m_captchaField = nullptr;
    QPushButton* m_sendBtn = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    ActivityIndicator* m_spinner = nullptr;
    bool m_loading = false;
    QString m_sessionString;
    QString m_base64Image;
    std::shared_ptr<Request> m_captchaReq;
    DelegateRef<MessageSendingDelegate> m_opener;
    bool m_wrapped = false;
    QTimer* m_leaveTimer = nullptr;
};
