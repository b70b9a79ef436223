#pragma once

#include <QPointer>

#include "model/Account.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/accounts/AccountEditorRows.h"
#include "screens/blocks/editor/EditorSelectionDelegate.h"

class BarButtonItem;
class MirvoEditorTable;
#include "screens/accounts/ServicePicker.h"
class TextField;

// The user's login on an operator's web site. The picker and the fields change the account
// object itself; it is stored each time the editor is left (also when it pushes the picker),
// once it is complete for its service. An incomplete account is left unstored, silently.
class AccountEditor : public ViewController,
                      public EditorSelectionDelegate,
                      public TextFieldDelegate {
    Q_OBJECT
public:
    explicit AccountEditor(const QString& nibName = QStringLiteral("AccountEditor"),
                           QObject* parent = nullptr);

    AccountPtr account() const { return m_account; }
    void setAccount(const AccountPtr& account);
    MirvoEditorTable* editorTable() const { return m_editorTable; }
    BarButtonItem* backBtn() const { return m_backBtn; }
    ServicePicker* servicePicker() const { return m_servicePicker; }
    bool serviceUpdated() const { return m_serviceUpdated; }
    TextField* activeTf() const { return m_activeTf; }
    // The field of a shown text row, or null.
    TextField* fieldWithTag(int tag) const;

    void buildEditorTable();
    void saveDataInAccount();
    void saveAccount();
    void backToReturnController();

    void cellSelected(int cellTag) override;
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Gives a new account the first operator service, and any account the catalogue's
    // current copy of its service; false when the catalogue has no operator service.
    bool settleService();
    void openServicePicker();
    // The password field's text, taken only when it differs from the account's.
    void setTypedPassword(const QString& text);
    void scrollToActiveField();

    MirvoEditorTable* m_editorTable = nullptr;
    BarButtonItem* m_backBtn = nullptr;
    QPointer<ServicePicker> m_servicePicker;
    AccountPtr m_account;
    bool m_serviceUpdated = false;
    QPointer<TextField> m_activeTf;
    AccountEditorRows m_rows;
};
