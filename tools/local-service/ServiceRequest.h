#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FormBody.h"

// One request to /b.php as a handler sees it: its action and its fields in order, the
// scrambled ones already unscrambled.
struct ServiceRequest {
    std::string action;
    std::vector<FormField> fields;
    // The Host header the client used: where it reaches this service.
    std::string host;

    // The value of the first field with that name, or nothing.
    const std::string* value(std::string_view name) const { return FormBody::find(fields, name); }
};
