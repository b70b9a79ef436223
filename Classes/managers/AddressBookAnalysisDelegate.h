#pragma once

#include <QString>

// What the address-book analysis tells the screen that started it.
class AddressBookAnalysisDelegate {
public:
    virtual ~AddressBookAnalysisDelegate() = default;
    // members: how many of the numbers sent belong to users of the service; names: each
    // member's name after a line break.
    virtual void addressBookAnalized(int members, const QString& names) {}
    // The reply's code, or 0 when the connection failed.
    virtual void abAnalysisError(int code) {}
};
