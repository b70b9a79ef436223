/*
 * Edits the signature of one account in a single text field. The account is set before the view
 * loads, or the default account is taken, and viewDidLoad fills the title and the field from it.
 * Save and leaving the page both go through storeSignature, which remembers the text last saved so
 * that the second call does not repeat the first. The field is not kept as a member but found by
 * its tag when needed.
 */
#include "screens/accounts/AccountSignature.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/blocks/editor/MirvoEditorTable.h"

MIRVO_REGISTER_SCREEN("AccountSignature", AccountSignature)

AccountSignature::AccountSignature(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void AccountSignature::setAccount(const AccountPtr& account) {
    m_account = account;
    // The remembered text belongs to the previous account. If it were kept, the same text entered
    // for the new account would be taken as already saved.
    m_stored.reset();
}

void AccountSignature::loadView() {
    auto* root = new QWidget;
    root->setObjectName("accountSignature");
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editorTable = new MirvoEditorTable(this);
    m_editorTable->view()->setFixedHeight(70);
    layout->addWidget(m_editorTable->view());
    m_saveBtn = new QPushButton(root);
    m_saveBtn->setObjectName("saveBtn");
    m_saveBtn->setFixedHeight(40);
    m_saveBtn->setFocusPolicy(Qt::NoFocus);
    m_saveBtn->setStyleSheet(
        "QPushButton { font-weight: bold; font-size: 16px; color: rgb(55, 112, 4);"
        " border: 1px solid rgb(150, 150, 150); border-radius: 8px; background: white; }");
    connect(m_saveBtn, &QPushButton::clicked, this, &AccountSignature::buttonTouched);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(10, 0, 10, 0);
    buttonRow->addWidget(m_saveBtn);
    layout->addLayout(buttonRow);
    layout->addStretch(1);
    setView(root);
}

void AccountSignature::viewDidLoad() {
    if (!m_account) {
        // There may be no default account either. The title and field are then empty, and
        // storeSignature returns without saving.
        m_account = AccountManager::defaultAccount();
    }
    const QString signature = m_account ? m_account->signature() : QString();
    setTitle(m_account ? m_account->completeName() : QString());
    m_editorTable->setSections({EditorSection{
        std::nullopt,
        {EditorRow::textField(qtTrId("Signature"), kSignatureTag, signature, this)}}});
    m_saveBtn->setText(qtTrId("Save"));
}

TextField* AccountSignature::signatureTf() const {
    // The result is null before loadView has made the table, and callers must check for it.
    return m_editorTable ? ViewTag::find<TextField>(m_editorTable->view(), kSignatureTag) : nullptr;
}

void AccountSignature::storeSignature() {
    TextField* field = signatureTf();
    if (!m_account || field == nullptr) {
        return;
    }
    const QString text = field->text();
    // m_stored has no value until a save succeeds, so leaving an untouched page still saves once.
    if (m_stored && *m_stored == text) {
        return;
    }
    m_account->setSignature(text);
    // A negative result means the save failed. m_stored is then left as it was, so when Save
    // fails, leaving the page tries again with the same text.
    if (AccountManager::saveAccount(m_account) >= 0) {
        m_stored = text;
    }
}

void AccountSignature::buttonTouched() {
    // Stored before the pop. When the pop makes the page disappear, viewWillDisappear calls
    // storeSignature again and the equal text ends it there.
    storeSignature();
    if (NavigationController* navigation = navigationController()) {
        navigation->popViewControllerAnimated(true);
    }
}

void AccountSignature::viewWillDisappear(bool) {
    storeSignature();
}

bool AccountSignature::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}

bool AccountSignature::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
