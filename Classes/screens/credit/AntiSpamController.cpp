/*
 * Sends one request to set the filter for a single sender and waits for its answer. viewDidLoad
 * builds the switch, the button and the form; buttonTouched checks the receiver and starts the
 * request; antiSpamResponse or antiSpamRequestFailed ends it. m_waiting ties these together: it
 * bars a second request and lets just the first answer through.
 */
#include "screens/credit/AntiSpamController.h"

#include <QPushButton>

#include "managers/AlertManager.h"
#include "managers/AntiSpamManager.h"
#include "model/MirvoContact.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "service/Response.h"

MIRVO_REGISTER_SCREEN("AntiSpamController", AntiSpamController)

namespace {
constexpr int kFilterSet = 20;
}  // namespace

AntiSpamController::AntiSpamController(const QString& nibName, QObject* parent)
    : SenderFormScreen(nibName, parent) {}

AntiSpamController::~AntiSpamController() {
    // A cell that let the switch go leaves it with nobody.
    delete m_filterSwitch.data();
}

void AntiSpamController::viewDidLoad() {
    setTitle(qtTrId("AntiSpamFilter"));
    // Kept by the screen's view until a row shows it.
    m_filterSwitch = new Switch(view());
    m_filterSwitch->hide();
    m_filterSwitch->setObjectName("filterSwitch");
    m_actionBtn = addButton("actionBtn");
    m_actionBtn->setText(qtTrId("AntiSpamButton"));
    connect(m_actionBtn, &QPushButton::clicked, this, [this]() { buttonTouched(m_actionBtn); });
    buildEditorTable();
}

void AntiSpamController::buildEditorTable() {
    EditorRow name = EditorRow::textField(qtTrId("Username"), kUsernameTag, QString(), this);
    EditorRow phone = EditorRow::textField(qtTrId("PhoneNumber"), kPhoneTag,
                                           ReceiverFields::phonePrefill(), this);
    phone.tfLeftMargin = 150;
    phone.tfWidth = 165;
    phone.tfType = TextField::KeyboardPhonePad;
    EditorRow filter = EditorRow::customViewRow(qtTrId("Filter"), m_filterSwitch, true);
    editorTable()->setSections({EditorSection{std::nullopt, {name, phone, filter}}});
}

void AntiSpamController::buttonTouched(QObject* sender) {
    if (sender != m_actionBtn || m_waiting) {
        return;
    }
    resignFields();
    const std::shared_ptr<MirvoContact> contact = receiverFields().receiver();
    if (!contact) {
        AlertManager::showWarningAlertWithText(qtTrId("AntiSpamInsertValidUsernameOrPhoneNumber"),
                                               nullptr);
        return;
    }
    startLoading(m_actionBtn);
    // Set before the request goes out, so an answer that comes at once is not dropped. The
    // beginWork below is matched by one endWork in whichever answer method runs.
    m_waiting = true;
    beginWork();
    // "on" asks for the filter; the switch on lets the sender through, so the wire value r
    // is the switch's position.
    AntiSpamManager::setAntiSpamForUser(*contact, !m_filterSwitch->isOn(), this);
}

void AntiSpamController::antiSpamResponse(const Response& response) {
    // An answer nobody waits for is dropped, so endWork cannot run twice for one beginWork.
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    stopLoading(m_actionBtn);
    if (response.intCode() == kFilterSet) {
        AlertManager::showConfirmAlertWithText(qtTrId("AntiSpamFilterSet"), nullptr);
        // Another screen may have been opened on top in the meantime; popping would close that one
        // instead.
        if (isOnTop()) {
            navigationController()->popViewControllerAnimated(true);
        }
    } else {
        AlertManager::showWarningAlertWithText(
            Response::alertStringFromResponseCode(response.intCode()), nullptr);
    }
    endWork();
}

// The screen stays open, and with m_waiting cleared the button works again.
void AntiSpamController::antiSpamRequestFailed() {
    if (!m_waiting) {
        return;
    }
    // The core has queued the one alert: only the waiting ends.
    m_waiting = false;
    stopLoading(m_actionBtn);
    endWork();
}
