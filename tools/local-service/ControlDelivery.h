#pragma once

#include <vector>

#include "ControlEndpoint.h"

// op=deliver of the control endpoint: a message from one user of the service put straight into
// another's inbox, as if it had been sent.
namespace ControlDelivery {
// from: the sender's user name; to: the receiver's number; text; optional picture (Base64).
ControlEndpoint::Outcome deliver(const std::vector<FormField>& fields, ServiceDatabase& database);
}  // namespace ControlDelivery
