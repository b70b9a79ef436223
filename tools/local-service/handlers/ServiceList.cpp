#include "FormBody.h"
#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceCatalogue.h"
#include "handlers/Handlers.h"

namespace {
// The Host header as the client's host check takes it: letters, digits, "-", "." and an
// optional ":port". Anything else is left out of the reply.
bool plainHost(const std::string& host) {
    return !host.empty() && host.find_first_not_of(
                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS"
                                "TUVWXYZ0123456789-.:") == std::string::npos;
}
}  // namespace

namespace Handlers {
// Action o: e, d, f "0". The whole configuration of the client: services (s_<letter><index>),
// social networks (t_...), the sender number (am_), both endpoint hosts (this service, as the
// client reached it), the invitation switch (h), the advertising switch (cb), the invitation
// text (it), the special numbers (ns_...) and the mobile prefixes (p_<index>).
ServiceReply serviceList(const ServiceRequest& request, ServiceDatabase& database) {
    if (!Members::signedIn(request, database)) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    ServiceReply reply{ReplyCodes::Ok, {}, {}};
    const auto& services = ServiceCatalogue::services();
    for (size_t k = 0; k < services.size(); ++k) {
        const CatalogueService& service = services[k];
        const std::string index = std::to_string(k);
        reply.add("s_s" + index, std::to_string(service.id));
        reply.add("s_g" + index, ServiceReply::wireValue(service.name));
        reply.add("s_t" + index, ServiceReply::wireValue(service.description));
        reply.add("s_m" + index, std::to_string(service.maxLength));
        reply.add("s_c" + index, std::to_string(service.cost));
        reply.add("s_q" + index, service.signature ? "1" : "0");
    }
    const auto& networks = ServiceCatalogue::networks();
    for (size_t k = 0; k < networks.size(); ++k) {
        const CatalogueNetwork& network = networks[k];
        const std::string index = std::to_string(k);
        reply.add("t_s" + index, std::to_string(network.id));
        reply.add("t_o" + index, std::to_string(network.position));
        reply.add("t_t" + index, ServiceReply::wireValue(network.description));
        reply.add("t_g" + index, ServiceReply::wireValue(network.name));
        reply.add("t_m" + index, std::to_string(network.maxLength));
        reply.add("t_c" + index, std::to_string(network.credentials));
    }
    reply.add("am_", ServiceCatalogue::senderNumber());
    if (plainHost(request.host)) {
        reply.add("dr", request.host);
        reply.add("dm", request.host);
    }
    reply.add("h", "1");
    reply.add("cb", "0");
    reply.add("it", FormBody::percentEncode("Send me messages for free with Mirvo!"));
    const auto& numbers = ServiceCatalogue::specialNumbers();
    for (size_t k = 0; k < numbers.size(); ++k) {
        const std::string index = std::to_string(k);
        reply.add("ns_n" + index, numbers[k].number);
        reply.add("ns_l" + index, ServiceReply::wireValue(numbers[k].label));
        reply.add("ns_t" + index, std::to_string(numbers[k].service));
    }
    const auto& prefixes = ServiceCatalogue::mobilePrefixes();
    for (size_t k = 0; k < prefixes.size(); ++k) {
        reply.add("p_" + std::to_string(k), prefixes[k]);
    }
    return reply;
}
}  // namespace Handlers
