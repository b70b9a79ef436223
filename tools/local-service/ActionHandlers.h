#pragma once

#include <string_view>

#include "ServiceReply.h"
#include "ServiceRequest.h"

class ServiceDatabase;

// One handler per action of the protocol, each in its own file under handlers/. A handler
// gets the request with its scrambled fields already unscrambled and runs with the service's
// state to itself.
using ActionHandler = ServiceReply (*)(const ServiceRequest& request, ServiceDatabase& database);

namespace ActionHandlers {
// The handler of an action letter; nothing for an action the service does not answer yet.
ActionHandler find(std::string_view action);
}  // namespace ActionHandlers
