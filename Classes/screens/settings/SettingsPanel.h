#pragma once

#include "platform/ui/ViewController.h"

class QPushButton;

// The older settings menu of five buttons. Nothing in the client opens it; it is kept for its
// interface file.
class SettingsPanel : public ViewController {
    Q_OBJECT
public:
    explicit SettingsPanel(const QString& nibName = QStringLiteral("SettingsPanel"),
                           QObject* parent = nullptr);

    QPushButton* creditBtn() const { return m_creditBtn; }
    QPushButton* accountsBtn() const { return m_accountsBtn; }
    QPushButton* loginBtn() const { return m_loginBtn; }
    QPushButton* netTestBtn() const { return m_netTestBtn; }
    QPushButton* updateBtn() const { return m_updateBtn; }

    void buttonTouched(QObject* sender);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QPushButton* m_creditBtn = nullptr;
    QPushButton* m_accountsBtn = nullptr;
    QPushButton* m_loginBtn = nullptr;
    QPushButton* m_netTestBtn = nullptr;
    QPushButton* m_updateBtn = nullptr;
};
