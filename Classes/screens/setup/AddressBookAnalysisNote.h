#pragma once

#include <QString>

// The note that ends an address-book analysis, worded for none, one or several contacts who use
// the service.
class AddressBookAnalysisNote {
public:
    // names: the members' names, each after a line break, as the analysis reports them.
    static QString text(int members, const QString& names);
};
