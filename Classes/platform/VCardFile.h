#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/AddressBook.h"

// A vCard file (2.1, 3.0 or 4.0) kept as its lines, so that a save changes only what was
// changed: cards and properties that were not touched are written back byte for byte.
class VCardFile {
public:
    struct Card {
        AddressBook::Person person;
        QString version;        // "2.1", "3.0", "4.0"
        QString formattedName;  // FN, the name when N gives none
        int firstLine = -1;     // physical lines [firstLine, endLine] of BEGIN ... END; -1 for
        int endLine = -1;       // a card added since the parse
        QList<int> telLines;    // first physical line of each TEL property
        QList<int> telLineCounts;
        // Where TEL lines go in a card that has none: before its END, or before its last
        // value when that ends in a quoted-printable soft line break, which would run on
        // over anything written after it.
        int newPhonesLine = -1;
        bool phonesChanged = false;
    };

    // Parses the bytes; cards get record ids 1, 2, ... in file order. Problems are logged with
    // the line that failed. A line that cannot be read costs only what it held: its card is
    // listed with the rest, and the line is written back as it was.
    void parse(const QByteArray& bytes);
    // Whether the file could be split into cards (every card begins and ends, nothing but
    // cards); a file that could not be is never written over.
    bool splitIntoCards() const { return m_split; }

    QList<Card>& cards() { return m_cards; }
    const QList<Card>& cards() const { return m_cards; }

    // A new card at the end, in vCard 3.0.
    Card& append(const QString& firstName, const QList<AddressBook::Phone>& phones);
    // The whole file, with changed phone lines and new cards written in.
    QByteArray serialize() const;

private:
    struct Property {
        int firstLine = 0;
        int lineCount = 0;
        QString name;                // upper case, without a group
        QStringList params;          // as written, "TYPE=CELL" or "CELL"
        QString value;               // decoded, not yet unescaped
        bool openSoftBreak = false;  // quoted-printable, its last line ends in "="
    };
    bool readProperty(int& line, Property& property);
    void addToCard(Card& card, const Property& property);
    QByteArray telLine(const Card& card, const AddressBook::Phone& phone) const;
    QByteArray cardText(const Card& card) const;
    void finishCard(Card& card, int endLine);
    // A line that could not be read, or read only in part.
    void note(int line, const QString& why);
    // A line where the file cannot be split into cards.
    void failSplit(int line, const QString& why);

    QList<QByteArray> m_lines;  // physical lines, each with its line ending
    QList<Card> m_cards;
    QByteArray m_eol = "\r\n";
    bool m_split = true;
};
