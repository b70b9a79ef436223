#pragma once

#include <QList>
#include <QString>

#include "model/MirvoContact.h"
#include "platform/AddressBook.h"

// The type-ahead rules of the recipients field: which typed texts search the address book, and
// the rows a search gives (one contact per phone number).
class TypeAheadSearch {
public:
    // A text searches by name unless it is empty or begins with an ASCII digit or "+", which
    // is taken for a number being typed.
    static bool searchesByName(const QString& text);
    // "First Last" (the blank only with both), then " (Organisation)" when there is one.
    static QString displayName(const AddressBook::Person& person);
    // Every phone number of every person matching the text, in the book's order, blanks
    // removed, named with displayName(). People without numbers give no row.
    static QList<MirvoContactPtr> contactsMatching(const AddressBook& book, const QString& text);
};
