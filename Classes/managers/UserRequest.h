#pragma once

#include <memory>

class Request;

// A request signed by the one user: the action, then e (the user name) and d (the password
// through the scrambler), as nearly every request of the service opens.
namespace UserRequest {
std::shared_ptr<Request> create(const char* action);
}  // namespace UserRequest
