#pragma once

#include <optional>
#include <string>

#include "ServiceReply.h"

class ServiceDatabase;

// A send the service holds back until its sender reads a captcha. A test arms one through
// the control endpoint; the next send then gets the captcha (reply 25 with the picture in i
// and the session in z) instead of going out, and the captcha answer (h) with the right text
// sends it. A session is 128 random bits: it alone names the held send.
struct HeldSend {
    std::string sender;
    int serviceId = 0;
    std::string receiver;
    std::string body;
    std::string picture;
};

namespace Captchas {
bool arm(ServiceDatabase& database);
// True once per armed captcha.
bool takeArmed(ServiceDatabase& database);
// Holds the send and answers with its captcha.
ServiceReply hold(ServiceDatabase& database, const HeldSend& send);
// A new picture and text for the session; nothing for an unknown session.
std::optional<ServiceReply> renew(ServiceDatabase& database, const std::string& session);
// The text the session's picture shows (for the control endpoint).
std::optional<std::string> answer(ServiceDatabase& database, const std::string& session);
// The held send when the typed text is the session's; it is no longer held.
std::optional<HeldSend> release(ServiceDatabase& database, const std::string& session,
                                const std::string& typed);
}  // namespace Captchas
