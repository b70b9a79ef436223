#pragma once

#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

class MirvoEditorTable;
class TextField;

// The default country code, stored when the page is left if it is one the contact model can
// use; otherwise the user is told and the code in use stays.
class CountryCodeSettings : public ViewController, public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kCodeTag = 201;
    static constexpr int kScrollViewTag = 5;

    explicit CountryCodeSettings(const QString& nibName = QStringLiteral("SettingsCountryCode"),
                                 QObject* parent = nullptr);

    MirvoEditorTable* editorTable() const { return m_editorTable; }
    TextField* codeTf() const;

    static bool verifyCountryCode(const QString& text);
    bool textFieldShouldReturn(TextField* field) override;
    void viewWillDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    MirvoEditorTable* m_editorTable = nullptr;
};
