#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

#include "model/LoginDelegate.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/editor/EditorSelectionDelegate.h"

class MirvoEditorTable;
class QPushButton;
class TextField;

// Lets a configured user change the service name and password and log in again. While a login
// runs the button reads "Cancel"; a second tap ends the waiting but not the request, whose
// answer still counts: a success saves the new credentials, also once the screen has gone. The
// single User holds the typed credentials only while they are being tried or activated.
class LoginView : public ViewController,
                  public EditorSelectionDelegate,
                  public LoginDelegate,
                  public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kUsernameTag = 201;
    static constexpr int kPasswordTag = 202;
    static constexpr int kUsernameCellTag = 301;
    static constexpr int kPasswordCellTag = 302;
    // The refusal that asks for the number to be activated first.
    static constexpr int kActivationRequiredCode = 63;

    explicit LoginView(const QString& nibName = QStringLiteral("LoginView"),
                       QObject* parent = nullptr);

    QPushButton* loginBTN() const { return m_loginBTN; }
    ActivityIndicator* loading() const { return m_loading; }
    MirvoEditorTable* editorTable() const { return m_editorTable; }
    TextField* usernameField() const;
    TextField* passwordField() const;
    // A login is being waited for (the spinner turns).
    bool isBusy() const;

    void buildEditorTable();
    void loginButtonTouched();
    void cancelLogin();

    void cellSelected(int cellTag) override;
    void loginSuccess(int request) override;
    void loginError(int code, int request) override;
    bool textFieldShouldReturn(TextField* field) override;

    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // One login sent: the request's number, the credentials it tries and the name saved
    // before it, kept aside until its answer.
    struct Attempt {
        int request = 0;
        QString username;
        QString password;
        QString savedName;
        bool cancelled = false;
    };

    void startBusy();
    // The attempt that the request answers, taken out of those in flight.
    std::optional<Attempt> takeAttempt(int request);
    void openActivation(const QString& savedName);

    QPushButton* m_loginBTN = nullptr;
    QPointer<ActivityIndicator> m_loading;
    MirvoEditorTable* m_editorTable = nullptr;
    QList<Attempt> m_attempts;
};
