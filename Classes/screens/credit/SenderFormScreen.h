#pragma once

#include <QPointer>

#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/credit/ReceiverFields.h"

#include "platform/ui/ActivityIndicator.h"
class MirvoEditorTable;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// A page that names another user of the service (by user name or phone number) in an editor
// table inside a scroll view (tag 5), with action buttons below and a spinner as the title
// while a request runs. The anti-spam and credit-transfer screens are built on it.
class SenderFormScreen : public ViewController, public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kScrollViewTag = 5;
    static constexpr int kUsernameTag = 202;
    static constexpr int kPhoneTag = 203;

    explicit SenderFormScreen(const QString& nibName, QObject* parent = nullptr);

    MirvoEditorTable* editorTable() const { return m_editorTable; }
    ActivityIndicator* loading() const { return m_loading; }
    bool isBusy() const;
    const ReceiverFields& receiverFields() const { return m_receiver; }

    bool textFieldShouldBeginEditing(TextField* field) override;
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    // A button under the table, in the screen's green style.
    QPushButton* addButton(const QString& objectName);
    // Every field of the table gives up the keyboard.
    void resignFields();
    // The spinner turns as the title; the button (when given) is disabled meanwhile.
    void startLoading(QPushButton* button);
    void stopLoading(QPushButton* button);
    // The screen is the top screen of its navigation stack.
    bool isOnTop() const;

private:
    MirvoEditorTable* m_editorTable = nullptr;
    QVBoxLayout* m_buttons = nullptr;
    QPointer<ActivityIndicator> m_loading;
    ReceiverFields m_receiver;
};
