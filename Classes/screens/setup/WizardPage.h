#pragma once

#include "platform/ui/ViewController.h"

// A plain page of the wizard (connection test, login, activation, confirmation, final step),
// made from its interface file. The wizard wires and reads its controls by tag; the page shows
// the navigation bar with its title.
class WizardPage : public ViewController {
    Q_OBJECT
public:
    explicit WizardPage(const QString& nibName, QObject* parent = nullptr);

    void viewWillAppear(bool animated) override;

protected:
    void loadView() override;
};
