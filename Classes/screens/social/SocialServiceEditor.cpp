/*
 * Edits the username and password of one network in a three-row table and writes them back when
 * the screen is about to disappear. The network should be set before the view loads, because
 * viewDidLoad falls back to Twitter without one and builds the rows from it there and then. While
 * the screen is open the text lives in the fields; saveService finds them by tag, judges whether
 * the login is complete and hands the network to AccountManager.
 */
#include "screens/social/SocialServiceEditor.h"

#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/social/SocialServiceCell.h"

// createForTracking and SocialServiceList ask ScreenFactory for this screen by this exact string.
MIRVO_REGISTER_SCREEN("SocialServiceEditor", SocialServiceEditor)

SocialServiceEditor::SocialServiceEditor(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

// A null service leaves the editor without one, so viewDidLoad picks Twitter. The flag set here is
// what lets saveService switch the network on; an editor opened from the list does not have it.
ViewController* SocialServiceEditor::createForTracking(const SocialServicePtr& service) {
    ViewController* screen = ScreenFactory::create("SocialServiceEditor");
    if (auto* editor = qobject_cast<SocialServiceEditor*>(screen)) {
        if (service) {
            editor->setService(service);
        }
        editor->setActivateIfConfigured(true);
    }
    return screen;
}

// m_networkView is a QPointer, so it reads null if a parent widget has already deleted the view,
// and nothing is deleted twice.
SocialServiceEditor::~SocialServiceEditor() {
    // A cell that let the view go leaves it with nobody.
    delete m_networkView.data();
}

void SocialServiceEditor::loadView() {
    auto* root = new QWidget;
    root->setObjectName("socialServiceEditor");
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editorTable = new MirvoEditorTable(this);
    layout->addWidget(m_editorTable->view());
    setView(root);
}

void SocialServiceEditor::viewDidLoad() {
    if (!m_service) {
        m_service = AccountManager::twitterSocialService();
    }
    // The network must be settled by now: buildEditorTable returns without making any row when
    // there is none.
    buildEditorTable();
    m_editorTable->setSelectionDelegate(this);
}

QWidget* SocialServiceEditor::makeNetworkView() {
    auto* holder = new QWidget(view());
    holder->setObjectName("networkView");
    holder->setGeometry(140, 10, 160, 30);
    auto* icon = new ImageView(holder);
    icon->setGeometry(0, 0, 24, 24);
    icon->setImage(ImageView::imageNamed(SocialServiceCell::iconName(m_service->sId())));
    auto* name = new Label(m_service->name(), holder);
    name->setGeometry(30, 0, 110, 20);
    QFont font = name->font();
    font.setPixelSize(15);
    name->setFont(font);
    name->setStyleSheet("color: rgb(60, 110, 198);");
    // Hidden explicitly, because Qt would otherwise show this child along with the root view, at
    // its own position there, before a cell takes it.
    holder->hide();
    return holder;
}

void SocialServiceEditor::buildEditorTable() {
    if (!m_service || m_editorTable == nullptr) {
        return;
    }
    setTitle(m_service->name());
    // Kept across rebuilds, and made again only when the earlier view has been deleted, which the
    // QPointer shows as null.
    if (m_networkView == nullptr) {
        m_networkView = makeNetworkView();
    }
    EditorRow password = EditorRow::textField(qtTrId("Password"), kPasswordTag,
                                              m_service->password(), this, kPasswordCellTag);
    // Set before the row is copied into the section list below; a later change to this local would
    // not reach the table.
    password.secure = true;
    m_editorTable->setSections({EditorSection{
        std::nullopt,
        {EditorRow::customViewRow(qtTrId("Social Network"), m_networkView, false, kNetworkCellTag),
         EditorRow::textField(qtTrId("Username"), kUsernameTag, m_service->username(), this,
                              kUsernameCellTag),
         password}}});
}

// Looked up by tag on each call instead of being kept, so a rebuilt table leaves no stale pointer.
// Null until loadView has made the table.
TextField* SocialServiceEditor::usernameField() const {
    return m_editorTable ? ViewTag::find<TextField>(m_editorTable->view(), kUsernameTag) : nullptr;
}

TextField* SocialServiceEditor::passwordField() const {
    return m_editorTable ? ViewTag::find<TextField>(m_editorTable->view(), kPasswordTag) : nullptr;
}

// For a network that needs a login, a username with an empty password counts as incomplete: both
// texts are cleared and active becomes 0. With both filled they are stored, and active becomes 1
// only under the activate flag.
void SocialServiceEditor::saveService() {
    if (!m_service) {
        return;
    }
    // Without a field to read, the stored value stands in, so a missing field is not taken for an
    // emptied one.
    const QString username = usernameField() ? usernameField()->text() : m_service->username();
    const QString password = passwordField() ? passwordField()->text() : m_service->password();
    if (password.isEmpty() && m_service->passwordUnavailable()) {
        // The stored password could not be read: an empty field is not the user clearing it,
        // so the stored login stays as it is.
        return;
    }
    const bool filled = !username.isEmpty() && !password.isEmpty();
    if (filled || m_service->credentials() == 0) {
        // A network that needs no login keeps its switch whatever its fields hold.
        m_service->setUsername(username);
        m_service->setPassword(password);
        // A complete login alone does not switch the network on; without the flag its active value
        // stays as it was.
        if (filled && m_activateIfConfigured) {
            m_service->setActive(1);
        }
    } else {
        m_service->setUsername("");
        m_service->setPassword("");
        m_service->setActive(0);
    }
    AccountManager::saveSocialService(m_service);
}

void SocialServiceEditor::viewWillDisappear(bool) {
    saveService();
}

// The rows lead nowhere, so the selection is simply taken off again.
void SocialServiceEditor::cellSelected(int cellTag) {
    m_editorTable->deselectCellWithTag(cellTag, true);
}

// Return only ends the typing; nothing is stored until viewWillDisappear.
bool SocialServiceEditor::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}

bool SocialServiceEditor::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
