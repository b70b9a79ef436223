/*
 * Declares a screen that acts as its own CreditDelegate: it sends the credit request and takes the
 * outcome through one of three callbacks, with a spinner and a count of open requests kept in
 * between.
 */
#pragma once

#include <QPointer>

#include "managers/CreditDelegate.h"
#include "platform/ui/ViewController.h"

#include "platform/ui/ActivityIndicator.h"
class QPushButton;

// The credit page: shows the current credit, or opens the transfer screen.
class CreditSettings : public ViewController, public CreditDelegate {
    Q_OBJECT
public:
    explicit CreditSettings(const QString& nibName = QStringLiteral("SettingsCredit"),
                            QObject* parent = nullptr);

    QPushButton* actualCreditBtn() const { return m_actualCreditBtn; }
    QPushButton* transferCreditBtn() const { return m_transferCreditBtn; }
    bool isBusy() const;

    void buttonTouched(QObject* sender);
    void creditValue(const QString& credit) override;
    void creditRequestFailed() override;
    void creditRequestWithheld() override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void stopLoading();

    QPushButton* m_actualCreditBtn = nullptr;
    QPushButton* m_transferCreditBtn = nullptr;
    // A QPointer reads null once the spinner is destroyed, and isBusy then gives false.
    QPointer<ActivityIndicator> m_loading;
    // Credit requests sent and not yet answered; stopLoading keeps it from going below zero.
    int m_waiting = 0;
};
