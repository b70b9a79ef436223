/*
 * Keeps one table from interface-file name to maker function, which create() looks up and calls.
 * Built-in screens go through registerBuiltInScreen(), which also records repeated names before it
 * stores the maker in the same table.
 */
#include "platform/ui/ScreenFactory.h"

#include <QHash>

#include "platform/Log.h"

namespace {
QHash<QString, ScreenFactory::Maker>& makers() {
    // Built on first use, because screens register from static initialisers in other source files,
    // whose order is not defined.
    static QHash<QString, ScreenFactory::Maker> registered;
    return registered;
}

struct BuiltIn {
    QStringList names;
    QStringList twice;
};

BuiltIn& builtIn() {
    static BuiltIn registered;
    return registered;
}
}  // namespace

bool ScreenFactory::registerBuiltInScreen(const QString& name, Maker maker) {
    BuiltIn& registered = builtIn();
    if (registered.names.contains(name)) {
        // The later maker still replaces the earlier one; a third claim adds the name here once
        // more.
        registered.twice.append(name);
    } else {
        registered.names.append(name);
    }
    return registerScreen(name, std::move(maker));
}

QStringList ScreenFactory::builtInNamesRegisteredTwice() {
    return builtIn().twice;
}

bool ScreenFactory::registerScreen(const QString& name, Maker maker) {
    // An empty maker clears the name, so putting back what maker() gave for an unknown name leaves
    // it unregistered again.
    if (!maker) {
        makers().remove(name);
        return true;
    }
    makers().insert(name, std::move(maker));
    return true;
}

void ScreenFactory::unregisterScreen(const QString& name) {
    makers().remove(name);
}

ScreenFactory::Maker ScreenFactory::maker(const QString& name) {
    return makers().value(name);
}

bool ScreenFactory::isRegistered(const QString& name) {
    return makers().contains(name);
}

ScreenFactory::Registry ScreenFactory::registry() {
    return makers();
}

void ScreenFactory::restoreRegistry(const Registry& registry) {
    makers() = registry;
}

ViewController* ScreenFactory::create(const QString& name) {
    const auto found = makers().constFind(name);
    if (found != makers().constEnd()) {
        return found.value()(name);
    }
    Log::line(QString("No screen is made from the interface file \"%1\"").arg(name));
    return nullptr;
}
