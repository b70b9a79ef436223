/*
 * Builds the common start of a signed request and marks it withheld when the user's password is
 * unknown.
 */
#include "managers/UserRequest.h"

#include "model/User.h"
#include "service/Field.h"
#include "service/Request.h"

namespace UserRequest {
std::shared_ptr<Request> create(const char* action) {
    auto request = std::make_shared<Request>();
    request->setAction(QString::fromLatin1(action));
    User* user = User::getInstance();
    request->addField(Field("e", user->username()));
    request->addField(Request::scrambledField("d", user->password()));
    // The request is still returned, so callers add their fields and send without a check of their
    // own.
    if (user->passwordUnknown()) {
        request->withhold(User::kPasswordUnknownReason);
    }
    return request;
}
}  // namespace UserRequest
