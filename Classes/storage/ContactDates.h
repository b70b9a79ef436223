#pragma once

#include <QStringList>

// The contacts' copy of their messages' dates, which one index needs to serve a conversation
// in date order. A file written by the build before has no such column: it gets the column,
// its index and the triggers that keep it, with the dates filled in, in one transaction, since
// every message write fails without them. A file of an earlier version gets them from the
// migration instead, which copies it into the shipped schema.
class ContactDates {
public:
    // Adds what is missing, on a file that needs no migration and whose contacts lack the
    // column; anything else is left alone. False when it was due and could not be done.
    static bool addWhereMissing();
    // True when the file's contacts table lacks the column.
    static bool missing();

    // For tests: the query plan of the fill on the file at hand, as it would run (with what it
    // prepares first), one detail line per step; nothing is written.
    static QStringList fillPlan();
};
