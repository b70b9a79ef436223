#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ServiceRequest.h"
#include "Users.h"

class ServiceDatabase;

// What the handlers beyond the login need of the users: the signed-in user of a request, a
// user by telephone number, and the credit in hundredths.
namespace Members {
// The user named by e whose password is d, or nothing.
std::optional<UserRecord> signedIn(const ServiceRequest& request, ServiceDatabase& database);
// The digits of a number without a leading "+" or "00"; the empty text for anything that is
// not a number.
std::string plainNumber(std::string_view number);
// The user whose number is the given one (compared as plainNumber).
std::optional<UserRecord> withNumber(ServiceDatabase& database, std::string_view number);

// A credit text ("10", "10.5", "10.50") in hundredths; an empty text is 0, anything else
// nothing.
std::optional<long long> hundredths(std::string_view credit);
// Hundredths as "10.50".
std::string creditText(long long hundredths);
// The characters of a UTF-8 text (code points): never more than the client counts in UTF-16
// units, so a text the client cut to a length fits it here.
size_t characters(std::string_view text);
// A whole decimal number of up to nine digits, or nothing.
std::optional<int> decimal(const std::string* text);
bool setCredit(ServiceDatabase& database, const std::string& name, long long hundredths);
}  // namespace Members
