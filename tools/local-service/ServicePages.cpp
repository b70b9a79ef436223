/*
 * Serves fixed HTML documents from a map keyed by URL path. Each one is assembled by html when the
 * map is first needed and kept from then on. ServiceServer passes the path of GET requests here
 * and answers 404 when nothing comes back. English pages sit at the root and Italian ones under
 * /it/, so the path alone selects the language.
 */
#include "ServicePages.h"

#include <map>

namespace {
// Puts the title in both the head and the visible heading. Nothing is escaped: title and body must
// already be valid HTML, which is why the Italian texts write accented letters as entities.
std::string html(const std::string& language, const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"" + language +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\">"
           "<title>" +
           title +
           "</title><style>body{font-family:sans-serif;font-size:14px;margin:10px;}"
           "h1{font-size:18px;color:#377004;}</style></head><body><h1>" +
           title + "</h1>" + body + "</body></html>\n";
}

const std::map<std::string, std::string>& pages() {
    // A function-local static is initialised once even when several threads ask at the same time,
    // and the map is const, so later lookups need no lock.
    static const std::map<std::string, std::string> all = {
        {"/terms.html",
         html("en", "General conditions",
              "<p>The Mirvo service sends text messages on behalf of its subscribers.</p>"
              "<p>Messages are sent with the credit of the account that sends them. The "
              "subscriber is responsible for what is sent.</p>"
              "<p>This page is served by the local stand-in of the service.</p>")},
        {"/privacy.html",
         html("en", "Privacy",
              "<p>The service keeps the user name, the e-mail address and the confirmed phone "
              "number of each subscriber, and the messages until they are delivered.</p>"
              "<p>Numbers from the address book are only compared with the subscribers' "
              "numbers, when the user asks for it.</p>")},
        {"/it/terms.html",
         html("it", "Condizioni generali",
              "<p>Il servizio Mirvo invia messaggi di testo per conto dei suoi iscritti.</p>"
              "<p>I messaggi sono inviati con il credito dell'account che li invia. L'iscritto "
              "&egrave; responsabile di ci&ograve; che invia.</p>"
              "<p>Questa pagina &egrave; servita dal servizio locale di prova.</p>")},
        {"/it/privacy.html",
         html("it", "Privacy",
              "<p>Il servizio conserva il nome utente, l'indirizzo e-mail e il numero di "
              "telefono confermato di ogni iscritto, e i messaggi fino alla consegna.</p>"
              "<p>I numeri della rubrica sono solo confrontati con quelli degli iscritti, "
              "quando l'utente lo chiede.</p>")},
    };
    return all;
}
}  // namespace

namespace ServicePages {
std::optional<std::string> page(const std::string& path) {
    // The match is exact, with case and leading slash: "/terms.html" is found, "/Terms.html" and
    // "terms.html" are not. A page added to the map is served without further registration.
    const auto found = pages().find(path);
    if (found == pages().end()) {
        return std::nullopt;
    }
    return found->second;
}
}  // namespace ServicePages
