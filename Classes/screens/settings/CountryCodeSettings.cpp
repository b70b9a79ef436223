/*
 * Shows the default country code in a one-row editor table and checks it when the page is about to
 * disappear. loadView must create the table before viewDidLoad fills it, and the field is later
 * found again by its tag. Nothing is stored while the user types.
 */
#include "screens/settings/CountryCodeSettings.h"

#include <QVBoxLayout>

#include "managers/AlertManager.h"
#include "model/MirvoContact.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/settings/CountryCodeRule.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

// The message settings menu creates this page by name through ScreenFactory, so the string must
// match the one used there.
MIRVO_REGISTER_SCREEN("SettingsCountryCode", CountryCodeSettings)

CountryCodeSettings::CountryCodeSettings(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void CountryCodeSettings::loadView() {
    auto* root = new QWidget;
    root->setObjectName("countryCodeSettings");
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    ViewTag::set(root, kScrollViewTag);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editorTable = new MirvoEditorTable(this);
    layout->addWidget(m_editorTable->view());
    setView(root);
}

void CountryCodeSettings::viewDidLoad() {
    setTitle(qtTrId("CountryCode"));
    EditorRow row =
        EditorRow::textField(qtTrId("CountryCode"), kCodeTag,
                             CountryCodeRule::shownCode(MirvoContact::defaultCountryCode()), this);
    row.tfLeftMargin = 185;
    row.tfWidth = 130;
    m_editorTable->setSections({EditorSection{std::nullopt, {row}}});
}

TextField* CountryCodeSettings::codeTf() const {
    // Looks the field up on each call instead of keeping a pointer, and gives null before the
    // table exists.
    return m_editorTable ? ViewTag::find<TextField>(m_editorTable->view(), kCodeTag) : nullptr;
}

bool CountryCodeSettings::verifyCountryCode(const QString& text) {
    return CountryCodeRule::isValid(text);
}

void CountryCodeSettings::viewWillDisappear(bool) {
    TextField* field = codeTf();
    if (field == nullptr) {
        return;
    }
    const QString text = field->text();
    if (verifyCountryCode(text)) {
        // Stores the text as typed, with its leading "00", even when it was not changed. A refused
        // text leaves the stored value alone and does not keep the page open.
        SettingsManager::writeValue(text, SettingsKeys::DefaultCountryCode);
    } else {
        AlertManager::showWarningAlertWithText(qtTrId("InvalidCountryCode"), nullptr);
    }
}

bool CountryCodeSettings::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}

bool CountryCodeSettings::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
