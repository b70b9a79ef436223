#include "platform/VCardFile.h"

#include <QHash>
#include <QStringDecoder>

#include <set>

#include "platform/Log.h"

namespace {
QByteArray withoutEol(const QByteArray& line) {
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
    }
    return text;
}

QByteArray decodeQuotedPrintable(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '=' && i + 2 < text.size()) {
            bool ok = false;
            const int value = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(value));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// Splits at separators that no backslash escapes.
QStringList splitUnescaped(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            current.append(text.at(i)).append(text.at(i + 1));
            ++i;
        } else if (text.at(i) == separator) {
            parts.append(current);
            current.clear();
        } else {
            current.append(text.at(i));
        }
    }
    parts.append(current);
    return parts;
}

QString labelForTypes(const QStringList& types) {
    static const QList<QPair<QString, QString>> known = {
        {"CELL", "mobile"}, {"IPHONE", "iPhone"}, {"MAIN", "main"},  {"HOME", "home"},
        {"WORK", "work"},   {"FAX", "fax"},       {"PAGER", "pager"}};
    for (const auto& [type, label] : known) {
        if (types.contains(type)) {
            return label;
        }
    }
    return "other";
}

QString typeForLabel(const QString& label) {
    static const QList<QPair<QString, QString>> known = {
        {"mobile", "CELL"}, {"iPhone", "IPHONE"}, {"main", "MAIN"},  {"home", "HOME"},
        {"work", "WORK"},   {"fax", "FAX"},       {"pager", "PAGER"}};
    for (const auto& [name, type] : known) {
        if (label.compare(name, Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    return "VOICE";
}
}  // namespace

QString VCardFile::unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            out.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

QString VCardFile::escape(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',') {
            out.append(u'\\').append(c);
        } else if (c == u'\n') {
            out.append("\\n");
        } else if (c != u'\r') {
            out.append(c);
        }
    }
    return out;
}

void VCardFile::fail(int line, const QString& why) {
    m_complete = false;
    Log::line(
        QString("Address book line %1 cannot be read: %2").arg(QString::number(line + 1), why));
}

bool VCardFile::readProperty(int& line, Property& property) {
    property = Property();
    property.firstLine = line;
    QByteArray text = withoutEol(m_lines.at(line));
    const bool quotedPrintable =
        text.left(text.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
    ++line;
    while (line < m_lines.size()) {
        const QByteArray& next = m_lines.at(line);
        if (quotedPrintable && text.endsWith('=')) {
            text.chop(1);
            text.append(withoutEol(next));
        } else if (next.startsWith(' ') || next.startsWith('\t')) {
            text.append(withoutEol(next).mid(1));
        } else {
            break;
        }
        ++line;
    }
    property.lineCount = line - property.firstLine;

    const qsizetype colon = text.indexOf(':');
    if (colon <= 0) {
        fail(property.firstLine, "no property name and value");
        return false;
    }
    const QList<QByteArray> head = text.left(colon).split(';');
    QByteArray name = head.first().trimmed().toUpper();
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) {
        name = name.mid(dot + 1);
    }
    property.name = QString::fromLatin1(name);
    QString charset = "UTF-8";
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QString param = QString::fromUtf8(head.at(i)).trimmed();
        property.params.append(param);
        if (param.startsWith("CHARSET=", Qt::CaseInsensitive)) {
            charset = param.mid(8).toUpper();
        }
    }
    QByteArray value = text.mid(colon + 1);
    if (quotedPrintable) {
        value = decodeQuotedPrintable(value);
    }
    if (charset == "ISO-8859-1" || charset == "LATIN1") {
        property.value = QString::fromLatin1(value);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    property.value = decoder(value);
    if (decoder.hasError()) {
        fail(property.firstLine, "not UTF-8");
        property.value = QString::fromLatin1(value);
    }
    return true;
}

void VCardFile::addToCard(Card& card, const Property& property) {
    if (property.name == "VERSION") {
        card.version = property.value.trimmed();
    } else if (property.name == "N") {
        const QStringList parts = splitUnescaped(property.value, u';');
        const QString last = unescape(parts.value(0)).trimmed();
        const QString first = unescape(parts.value(1)).trimmed();
        card.person.lastName = last.isEmpty() ? QString() : last;
        card.person.firstName = first.isEmpty() ? QString() : first;
    } else if (property.name == "ORG") {
        // The organisation's name is the first component; units follow it.
        const QString name = unescape(splitUnescaped(property.value, u';').value(0)).trimmed();
        card.person.organization = name.isEmpty() ? QString() : name;
    } else if (property.name == "FN") {
        card.formattedName = unescape(property.value).trimmed();
    } else if (property.name == "TEL") {
        QStringList types;
        for (const QString& param : property.params) {
            const QString upper = param.toUpper();
            const QString list = upper.startsWith("TYPE=") ? upper.mid(5) : upper;
            for (const QString& type : list.split(',')) {
                types.append(type.trimmed().remove('"'));
            }
        }
        QString value = unescape(property.value).trimmed();
        if (value.startsWith("tel:", Qt::CaseInsensitive)) {
            value = value.mid(4);
        }
        card.person.phones.append({labelForTypes(types), value});
        card.telLines.append(property.firstLine);
        card.telLineCounts.append(property.lineCount);
    }
}

void VCardFile::parse(const QByteArray& bytes) {
    m_lines.clear();
    m_cards.clear();
    m_complete = true;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        m_lines.append(bytes.mid(start, end - start));
        start = end;
    }
    if (!m_lines.isEmpty()) {
        m_eol = m_lines.first().endsWith("\r\n") ? "\r\n" : "\n";
    }

    Card* card = nullptr;
    int line = 0;
    Property property;
    while (line < m_lines.size()) {
        if (withoutEol(m_lines.at(line)).trimmed().isEmpty()) {
            ++line;
            continue;
        }
        if (!readProperty(line, property)) {
            continue;
        }
        const QString value = property.value.trimmed().toUpper();
        if (property.name == "BEGIN" && value == "VCARD") {
            if (card) {
                fail(property.firstLine, "a card begins inside another");
                m_cards.removeLast();
            }
            m_cards.append(Card());
            card = &m_cards.last();
            card->firstLine = property.firstLine;
            card->person.recordId = int(m_cards.size());
        } else if (property.name == "END" && value == "VCARD" && card) {
            card->endLine = property.firstLine + property.lineCount - 1;
            AddressBook::Person& person = card->person;
            if (person.firstName.isNull() && person.lastName.isNull() &&
                !card->formattedName.isEmpty()) {
                person.firstName = card->formattedName;
            }
            card = nullptr;
        } else if (card) {
            addToCard(*card, property);
        } else {
            fail(property.firstLine, "outside a card");
        }
    }
    if (card) {
        fail(card->firstLine, "a card without its end");
        m_cards.removeLast();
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
    const QString type = typeForLabel(phone.label);
    const QString params = card.version == "2.1" ? type : "TYPE=" + type;
    return ("TEL;" + params + ":" + escape(phone.value)).toUtf8() + m_eol;
}

QByteArray VCardFile::cardText(const Card& card) const {
    const QString first = escape(card.person.firstName);
    const QString last = escape(card.person.lastName);
    QByteArray text = "BEGIN:VCARD" + m_eol + "VERSION:3.0" + m_eol;
    text += ("N:" + last + ";" + first + ";;;").toUtf8() + m_eol;
    text += ("FN:" + escape(AddressBook::fullName(card.person))).toUtf8() + m_eol;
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
        insertions.insert(card.telLines.isEmpty() ? card.endLine : card.telLines.first(), lines);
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
            if (!out.isEmpty() && !out.endsWith('\n')) {
                out += m_eol;
            }
            out += cardText(card);
        }
    }
    return out;
}
