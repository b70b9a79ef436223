#pragma once

#include "ServiceReply.h"
#include "ServiceRequest.h"

class ServiceDatabase;

// The handlers of the actions, one file each; ActionHandlers.cpp maps the letters to them.
namespace Handlers {
ServiceReply connectionTest(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply login(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply registration(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply activationCodeRequest(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply activation(const ServiceRequest& request, ServiceDatabase& database);
}  // namespace Handlers
