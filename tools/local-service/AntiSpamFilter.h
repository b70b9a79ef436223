#pragma once

#include <string>

class ServiceDatabase;

// The senders a user of the service has filtered out (anti-spam request with r "0").
namespace AntiSpamFilter {
// The receiver filters this sender, named by user name or number (digits without "+").
bool blocks(ServiceDatabase& database, const std::string& receiver, const std::string& senderName,
            const std::string& senderNumber);
}  // namespace AntiSpamFilter
