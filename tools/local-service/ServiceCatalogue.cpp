/*
 * Holds the service's offer as constant tables built on first use and never changed afterwards.
 * Because of that, the references and pointers handed out stay valid while the program runs, and
 * callers do not free them. Sending looks a service up by id here and takes its cost from the
 * entry.
 */
#include "ServiceCatalogue.h"

namespace ServiceCatalogue {
const std::vector<CatalogueService>& services() {
    static const std::vector<CatalogueService> list = {
        {3, "Classic SMS", "Delivered with the sender's number", 160, 10, true},
        {4, "Standard SMS", "To users and phones, pictures included", 160, 5, false},
        {5, "Long SMS", "Long messages in two parts", 306, 15, true},
        {12, "Operator site", "Through your operator's web site", 160, 0, false},
        {14, "Operator site with sender", "Your own sender number", 640, 0, true},
    };
    return list;
}

// The special-number and tracking entries are kept out of services(), so a listing does not show
// them although a lookup by id finds them.
const CatalogueService* service(int id) {
    static const CatalogueService special{200, "Special number", "", 160, 0, false};
    static const CatalogueService tracking{201, "Tracking", "", 140, 0, false};
    if (id == special.id) {
        return &special;
    }
    if (id == tracking.id) {
        return &tracking;
    }
    for (const CatalogueService& entry : services()) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const std::vector<CatalogueNetwork>& networks() {
    // The last value marks whether a login is needed: 1 for the first network, 0 for the second.
    static const std::vector<CatalogueNetwork> list = {
        {100, 1, "Twitter", "Post to your timeline", 140, 1},
        {101, 2, "Blog", "Post to the service's blog", 500, 0},
    };
    return list;
}

// Gives nullptr for an unknown id, so callers must check before use.
const CatalogueNetwork* network(int id) {
    for (const CatalogueNetwork& entry : networks()) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const std::vector<CatalogueSpecialNumber>& specialNumbers() {
    // The third value is a service id that service() resolves outside the list: 200 is the
    // special-number entry and 201 the tracking one.
    static const std::vector<CatalogueSpecialNumber> list = {
        {"4242", "Weather", 200},
        {"2288", "Twitter", 201},
    };
    return list;
}

const std::vector<std::string>& mobilePrefixes() {
    // Three-digit prefixes, without a country code.
    static const std::vector<std::string> list = {
        "320", "324", "327", "328", "329", "330", "331", "333", "334", "335", "336", "337",
        "338", "339", "340", "342", "345", "346", "347", "348", "349", "350", "351", "366",
        "368", "370", "373", "377", "380", "388", "389", "390", "391", "392", "393"};
    return list;
}

std::string senderNumber() {
    return "393409999999";
}

std::string freeNumber() {
    return "390200000001";
}

std::string classicNumber() {
    return "390200000002";
}

// Judges by number alone and does not check that the id exists: 3, 4 and 5 are own tiers, 12 and
// 14 are not, and an unlisted 7 would count as one. A new operator site therefore needs an id of
// 10 or more, other than 200 and 201.
bool isOwnTier(int id) {
    return id < 10 || id == 200 || id == 201;
}
}  // namespace ServiceCatalogue
