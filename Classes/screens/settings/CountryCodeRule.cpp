/*
 * Checks a typed country code by length, "00" prefix and digits, and adds that prefix to a code
 * for display.
 */
#include "screens/settings/CountryCodeRule.h"

namespace {
constexpr int kShortest = 4;
constexpr int kLongest = 7;
}  // namespace

bool CountryCodeRule::isValid(const QString& text) {
    if (text.size() < kShortest || text.size() > kLongest || !text.startsWith("00")) {
        return false;
    }
    for (const QChar c : text) {
        // Compares with ASCII bounds because QChar::isDigit would also accept digits of other
        // scripts.
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QString CountryCodeRule::shownCode(const QString& countryCode) {
    return QString("00%1").arg(countryCode);
}
