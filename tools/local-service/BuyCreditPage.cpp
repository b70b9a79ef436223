/*
 * Answers the buy-credit address by unscrambling the query, checking its exact shape,
 * authenticating the user and then building the page. The steps run from outside in: each uses
 * what the one before it has established. Every refusal returns the same 400 page, and the reason
 * goes to the log alone.
 */
#include "BuyCreditPage.h"

#include "FormBody.h"
#include "Members.h"
#include "ServiceLog.h"
#include "Unscrambler.h"
#include "Users.h"

namespace {
std::string html(const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>Buy credit</title>"
           "<style>body{font-family:sans-serif;font-size:14px;margin:10px;}"
           "h1{font-size:18px;color:#377004;}</style></head><body><h1>Buy credit</h1>" +
           body + "</body></html>\n";
}

BuyCreditPage::Page refused(const std::string& why) {
    // The reason only: the query holds the user's scrambled password.
    ServiceLog::line("buy-credit page refused: " + why);
    return {400, html("<p>This page cannot be shown.</p>")};
}

// Letters, digits and the few marks a user name may hold are shown; anything else is left out.
std::string shown(const std::string& text) {
    // Dropping "<", "&" and quotes means that the name cannot add markup to the page: "a<b>" is
    // shown as "ab".
    std::string out;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '_' || c == '-') {
            out += c;
        }
    }
    return out;
}
}  // namespace

namespace BuyCreditPage {
Page answer(const std::string& p, ServiceDatabase& database, const std::string& key) {
    const auto query = Unscrambler::unscramble(p, key);
    if (!query) {
        return refused("p is not scrambled text");
    }
    const auto fields = FormBody::parse(*query);
    // The exact count makes the indexes 0 to 4 below valid.
    if (!fields || fields->size() != 5) {
        return refused("the query is not five fields");
    }
    const char* names[] = {"l", "v", "c", "e", "d"};
    // Names are checked by position, so later steps can take the user name from index 3 and the
    // password from index 4. The same five fields in another order are refused.
    for (size_t k = 0; k < 5; ++k) {
        if ((*fields)[k].name != names[k]) {
            return refused("the fields are not l, v, c, e, d in order");
        }
    }
    if ((*fields)[0].value != "1" || (*fields)[1].value != "2421" || (*fields)[2].value != "16") {
        return refused("l, v or c has an unknown value");
    }
    // The password was scrambled by itself before the query was scrambled as a whole, so it needs
    // a second pass with the same key.
    const auto password = Unscrambler::unscramble((*fields)[4].value, key);
    if (!password) {
        return refused("d is not scrambled text");
    }
    const auto user = Users::authenticate(database, (*fields)[3].value, *password);
    if (!user) {
        return refused("wrong user or password");
    }
    // A stored credit that hundredths() gives no value for is shown as 0 rather than failing the
    // page.
    return {200, html("<p>Credit for <b>" + shown(user->name) + "</b>: " +
                      Members::creditText(Members::hundredths(user->credit).value_or(0)) +
                      " euro.</p><p>Payments are not taken by the local service.</p>")};
}
}  // namespace BuyCreditPage
