#pragma once

#include <QHash>
#include <QString>

#include <functional>

class ViewController;

// Makes screens by their interface-file name. Screens register themselves (see
// MIRVO_REGISTER_SCREEN); a name nobody registered gives null and a log line.
class ScreenFactory {
public:
    using Maker = std::function<ViewController*(const QString& nibName)>;

    // Returns true, so that it can initialise a static.
    static bool registerScreen(const QString& name, Maker maker);
    // A screen's own registration (MIRVO_REGISTER_SCREEN): a name that two screens claim is
    // noted, since which one wins would depend on the link order.
    static bool registerBuiltInScreen(const QString& name, Maker maker);
    // The names that more than one screen registered itself under.
    static QStringList builtInNamesRegisteredTwice();
    static void unregisterScreen(const QString& name);
    // The maker registered under the name, or an empty one (for tests that stand in a screen
    // and put the real one back).
    static Maker maker(const QString& name);

    static ViewController* create(const QString& name);

    static bool isRegistered(const QString& name);
    // Every registration, to be put back whole later (tests replace screens for a while).
    using Registry = QHash<QString, Maker>;
    static Registry registry();
    static void restoreRegistry(const Registry& registry);
};

// In a screen's .cpp: MIRVO_REGISTER_SCREEN("CaptchaView", CaptchaView) registers a screen
// class whose constructor takes the interface-file name.
#define MIRVO_REGISTER_SCREEN_JOIN2(a, b) a##b
#define MIRVO_REGISTER_SCREEN_JOIN(a, b) MIRVO_REGISTER_SCREEN_JOIN2(a, b)
#define MIRVO_REGISTER_SCREEN(name, Class)                                                     \
    namespace {                                                                                \
    [[maybe_unused]] const bool MIRVO_REGISTER_SCREEN_JOIN(kRegistered, __LINE__) =            \
        ScreenFactory::registerBuiltInScreen(name, [](const QString& nib) -> ViewController* { \
            return new Class(nib);                                                             \
        });                                                                                    \
    }
