#pragma once

#include <QString>

#include "platform/ui/ScreenFactory.h"

// For the life of a test, the screen factory makes the given screen under a name; whatever was
// registered under it before comes back afterwards.
class StandInScreen {
public:
    StandInScreen(const QString& name, ScreenFactory::Maker maker)
        : m_name(name), m_before(ScreenFactory::maker(name)) {
        ScreenFactory::registerScreen(name, std::move(maker));
    }
    ~StandInScreen() {
        if (m_before) {
            ScreenFactory::registerScreen(m_name, m_before);
        } else {
            ScreenFactory::unregisterScreen(m_name);
        }
    }
    StandInScreen(const StandInScreen&) = delete;
    StandInScreen& operator=(const StandInScreen&) = delete;

private:
    QString m_name;
    ScreenFactory::Maker m_before;
};
