/*
 * Runs two kinds of request, a credit transfer and a credit query, and shows their results in
 * alerts. buttonTouched starts them; the transfer first passes through the checks in moveCredit.
 * The delegate methods all go through answered, which lowers m_waiting, the count of requests
 * still open. Unlike a flag, the count lets both kinds overlap.
 */
#include "screens/credit/CreditController.h"

#include <QPushButton>

#include "managers/AlertManager.h"
#include "managers/CreditManager.h"
#include "model/MirvoContact.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/credit/CreditRules.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

// The registered name differs from the class name and is the constructor's default nibName.
MIRVO_REGISTER_SCREEN("CreditPanel", CreditController)

namespace {
constexpr int kNotEnoughMoney = 110;
}  // namespace

CreditController::CreditController(const QString& nibName, QObject* parent)
    : SenderFormScreen(nibName, parent) {}

void CreditController::viewDidLoad() {
    setTitle(qtTrId("TransferCredit"));
    AlertManager::showWarningAlertWithText(qtTrId("CreditIntroduction"), nullptr);
    m_moveCreditBtn = addButton("moveCreditBtn");
    m_moveCreditBtn->setText(qtTrId("MoveCredit"));
    m_getCreditBtn = addButton("getCreditBtn");
    m_getCreditBtn->setText(qtTrId("ActualCredit"));
    connect(m_moveCreditBtn, &QPushButton::clicked, this,
            [this]() { buttonTouched(m_moveCreditBtn); });
    connect(m_getCreditBtn, &QPushButton::clicked, this,
            [this]() { buttonTouched(m_getCreditBtn); });
    buildEditorTable();
}

void CreditController::buildEditorTable() {
    EditorRow amount = EditorRow::textField(qtTrId("Amount"), kAmountTag, QString(), this);
    // A comma or a point before the decimals.
    amount.tfType = TextField::KeyboardNumbersAndPunctuation;
    EditorRow name = EditorRow::textField(qtTrId("Username"), kUsernameTag, QString(), this);
    EditorRow phone = EditorRow::textField(qtTrId("PhoneNumber"), kPhoneTag,
                                           ReceiverFields::phonePrefill(), this);
    phone.tfLeftMargin = 150;
    phone.tfWidth = 165;
    phone.tfType = TextField::KeyboardPhonePad;
    editorTable()->setSections({EditorSection{std::nullopt, {amount, name, phone}}});
}

void CreditController::buttonTouched(QObject* sender) {
    if (sender == m_moveCreditBtn) {
        moveCredit();
    } else if (sender == m_getCreditBtn) {
        startLoading(nullptr);
        // Counted before the call, so an answer that comes at once finds its request.
        ++m_waiting;
        beginWork();
        CreditManager::getCreditWithDelegate(this);
    }
}

void CreditController::moveCredit() {
    resignFields();
    TextField* amountField = editorTable()->textFieldWithTag(kAmountTag);
    // "12,5" becomes "12.5"; "0,00", "1,234" and an empty field are refused, as only a positive
    // amount with at most two decimals passes.
    const std::optional<QString> amount =
        CreditRules::transferAmount(amountField ? amountField->text() : QString());
    if (!amount) {
        AlertManager::showWarningAlertWithText(qtTrId("InsertValidAmount"), nullptr);
        return;
    }
    const std::shared_ptr<MirvoContact> receiver = receiverFields().receiver();
    if (!receiver) {
        AlertManager::showWarningAlertWithText(qtTrId("InsertValidUsernameOrPhoneNumber"), nullptr);
        return;
    }
    // False is treated as a request that never started, so loading and the count begin only after
    // this test.
    if (!CreditManager::moveCreditForUser(*receiver, *amount, this)) {
        AlertManager::showWarningAlertWithText(qtTrId("InsertValidAmount"), nullptr);
        return;
    }
    startLoading(m_moveCreditBtn);
    ++m_waiting;
    beginWork();
}

// With a query and a transfer open, the first answer takes m_waiting from 2 to 1 and loading goes
// on; the second takes it to 0 and ends it. A call at 0 returns early, which keeps endWork matched
// to beginWork.
void CreditController::answered() {
    if (m_waiting == 0) {
        return;
    }
    if (--m_waiting == 0) {
        stopLoading(m_moveCreditBtn);
    }
    endWork();
}

void CreditController::creditValue(const QString& credit) {
    answered();
    AlertManager::showConfirmAlertWithText(credit, nullptr);
}

void CreditController::creditMoveSuccessWithRemaining(double remaining) {
    answered();
    // Two fixed decimals: 7.5 is shown as 7.50.
    AlertManager::showConfirmAlertWithText(qtTrId("CreditMoved").arg(remaining, 0, 'f', 2),
                                           nullptr);
}

void CreditController::creditMoveError(int code, double credit) {
    answered();
    const QString text = Response::alertStringFromResponseCode(code);
    // Only the text for kNotEnoughMoney gets the credit filled in; the others are shown as they
    // are.
    AlertManager::showWarningAlertWithText(
        code == kNotEnoughMoney ? text.arg(credit, 0, 'f', 2) : text, nullptr);
}

void CreditController::creditRequestFailed() {
    // The core has queued the one alert: only the waiting ends.
    answered();
}

// Unlike a failed request, this one brings its own alert.
void CreditController::creditRequestWithheld() {
    answered();
    AlertManager::showWarningAlertWithText(
        Response::alertStringFromResponseCode(ResponseCodes::PasswordWithheld), nullptr);
}
