#pragma once

#include <optional>
#include <string>

class ServiceDatabase;

// The codes that confirm a user's number: texted to the number (here: printed on the console,
// as the SMS would reach the phone), then typed back by the user.
namespace ActivationCodes {
// How many codes one user may be sent before one has been used.
constexpr int MostSends = 5;
// How many wrong codes end the pending one.
constexpr int MostTries = 5;

struct Outcome {
    int code = 0;        // a reply code: 20, or why not
    std::string number;  // the number the code was sent to, on success
};

// Makes a new code for the user and texts it to the number.
Outcome send(ServiceDatabase& database, const std::string& name, const std::string& number);
// Checks a typed code; a right one is used up, a wrong one counts as a try.
Outcome confirm(ServiceDatabase& database, const std::string& name, const std::string& code);
// The code waiting for the user, if any (for tests, through the control endpoint).
std::optional<std::string> pending(ServiceDatabase& database, const std::string& name);
}  // namespace ActivationCodes
