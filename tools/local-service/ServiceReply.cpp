/*
 * Joins the code, the fields in the order added and any extra text with "&", escaping nothing
 * itself. A code of 22 with n set to 1 gives "r=22&n=1".
 */
#include "ServiceReply.h"

std::string ServiceReply::text() const {
    std::string out = "r=" + std::to_string(code);
    for (const auto& [name, value] : fields) {
        out += "&" + name + "=" + value;
    }
    if (!extra.empty()) {
        out += "&" + extra;
    }
    return out;
}

// Escapes literal "+" and "%" so they differ from encoded ones: "a b+c" becomes "a+b%2Bc".
std::string ServiceReply::wireValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        switch (c) {
            case ' ':
                out += '+';
                break;
            case '+':
                out += "%2B";
                break;
            case '&':
                out += "%26";
                break;
            case '=':
                out += "%3D";
                break;
            case '%':
                out += "%25";
                break;
            default:
                out += c;
        }
    }
    return out;
}
