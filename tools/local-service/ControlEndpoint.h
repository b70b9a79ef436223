#pragma once

#include <string>
#include <vector>

#include "FormBody.h"

class ReplyScript;
class ServiceDatabase;

// POST /control, for tests and scripts/run on this machine. The body is form-encoded with an
// "op":
//   op=add-user   name, password, and optional number, credit, free_sms, activated (0: the
//                 number is still to be confirmed; logins are refused with 63 until then)
//   op=script     action, and optional code, fields (reply text after the code), delay
//                 (milliseconds before the reply), cut (1: close the connection half-way
//                 through the reply). Each script is used by the next request of the action.
//   op=captcha    the next send (g) is held back behind a captcha (reply 25)
//   op=captcha-answer  session: answers with the text the session's picture shows
//   op=activation-code  name: answers with the code waiting for that user (the SMS a phone
//                 would get)
//   op=deliver    from (a user name), to (another user's number), text, optional picture:
//                 the message waits in the receiver's inbox as if it had been sent
//   op=social-fail  network (an id), code: the next social post gets that code for it
//   op=social-posts  answers one line per recorded post: user, network, picture (0 or 1),
//                 then the text, separated by tabs
namespace ControlEndpoint {
struct Outcome {
    bool ok = false;
    std::string message;  // what happened, for the reply and the log; never a password
};

Outcome handle(const std::vector<FormField>& fields, ServiceDatabase& database,
               ReplyScript& script);
}  // namespace ControlEndpoint
