#pragma once

#include "platform/ui/ViewController.h"

// Stands in for a screen that is not built yet: its name and a line that says so.
class PlaceholderScreen : public ViewController {
    Q_OBJECT
public:
    explicit PlaceholderScreen(const QString& nibName, QObject* parent = nullptr);

    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
};
