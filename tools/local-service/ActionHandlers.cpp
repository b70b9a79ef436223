#include "ActionHandlers.h"

#include <array>

#include "handlers/Handlers.h"

namespace {
struct Entry {
    std::string_view action;
    ActionHandler handler;
};

// A new request is one line here and one file in handlers/.
constexpr std::array<Entry, 5> Table = {{
    {"a", &Handlers::connectionTest},
    {"e", &Handlers::login},
    {"w", &Handlers::registration},
    {"y", &Handlers::activationCodeRequest},
    {"z", &Handlers::activation},
}};
}  // namespace

namespace ActionHandlers {
ActionHandler find(std::string_view action) {
    for (const Entry& entry : Table) {
        if (entry.action == action) {
            return entry.handler;
        }
    }
    return nullptr;
}
}  // namespace ActionHandlers
