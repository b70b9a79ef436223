/*
 * Sorts the people in setPeople and derives the visible rows and section letters from that order
 * in setSearchText. m_people and m_letters run in parallel, one letter per person. setPeople ends
 * by applying the remembered search text again, so new people come up under the same filter. Rows
 * hold positions in m_people and are therefore rebuilt whenever it changes.
 */
#include "screens/contacts/PeopleIndex.h"

#include "platform/NameCollator.h"

#include <algorithm>
#include <numeric>

QString PeopleIndex::shownName(const AddressBook::Person& person) {
    const QString full = AddressBook::fullName(person);
    if (!full.isEmpty()) {
        return full;
    }
    if (!person.organization.isEmpty()) {
        return person.organization;
    }
    return person.phones.isEmpty() ? QString("") : person.phones.first().value;
}

QString PeopleIndex::sortKey(const AddressBook::Person& person) {
    QString key;
    // Last name first works only with both names present; otherwise the key is the text the list
    // shows.
    if (!person.lastName.isEmpty() && !person.firstName.isEmpty()) {
        key = person.lastName + " " + person.firstName;
    } else {
        key = shownName(person);
    }
    return key.trimmed().toLower();
}

QString PeopleIndex::sectionLetter(const QString& sortKey) {
    return NameCollator::current().sectionLetter(sortKey);
}

void PeopleIndex::setPeople(const QList<AddressBook::Person>& people) {
    // The order and the letters from one collator, so that a letter's people stand together.
    const NameCollator& collator = NameCollator::current();
    QList<QByteArray> keys;
    QList<QString> letters;
    keys.reserve(people.size());
    letters.reserve(people.size());
    for (const AddressBook::Person& person : people) {
        const QString text = sortKey(person);
        keys.append(collator.sortKey(text));
        letters.append(collator.sectionLetter(text));
    }
    // Positions are sorted instead of the people, so one index keeps fitting people, keys and
    // letters. The stable sort leaves people with equal keys in the order they came in.
    QList<int> order(people.size());
    std::iota(order.begin(), order.end(), 0);
    // "#" names (digits, other scripts) go after Z, as the handset lists them.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool hashA = letters[a] == "#";
        const bool hashB = letters[b] == "#";
        if (hashA != hashB) {
            // For a under "#" and b under "M" this is false, which puts b first whatever the keys
            // say.
            return !hashA;
        }
        return keys[a] < keys[b];
    });
    m_people.clear();
    m_letters.clear();
    m_people.reserve(people.size());
    m_letters.reserve(people.size());
    for (int i : order) {
        m_people.append(people[i]);
        m_letters.append(letters[i]);
    }
    setSearchText(m_search);
}

void PeopleIndex::setSearchText(const QString& text) {
    m_search = text;
    m_rows.clear();
    m_sections.clear();
    const QStringList words = AddressBook::searchWords(text);
    for (int i = 0; i < m_people.size(); ++i) {
        if (!words.isEmpty() && !AddressBook::matchesName(m_people[i], words)) {
            continue;
        }
        const QString& letter = m_letters[i];
        // Looking at the last section is enough while equal letters stand together in m_people; a
        // letter that came back later would be listed twice.
        if (m_sections.isEmpty() || m_sections.last() != letter) {
            m_sections.append(letter);
        }
        m_rows.append(Row{i, letter});
    }
}

int PeopleIndex::firstRowOfSection(const QString& letter) const {
    const auto after = [](const QString& a, const QString& b) {
        // "#" sorts after the letters.
        if (a == "#" || b == "#") {
            return a == "#" && b != "#";
        }
        return a > b;
    };
    for (int i = 0; i < m_rows.size(); ++i) {
        // With rows under A and D, "B" gives the first D row, and "#" gives -1 because neither
        // section reaches it.
        if (m_rows[i].section == letter || after(m_rows[i].section, letter)) {
            return i;
        }
    }
    return -1;
}
