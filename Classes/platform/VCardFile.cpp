#include "platform/VCardFile.h"

#include <QHash>
#include <QStringDecoder>

#include <set>

#include "platform/Log.h"
#include "platform/VCardText.h"

void VCardFile::fail(int line, const QString& why) {
    m_complete = false;
    Log::line(
        QString("Address book line %1 cannot be read: %2").arg(QString::number(line + 1), why));
}

bool VCardFile::readProperty(int& line, Property& property) {
    property = Property();
    property.firstLine = line;
    QByteArray text = VCardText::withoutEol(m_lines.at(line));
    if (line == 0 && text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);  // a byte-order mark, as some exports write; kept in the file
    }
    const bool quotedPrintable =
        text.left(text.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
    ++line;
    while (line < m_lines.size()) {
        const QByteArray& next = m_lines.at(line);
        if (quotedPrintable && text.endsWith('=')) {
            text.chop(1);
            text.append(VCardText::withoutEol(next));
        } else if (next.startsWith(' ') || next.startsWith('\t')) {
            text.append(VCardText::withoutEol(next).mid(1));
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
        value = VCardText::decodeQuotedPrintable(value);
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
        const QStringList parts = VCardText::splitUnescaped(property.value, u';');
        const QString last = VCardText::unescape(parts.value(0)).trimmed();
        const QString first = VCardText::unescape(parts.value(1)).trimmed();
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
            const QString list = upper.startsWith("TYPE=") ? upper.mid(5) : upper;
            for (const QString& type : list.split(',')) {
                types.append(type.trimmed().remove('"'));
            }
        }
        QString value = VCardText::unescape(property.value).trimmed();
        if (value.startsWith("tel:", Qt::CaseInsensitive)) {
            value = value.mid(4);
        }
        card.person.phones.append({VCardText::labelForTypes(types), value});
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
        if (VCardText::withoutEol(m_lines.at(line)).trimmed().isEmpty()) {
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
    const QString type = VCardText::typeForLabel(phone.label);
    const QString params = card.version == "2.1" ? type : "TYPE=" + type;
    return ("TEL;" + params + ":" + VCardText::escape(phone.value)).toUtf8() + m_eol;
}

QByteArray VCardFile::cardText(const Card& card) const {
    const QString first = VCardText::escape(card.person.firstName);
    const QString last = VCardText::escape(card.person.lastName);
    QByteArray text = "BEGIN:VCARD" + m_eol + "VERSION:3.0" + m_eol;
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
