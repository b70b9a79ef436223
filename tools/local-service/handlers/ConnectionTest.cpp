#include "ReplyCodes.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action a: the service is reachable.
ServiceReply connectionTest(const ServiceRequest&, ServiceDatabase&) {
    return {ReplyCodes::ConnectionTestOk, {}, {}};
}
}  // namespace Handlers
