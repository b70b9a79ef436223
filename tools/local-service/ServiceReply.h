#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A reply of the service: the code r and further fields, as "r=CODE&name=value...".
struct ServiceReply {
    int code = 0;
    // Each entry is written as it stands: values go through wireValue where they need it.
    std::vector<std::pair<std::string, std::string>> fields;
    // Reply text appended as it stands (a scripted reply's fields).
    std::string extra;

    ServiceReply& add(std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    std::string text() const;

    // A value as the client's reply parser reads it back: blanks as "+", and the characters
    // that would end a part or be read as a blank escaped.
    static std::string wireValue(std::string_view value);
};
