/*
 * Edits one account in a table whose rows depend on the account's service. The service is settled
 * against the catalogue first, then the rows are built, and typed text flows back into the account
 * when a field ends editing, on Return and when the screen is left. Leaving also hands the account
 * to AccountManager if it is complete. The service picker works on the same account object, so the
 * table is rebuilt on the way back from it. Lookups between fields, cells and meanings go through
 * m_rows, which must match the table on screen.
 */
#include "screens/accounts/AccountEditor.h"

#include <QTimer>
#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "model/ServiceId.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/KeyboardInset.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/accounts/ServicePicker.h"
#include "screens/blocks/editor/MirvoEditorCell.h"
#include "screens/blocks/editor/MirvoEditorTable.h"

MIRVO_REGISTER_SCREEN("AccountEditor", AccountEditor)

namespace {
// The editor under the names of its two titles, as the panes open it.
ViewController* titledEditor(const QString& nibName) {
    auto* editor = new AccountEditor(nibName);
    // The screen name doubles as the translation key of the title.
    editor->setTitle(qtTrId(nibName.toUtf8().constData()));
    return editor;
}
[[maybe_unused]] const bool kNewRegistered =
    ScreenFactory::registerScreen("NewServiceAccount", titledEditor);
[[maybe_unused]] const bool kEditRegistered =
    ScreenFactory::registerScreen("EditServiceAccount", titledEditor);
}  // namespace

// Starts with an empty account, and setAccount replaces null with another empty one, so m_account
// is never null and the other methods use it unchecked.
AccountEditor::AccountEditor(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent), m_account(std::make_shared<Account>()) {
    m_backBtn = new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this);
    connect(m_backBtn, &BarButtonItem::triggered, this, &AccountEditor::backToReturnController);
    navigationItem()->setLeftBarButtonItem(m_backBtn);
    navigationItem()->setHidesBackButton(true);
}

void AccountEditor::setAccount(const AccountPtr& account) {
    m_account = account ? account : std::make_shared<Account>();
    // Before the view is loaded there is no table to rebuild; viewDidLoad builds it from whatever
    // account is set by then.
    if (isViewLoaded()) {
        buildEditorTable();
    }
}

void AccountEditor::loadView() {
    auto* root = new QWidget;
    root->setObjectName("accountEditor");
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editorTable = new MirvoEditorTable(this);
    layout->addWidget(m_editorTable->view());
    // The field being typed in stays above the keyboard, and every row can be scrolled there.
    new KeyboardInset(m_editorTable->tableView());
    setView(root);
}

void AccountEditor::viewDidLoad() {
    // The service comes first, because its optional letters decide which rows are built.
    settleService();
    buildEditorTable();
    m_editorTable->setSelectionDelegate(this);
}

// Matches the account's service to the catalogue by id. With services 12 and 15 on offer, a new
// account on service 0 gets 12, while a stored account on a vanished service 9 keeps 9, and the
// result is still true. An empty catalogue changes nothing and gives false.
bool AccountEditor::settleService() {
    const QList<ServicePtr> services = AccountManager::editableServiceList();
    const int current = m_account->service()->sId();
    for (const ServicePtr& service : services) {
        if (service->sId() == current) {
            // A catalogue update may have changed the service's fields under the editor.
            m_account->setService(service);
            return true;
        }
    }
    if (services.isEmpty()) {
        return false;
    }
    // A new account, or one whose service left the catalogue while the editor was open,
    // gets a service the catalogue still offers.
    if (current == 0 || m_account->aId() == 0) {
        m_account->setService(services.first());
    }
    return true;
}

void AccountEditor::buildEditorTable() {
    if (m_editorTable == nullptr) {
        return;
    }
    // The row set and the table are replaced together; tags looked up in an older set could miss
    // rows on screen or find rows that are gone.
    m_rows = AccountEditorRows::build(*m_account, this);
    m_editorTable->setSections({EditorSection{std::nullopt, m_rows.rows()}});
}

TextField* AccountEditor::fieldWithTag(int tag) const {
    return m_editorTable ? ViewTag::find<TextField>(m_editorTable->view(), tag) : nullptr;
}

void AccountEditor::viewWillAppear(bool) {
    // Taken before settling, since settleService may put another service object into the account.
    // The comparison only catches what that call changes: a choice made in the picker is already
    // in the account by now, which is why m_serviceUpdated is tested as well.
    const int before = m_account->service()->sId();
    const QString optionals = m_account->service()->optionals();
    settleService();
    const bool changed =
        m_account->service()->sId() != before || m_account->service()->optionals() != optionals;
    if (m_serviceUpdated || changed) {
        buildEditorTable();
    }
}

void AccountEditor::viewDidAppear(bool) {
    if (m_account->aId() == 0 && m_account->service()->sId() < ServiceIdFirstEditable) {
        // A new account without an operator service to give it: the services are to be
        // updated first.
        AlertManager::showWarningAlertWithText(qtTrId("UpdateServicesFirst"), nullptr);
        // Put off to the next turn of the event loop, so the screen is not popped from inside its
        // own appearance callback.
        QTimer::singleShot(0, this, &AccountEditor::backToReturnController);
        return;
    }
    scrollToActiveField();
}

void AccountEditor::viewWillDisappear(bool) {
    saveAccount();
}

void AccountEditor::saveDataInAccount() {
    // Below the first editable id the account has no operator service, so the fields are not
    // copied.
    if (m_account->service()->sId() < ServiceIdFirstEditable) {
        return;
    }
    // Pairs each text row's kind with its accessors, so one loop serves them all. The sms type row
    // is absent because it has no text field to read.
    const struct {
        AccountEditorRows::Kind kind;
        void (Account::*set)(const QString&);
        QString (Account::*get)() const;
    } fields[] = {
        {AccountEditorRows::Name, &Account::setName, &Account::name},
        {AccountEditorRows::Username, &Account::setUsername, &Account::username},
        {AccountEditorRows::Password, &Account::setPassword, &Account::password},
        {AccountEditorRows::SenderNumber, &Account::setSenderPhoneNumber,
         &Account::senderPhoneNumber},
    };
    for (const auto& field : fields) {
        const std::optional<int> tag = m_rows.fieldTagOf(field.kind);
        TextField* shown = tag ? fieldWithTag(*tag) : nullptr;
        // A row the service hides keeps the stored value (a switch of service and back must
        // not lose the login), and so does a shown row whose cell is scrolled away.
        if (shown == nullptr) {
            continue;
        }
        // The password bypasses the table's setter, so that an unchanged text does not count as a
        // new password.
        if (field.kind == AccountEditorRows::Password) {
            setTypedPassword(shown->text());
        } else {
            (m_account.get()->*field.set)(shown->text());
        }
    }
}

void AccountEditor::setTypedPassword(const QString& text) {
    // Only a password the user typed reaches the credential store: an untouched field (empty
    // when the store could not be read) leaves the stored one as it is.
    if (text != m_account->password()) {
        m_account->setPassword(text);
    }
}

void AccountEditor::saveAccount() {
    if (m_account->service()->sId() < ServiceIdFirstEditable) {
        return;
    }
    // Fields are read before the completeness test: one still being typed in may not have reported
    // the end of editing, and its text would be missing from both the test and the stored account.
    saveDataInAccount();
    if (AccountEditorRows::isStorable(*m_account)) {
        AccountManager::saveAccount(m_account);
    }
}

void AccountEditor::backToReturnController() {
    if (NavigationController* navigation = navigationController()) {
        // The pop removes whatever is on top. A delayed call or a second tap could arrive when
        // this screen is no longer there, and would then take away another one.
        if (navigation->topViewController() == this) {
            navigation->popViewControllerAnimated(true);
        }
    }
}

void AccountEditor::cellSelected(int cellTag) {
    // Only the service row leads anywhere; a touch on another row is simply deselected.
    if (m_rows.kindOfCellTag(cellTag) == AccountEditorRows::SmsType) {
        openServicePicker();
    }
    m_editorTable->deselectCellWithTag(cellTag, true);
}

void AccountEditor::openServicePicker() {
    NavigationController* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    // Set before the push and not cleared in this class, so each later appearance rebuilds the
    // rows for the service chosen.
    m_serviceUpdated = true;
    // One picker is reused for as long as it lives. The QPointer turns null if it is destroyed
    // elsewhere, and the next opening makes a new one.
    if (m_servicePicker == nullptr) {
        m_servicePicker = new ServicePicker(QStringLiteral("ServicePicker"));
    }
    // Passed at each opening, since setAccount may have given the editor another account since the
    // last one.
    m_servicePicker->setAccount(m_account);
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    navigation->pushViewController(m_servicePicker, true);
}

void AccountEditor::textFieldDidBeginEditing(TextField* field) {
    m_activeTf = field;
    scrollToActiveField();
}

void AccountEditor::textFieldDidEndEditing(TextField* field) {
    // A tag that m_rows does not know falls back to SmsType, whose case stores nothing.
    switch (m_rows.kindOfFieldTag(field->tag()).value_or(AccountEditorRows::SmsType)) {
        case AccountEditorRows::Name:
            m_account->setName(field->text());
            break;
        case AccountEditorRows::Username:
            m_account->setUsername(field->text());
            break;
        case AccountEditorRows::Password:
            setTypedPassword(field->text());
            break;
        case AccountEditorRows::SenderNumber:
            m_account->setSenderPhoneNumber(field->text());
            break;
        case AccountEditorRows::SmsType:
            break;
    }
    // Another field may have begun editing before this one reports its end; clearing without the
    // test would forget the new active field.
    if (m_activeTf == field) {
        m_activeTf = nullptr;
    }
}

bool AccountEditor::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    // Takes in the other shown fields too, but only into the account object; storing waits until
    // the screen is left.
    saveDataInAccount();
    return true;
}

// Goes from the field's tag to its kind, then looks for the row whose cell tag has the same kind.
// The username field, tag 202, gives Username, which cell tag 303 also gives, so the table scrolls
// to row 2, after the name and the service.
void AccountEditor::scrollToActiveField() {
    if (m_activeTf == nullptr || m_editorTable == nullptr) {
        return;
    }
    const QList<EditorRow>& rows = m_rows.rows();
    const std::optional<AccountEditorRows::Kind> kind = m_rows.kindOfFieldTag(m_activeTf->tag());
    for (int row = 0; row < rows.size(); ++row) {
        // The kind is tested first because two empty optionals compare equal: an unknown field
        // would otherwise match a row with an unknown cell tag.
        if (kind && m_rows.kindOfCellTag(rows[row].cellTag) == kind) {
            m_editorTable->tableView()->scrollToRowAtIndexPath({0, row},
                                                               TableView::ScrollPositionNone, true);
        }
    }
}

bool AccountEditor::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}

void AccountEditor::didRotateFromInterfaceOrientation(int) {
    // The window gives the keyboard-on frame of the new orientation; the field stays in view.
    scrollToActiveField();
}
