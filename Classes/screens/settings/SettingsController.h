#pragma once

#include <QList>
#include <QPointer>

#include "platform/ui/ViewController.h"

class AddressBookAnalysisRun;
class QPushButton;

// A menu of buttons that opens the settings pages and screens, by interface file: the main
// menu ("Settings"), "SettingsServices" and "SettingsContacts", each with its own buttons.
class SettingsController : public ViewController {
    Q_OBJECT
public:
    // What a button opens.
    struct Entry {
        const char* button;
        const char* titleKey;
        // The interface file it opens; empty for the address-book question.
        const char* opens;
    };
    // The buttons of a menu's interface file, in their order.
    static QList<Entry> entries(const QString& nibName);

    explicit SettingsController(const QString& nibName = QStringLiteral("Settings"),
                                QObject* parent = nullptr);

    // The button of that outlet name, or null when this menu does not show it.
    QPushButton* button(const QString& name) const;
    AddressBookAnalysisRun* analysis() const { return m_analysis; }

    void buttonTouched(QObject* sender);
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void open(const Entry& entry);

    QList<QPair<Entry, QPushButton*>> m_buttons;
    AddressBookAnalysisRun* m_analysis = nullptr;
};
