#pragma once

#include "Captchas.h"
#include "ServiceReply.h"

class ServiceDatabase;

// A message going out: the sender pays the service's cost from the credit, a receiver who is
// a user of the service finds it in the inbox (and is told on the device's push inlet), and
// the reply says what it cost and how many messages the credit still buys.
namespace Sending {
ServiceReply deliver(ServiceDatabase& database, const HeldSend& send);
}  // namespace Sending
