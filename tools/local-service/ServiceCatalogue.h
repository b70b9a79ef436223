#pragma once

#include <string>
#include <vector>

// What this service offers: its sending services, the social networks it posts to, its
// special numbers, the national mobile prefixes and its own sender number. Fixed, as a real
// service's configuration would be for a test run.
struct CatalogueService {
    int id = 0;
    std::string name;
    std::string description;
    int maxLength = 0;
    int cost = 0;  // hundredths per message; 0 for the operator sites
    bool signature = false;
};

struct CatalogueNetwork {
    int id = 0;
    int position = 0;
    std::string name;
    std::string description;
    int maxLength = 0;
    int credentials = 0;  // 1: the network needs the user's login
};

struct CatalogueSpecialNumber {
    std::string number;
    std::string label;
    int service = 0;
};

namespace ServiceCatalogue {
const std::vector<CatalogueService>& services();
// The service of that id, also the special-number (200) and tracking (201) ids the client
// writes into a message; nullptr for any other.
const CatalogueService* service(int id);
const std::vector<CatalogueNetwork>& networks();
const CatalogueNetwork* network(int id);
const std::vector<CatalogueSpecialNumber>& specialNumbers();
const std::vector<std::string>& mobilePrefixes();
// The number the service's own messages come from, without "+".
std::string senderNumber();
// The service's free and classic numbers for announcements by ringing.
std::string freeNumber();
std::string classicNumber();
// Sent through the main endpoint (own tiers, special numbers, tracking) rather than an
// operator's site.
bool isOwnTier(int id);
}  // namespace ServiceCatalogue
