/*
 * Splits a vCard file into physical lines, reads properties from them into cards, and writes the
 * file back with few changes. parse() drives the reading: readProperty() joins the lines of one
 * property, addToCard() stores its meaning and finishCard() closes the card. Cards refer to their
 * lines by index in m_lines, so serialize() can copy untouched lines byte for byte, swap the TEL
 * lines of changed cards and add new cards at the end. A break in the card structure goes through
 * failSplit(), which marks the whole file, while a bad property only gets a log line.
 */
#include "platform/VCardFile.h"

#include <QHash>

#include <set>
#include <utility>

#include "platform/Log.h"
#include "platform/VCardCharset.h"
#include "platform/VCardText.h"

void VCardFile::note(int line, const QString& why) {
    Log::line(
        QString("Address book line %1 cannot be read: %2").arg(QString::number(line + 1), why));
}

void VCardFile::failSplit(int line, const QString& why) {
    m_split = false;
    note(line, why);
}

namespace {
struct Encoding {
    bool quotedPrintable = false;
    bool base64 = false;
};

// The encoding that the first physical line of a property names, which decides how its value
// runs over the next lines.
Encoding encodingOf(const QByteArray& firstLine) {
    const QList<QByteArray> head =
        VCardText::splitHead(firstLine.left(VCardText::valueColon(firstLine)).toUpper());
    Encoding encoding;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray param = head.at(i).trimmed();
        encoding.quotedPrintable = encoding.quotedPrintable || param.contains("QUOTED-PRINTABLE");
        encoding.base64 = encoding.base64 || param == "BASE64" || param == "ENCODING=BASE64" ||
                          param == "ENCODING=B";
    }
    return encoding;
}
}  // namespace

// Reads the property that starts at line and leaves line on the first one after it, also when it
// returns false, so the caller moves on in either case.
bool VCardFile::readProperty(int& line, Property& property) {
    property = Property();
    property.firstLine = line;
    QByteArray text = VCardText::withoutEol(m_lines.at(line));
    if (line == 0 && text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);  // a byte-order mark, as some exports write; kept in the file
    }
    const Encoding encoding = encodingOf(text);
    ++line;
    while (line < m_lines.size()) {
        const QByteArray next = VCardText::withoutEol(m_lines.at(line));
        // A soft line break: a value "ab=" with "cd" on the next line gives "abcd". A card
        // boundary is not joined, or a value cut off at the card's end would swallow that end.
        if (encoding.quotedPrintable && text.endsWith('=') && !VCardText::isCardBoundary(next)) {
            text.chop(1);
            text.append(next);
        } else if (next.startsWith(' ') || next.startsWith('\t')) {
            // Only the one folding character goes; further blanks belong to the value.
            text.append(next.mid(1));
        } else if (encoding.base64 && !next.trimmed().isEmpty() && !next.contains(':')) {
            // Phones writing vCard 2.1 put Base64 lines unindented, up to a blank line; no
            // Base64 line holds a colon, which every property line does.
            text.append(next.trimmed());
        } else {
            break;
        }
        ++line;
    }
    property.lineCount = line - property.firstLine;

    const qsizetype colon = VCardText::valueColon(text);
    if (colon <= 0) {
        note(property.firstLine, "no property name and value");
        return false;
    }
    const QList<QByteArray> head = VCardText::splitHead(text.left(colon));
    QByteArray name = head.first().trimmed().toUpper();
    // Drops a group prefix: "item1.TEL" is read as "TEL".
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) {
        name = name.mid(dot + 1);
    }
    property.name = QString::fromLatin1(name);
    QString charset;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QString param = QString::fromUtf8(head.at(i)).trimmed();
        property.params.append(param);
        if (param.startsWith("CHARSET=", Qt::CaseInsensitive)) {
            charset = param.mid(8).remove(u'"');
        }
    }
    QByteArray value = text.mid(colon + 1);
    if (encoding.quotedPrintable) {
        if (value.endsWith('=')) {
            value.chop(1);  // a soft line break with no line after it (the card's end follows)
            property.openSoftBreak = true;
        }
        // The bytes are restored first and the charset applied after, since one character can take
        // several codes: "=C3=A9" becomes the bytes C3 A9, which UTF-8 reads as "é".
        value = VCardText::decodeQuotedPrintable(value);
    }
    QString problem;
    property.value = VCardCharset::decode(value, charset, problem);
    if (!problem.isEmpty()) {
        note(property.firstLine, problem);
    }
    return true;
}

// TEL adds up, while a repeated VERSION, N, ORG or FN replaces the one before. Other properties
// are passed over here, but their lines remain in m_lines and so in the saved file.
void VCardFile::addToCard(Card& card, const Property& property) {
    if (property.name == "VERSION") {
        card.version = property.value.trimmed();
    } else if (property.name == "N") {
        const QStringList parts = VCardText::splitUnescaped(property.value, u';');
        const QString last = VCardText::unescape(parts.value(0)).trimmed();
        const QString first = VCardText::unescape(parts.value(1)).trimmed();
        // Empty becomes null, which is what finishCard() looks for before it uses the formatted
        // name.
        card.person.lastName = last.isEmpty() ? QString() : last;
        card.person.firstName = first.isEmpty() ? QString() : first;
    } else if (property.name == "ORG") {
        // The organisation's name is the first component; units follow it.
        const QString name =
            VCardText::unescape(VCardText::splitUnescaped(property.value, u';').value(0)).trimmed();
        card.person.organization = name.isEmpty() ? QString() : name;
    } else if (property.name == "FN") {
        card.formattedName = VCardText::unescape(property.value).trimmed();
    } else if (property.name == "TEL") {
        QStringList types;
        for (const QString& param : property.params) {
            const QString upper = param.toUpper();
            // Takes both "TYPE=HOME,VOICE" and the bare "HOME" and "VOICE" of vCard 2.1, giving
            // the same two types.
            const QString list = upper.startsWith("TYPE=") ? upper.mid(5) : upper;
            for (const QString& type : list.split(',')) {
                types.append(type.trimmed().remove('"'));
            }
        }
        const QString value = VCardText::telNumber(VCardText::unescape(property.value).trimmed());
        card.person.phones.append({VCardText::labelForTypes(types), value});
        // A folded number covers several lines, all of which serialize() must leave out when the
        // phones change.
        card.telLines.append(property.firstLine);
        card.telLineCounts.append(property.lineCount);
    }
}

void VCardFile::finishCard(Card& card, int endLine) {
    card.endLine = endLine;
    AddressBook::Person& person = card.person;
    // FN serves as the first name only when N gave neither part.
    if (person.firstName.isNull() && person.lastName.isNull() && !card.formattedName.isEmpty()) {
        person.firstName = card.formattedName;
    }
}

void VCardFile::parse(const QByteArray& bytes) {
    m_lines.clear();
    m_cards.clear();
    m_split = true;
    // A line ends at CR LF, LF or a lone CR, as older phones and mail programs write them.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r') {
            ++end;
        }
        if (end < bytes.size()) {
            end += bytes.at(end) == '\r' && end + 1 < bytes.size() && bytes.at(end + 1) == '\n' ? 2
                                                                                                : 1;
        }
        m_lines.append(bytes.mid(start, end - start));
        start = end;
    }
    if (!m_lines.isEmpty()) {
        const QByteArray& first = m_lines.first();
        m_eol = first.endsWith("\r\n") ? "\r\n" : (first.endsWith('\r') ? "\r" : "\n");
    }

    Card* card = nullptr;
    // An AGENT of vCard 2.1 holds a whole card on the lines after it: its depth, and whether
    // the last property was an AGENT whose card is still to begin.
    int embedded = 0;
    bool agentWaiting = false;
    bool anyText = false;
    int line = 0;
    Property property;
    // The first line of the current card's last property when that ends in an open soft line
    // break, else -1.
    int openTail = -1;
    while (line < m_lines.size()) {
        if (VCardText::withoutEol(m_lines.at(line)).trimmed().isEmpty()) {
            ++line;
            continue;
        }
        anyText = true;
        if (!readProperty(line, property)) {
            continue;
        }
        const QString value = property.value.trimmed().toUpper();
        const bool begins = property.name == "BEGIN" && value == "VCARD";
        const bool ends = property.name == "END" && value == "VCARD";
        // Cleared by each property read, so that only a BEGIN right after an empty AGENT opens an
        // embedded card.
        const bool agentCardNext = std::exchange(agentWaiting, false);
        // The END of the card itself is left out, because openTail must still tell of the property
        // before it.
        if (!ends || embedded > 0) {
            openTail = property.openSoftBreak ? property.firstLine : -1;
        }
        if (embedded > 0) {
            // What is inside is skipped, or the agent's numbers would join the outer card's.
            // BEGIN, BEGIN, END, END after an AGENT takes the depth through 1, 2, 1, 0, and the
            // outer card goes on.
            embedded += begins ? 1 : (ends ? -1 : 0);
        } else if (begins && card && agentCardNext) {
            embedded = 1;
        } else if (begins) {
            if (card) {
                // The card before lost its end; what it holds is still listed.
                failSplit(property.firstLine, "a card begins before the end of the one before");
                finishCard(*card, property.firstLine);
            }
            m_cards.append(Card());
            // append() may move the cards in memory, so the pointer is taken afresh.
            card = &m_cards.last();
            card->firstLine = property.firstLine;
            // The position counted from 1. New cards are written last, so parsing a saved file
            // gives the same ids.
            card->person.recordId = int(m_cards.size());
        } else if (ends && card) {
            // A new TEL line normally goes before END. After a property that ends in an open "="
            // it would be joined to that value, so it goes before that property instead.
            card->newPhonesLine = openTail >= 0 ? openTail : property.firstLine;
            finishCard(*card, property.firstLine + property.lineCount - 1);
            card = nullptr;
        } else if (ends) {
            failSplit(property.firstLine, "the end of a card that did not begin");
        } else if (!card) {
            note(property.firstLine, "outside a card");
        } else if (property.name == "AGENT") {
            // AGENT with nothing after the colon waits for a BEGIN line; "AGENT:BEGIN:VCARD" has
            // already opened the card.
            agentWaiting = value.isEmpty();
            embedded = value == "BEGIN:VCARD" ? 1 : 0;
        } else {
            addToCard(*card, property);
        }
    }
    if (card) {
        failSplit(card->firstLine, "a card without its end");
        m_cards.removeLast();
    }
    // An empty file, or one of blank lines, counts as an empty book; other text without a card is
    // refused. An earlier failure is not logged twice.
    if (anyText && m_cards.isEmpty() && m_split) {
        failSplit(0, "no card in the file");
    }
}

VCardFile::Card& VCardFile::append(const QString& firstName,
                                   const QList<AddressBook::Phone>& phones) {
    Card card;
    card.version = "3.0";
    card.person.recordId = int(m_cards.size()) + 1;
    card.person.firstName = firstName;
    card.person.phones = phones;
    m_cards.append(card);
    return m_cards.last();
}

QByteArray VCardFile::telLine(const Card& card, const AddressBook::Phone& phone) const {
    const QString type = VCardText::typeForLabel(phone.label);
    // vCard 2.1 writes the type bare, other versions after "TYPE="; the card's own version
    // decides.
    const QString params = card.version == "2.1" ? type : "TYPE=" + type;
    return ("TEL;" + params + ":" + VCardText::escape(phone.value)).toUtf8() + m_eol;
}

QByteArray VCardFile::cardText(const Card& card) const {
    const QString first = VCardText::escape(card.person.firstName);
    const QString last = VCardText::escape(card.person.lastName);
    QByteArray text = "BEGIN:VCARD" + m_eol + "VERSION:3.0" + m_eol;
    // N has five parts, so three empty ones follow the first name.
    text += ("N:" + last + ";" + first + ";;;").toUtf8() + m_eol;
    text += ("FN:" + VCardText::escape(AddressBook::fullName(card.person))).toUtf8() + m_eol;
    for (const AddressBook::Phone& phone : card.person.phones) {
        text += telLine(card, phone);
    }
    return text + "END:VCARD" + m_eol;
}

QByteArray VCardFile::serialize() const {
    std::set<int> skipped;
    QHash<int, QByteArray> insertions;
    for (const Card& card : m_cards) {
        if (card.firstLine < 0 || !card.phonesChanged) {
            continue;
        }
        for (qsizetype i = 0; i < card.telLines.size(); ++i) {
            for (int k = 0; k < card.telLineCounts.at(i); ++k) {
                skipped.insert(card.telLines.at(i) + k);
            }
        }
        QByteArray lines;
        for (const AddressBook::Phone& phone : card.person.phones) {
            lines += telLine(card, phone);
        }
        insertions.insert(card.telLines.isEmpty() ? card.newPhonesLine : card.telLines.first(),
                          lines);
    }
    QByteArray out;
    for (int i = 0; i < m_lines.size(); ++i) {
        out += insertions.value(i);
        if (!skipped.count(i)) {
            out += m_lines.at(i);
        }
    }
    for (const Card& card : m_cards) {
        if (card.firstLine < 0) {
            // Keeps BEGIN:VCARD off the last line when the file does not end in a line break.
            if (!out.isEmpty() && !out.endsWith('\n')) {
                out += m_eol;
            }
            out += cardText(card);
        }
    }
    return out;
}
