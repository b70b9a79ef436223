#pragma once

#include <string>

class ServiceDatabase;

// Remote notifications to the clients on this machine: a client that sent its device token
// (action aa) listens on a local socket named after it, and gets one JSON payload per
// connection.
namespace PushDelivery {
bool saveToken(ServiceDatabase& database, const std::string& name, const std::string& token);
// Where the client of that token listens: $XDG_RUNTIME_DIR/mirvo/<token>.
std::string inletPath(const std::string& token);
// Announces a message to the user's client; false when the user has no token or its client
// is not listening (the message still waits for the download).
bool announce(ServiceDatabase& database, const std::string& name, const std::string& alert,
              int badge);
}  // namespace PushDelivery
