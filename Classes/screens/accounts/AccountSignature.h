#pragma once

#include <optional>

#include "model/Account.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

class MirvoEditorTable;
class QPushButton;
class TextField;

// The signature of one account, stored on Save and whenever the page is left.
class AccountSignature : public ViewController, public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kSignatureTag = 201;

    explicit AccountSignature(const QString& nibName = QStringLiteral("AccountSignature"),
                              QObject* parent = nullptr);

    AccountPtr account() const { return m_account; }
    void setAccount(const AccountPtr& account);
    MirvoEditorTable* editorTable() const { return m_editorTable; }
    TextField* signatureTf() const;
    QPushButton* saveBtn() const { return m_saveBtn; }

    void buttonTouched();
    bool textFieldShouldReturn(TextField* field) override;
    void viewWillDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void storeSignature();

    AccountPtr m_account;
    MirvoEditorTable* m_editorTable = nullptr;
    QPushButton* m_saveBtn = nullptr;
    // What was last stored, so that leaving after Save does not store it again.
    std::optional<QString> m_stored;
};
