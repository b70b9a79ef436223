/*
 * Declares a menu screen whose buttons share one public touch handler, which tells them apart by
 * pointer.
 */
#pragma once

#include "platform/ui/ViewController.h"

class QPushButton;

// The message settings menu: the signatures, the start-up download and the country code.
class MessageSettings : public ViewController {
    Q_OBJECT
public:
    explicit MessageSettings(const QString& nibName = QStringLiteral("SettingsMessages"),
                             QObject* parent = nullptr);

    // Like the other two button getters, gives null until loadView has run.
    QPushButton* signatureBtn() const { return m_signatureBtn; }
    QPushButton* startupDownloadBtn() const { return m_startupDownloadBtn; }
    QPushButton* countryCodeBtn() const { return m_countryCodeBtn; }

    void buttonTouched(QPushButton* sender);
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    // Also connects the button's click to buttonTouched, so a new button needs a branch there to
    // open a page.
    QPushButton* makeButton(const char* key, const QString& objectName);

    QPushButton* m_signatureBtn = nullptr;
    QPushButton* m_startupDownloadBtn = nullptr;
    QPushButton* m_countryCodeBtn = nullptr;
};
