#pragma once

#include <QString>

#include "app/StartupServices.h"

// A configured client's start: past the wizard, with the user signed in whose password is
// "pw-" and the name (as RoadTest::addUser adds them).
class SignedInStartup : public StartupServices {
public:
    explicit SignedInStartup(const QString& name) : m_name(name) {}

    int wizardStatus() override;
    void loadSavedUser() override;

private:
    QString m_name;
};
