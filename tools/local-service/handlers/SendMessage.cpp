#include "Captchas.h"
#include "Members.h"
#include "ReplyCodes.h"
#include "Sending.h"
#include "ServiceCatalogue.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action g: s (service id), e, d, n (the receiver's number with country code), t (the text),
// u and p (the account's login on an operator's site), q, w, f (signature), b (sender
// number), I (a Base64 picture).
ServiceReply sendMessage(const ServiceRequest& request, ServiceDatabase& database) {
    const auto sender = Members::signedIn(request, database);
    if (!sender) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const std::optional<int> serviceId = Members::decimal(request.value("s"));
    const CatalogueService* service = serviceId ? ServiceCatalogue::service(*serviceId) : nullptr;
    const std::string* text = request.value("t");
    if (!service || !text) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    const std::string* number = request.value("n");
    const std::string receiver = number ? Members::plainNumber(*number) : std::string();
    if (receiver.empty()) {
        return {ReplyCodes::RecipientNotValid, {}, {}};
    }
    if (Members::characters(*text) > static_cast<size_t>(service->maxLength)) {
        return {ReplyCodes::TextTooLong, {}, {}};
    }
    const std::string* picture = request.value("I");
    const HeldSend send{sender->name, service->id, receiver, *text, picture ? *picture : ""};
    if (Captchas::takeArmed(database)) {
        return Captchas::hold(database, send);
    }
    return Sending::deliver(database, send);
}
}  // namespace Handlers
