#pragma once

#include "managers/CreditDelegate.h"
#include "screens/credit/SenderFormScreen.h"

class QPushButton;

// Moves an amount of the user's credit to another user of the service, named by user name or
// phone number; also shows the current credit. Each opening starts with an introduction.
class CreditController : public SenderFormScreen, public CreditDelegate {
    Q_OBJECT
public:
    static constexpr int kAmountTag = 201;

    explicit CreditController(const QString& nibName = QStringLiteral("CreditPanel"),
                              QObject* parent = nullptr);

    QPushButton* moveCreditBtn() const { return m_moveCreditBtn; }
    QPushButton* getCreditBtn() const { return m_getCreditBtn; }

    void buttonTouched(QObject* sender);
    void creditValue(const QString& credit) override;
    void creditMoveSuccessWithRemaining(double remaining) override;
    void creditMoveError(int code, double credit) override;
    void creditRequestFailed() override;
    void creditRequestWithheld() override;

protected:
    void viewDidLoad() override;

private:
    void buildEditorTable();
    void moveCredit();
    void answered();

    QPushButton* m_moveCreditBtn = nullptr;
    QPushButton* m_getCreditBtn = nullptr;
    int m_waiting = 0;
};
