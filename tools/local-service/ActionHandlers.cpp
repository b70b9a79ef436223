/*
 * Finds the function that answers a request by searching one constant table from the top. The
 * whole text is compared, so "a" and "aa" are separate actions and the order of the lines does not
 * matter as long as no action appears twice.
 */
#include "ActionHandlers.h"

#include <array>

#include "handlers/Handlers.h"

namespace {
struct Entry {
    // Views a string literal, which lives as long as the program, so the table can be a
    // compile-time constant.
    std::string_view action;
    ActionHandler handler;
};

// A new request is one line here and one file in handlers/.
constexpr std::array Table = {
    Entry{"a", &Handlers::connectionTest},
    Entry{"aa", &Handlers::deviceToken},
    Entry{"e", &Handlers::login},
    Entry{"g", &Handlers::sendMessage},
    Entry{"h", &Handlers::captchaAnswer},
    Entry{"i", &Handlers::newCaptcha},
    Entry{"j", &Handlers::credit},
    Entry{"k", &Handlers::creditTransfer},
    Entry{"l", &Handlers::inboxDownload},
    Entry{"m", &Handlers::antiSpam},
    Entry{"n", &Handlers::addressBookAnalysis},
    Entry{"o", &Handlers::serviceList},
    Entry{"r", &Handlers::invitation},
    Entry{"s", &Handlers::socialPost},
    Entry{"t", &Handlers::notificationStatus},
    Entry{"u", &Handlers::notificationSettings},
    Entry{"w", &Handlers::registration},
    Entry{"y", &Handlers::activationCodeRequest},
    Entry{"z", &Handlers::activation},
};
}  // namespace

namespace ActionHandlers {
ActionHandler find(std::string_view action) {
    for (const Entry& entry : Table) {
        if (entry.action == action) {
            return entry.handler;
        }
    }
    // The caller has to test for this null pointer before calling the handler.
    return nullptr;
}
}  // namespace ActionHandlers
