/*
 * Parses the service's "name=value&name=value" replies and gives readers several views of the
 * result. responseFromString puts "r" aside as the code and appends the other fields to one list
 * in reply order. The lookups scan that list afresh on each call: by exact name, by prefix, or
 * gathered into numbered entries. The code goes separately through a table to a localisation key
 * and from there to the user's text.
 */
#include "service/Response.h"

#include <QStringView>

#include <iterator>

#include "model/TextValue.h"
#include "platform/Log.h"
#include "service/ResponseCode.h"

namespace {
// Keys are string literals, so the pointer handed out by keyForResponseCode stays valid for the
// whole run.
struct CodeKey {
    int code;
    const char* key;
};

// Every code the service defines, with the key of its user text.
const CodeKey kCodeKeys[] = {
    {0, "GENERIC_NETWORK_ERROR"},
    {20, "OK_GENERIC"},
    {21, "OK_CONNECTION_TEST"},
    {22, "OK_MESSAGE_SENT"},
    {23, "OK_MAIL_SENT"},
    {24, "OK_FIRST_SMS_FREE"},
    {25, "OK_CAPTCHA"},
    {30, "KO_DUPLICATE_REQUEST"},
    {31, "KO_WRONG_INPUT"},
    {32, "KO_RECIPIENT_NOT_VALID"},
    {33, "KO_RECIPIENT_INTERNATIONAL"},
    {34, "KO_TEXT_TOO_LONG"},
    {35, "KO_MIRVO_WRONG_USER_OR_PASS"},
    {36, "KO_MIRVO_EMAIL_NOT_VALIDATED"},
    {37, "KO_SERVICE_WRONG_USER_OR_PASS"},
    {38, "KO_SERVICE_INCOMPLETE_REGISTRATION"},
    {39, "KO_SERVICE_MISS_AT_IN_USER"},
    {40, "KO_SERVICE_WRONG_EMAIL"},
    {41, "KO_FREE_MESSAGE_LEFT"},
    {42, "KO_FREE_CREDIT_LEFT"},
    {43, "KO_RECIPIENT_NOT_VODAFONE"},
    {44, "KO_WRONG_VODAFONE_SENDER"},
    {45, "KO_WRONG_VODAFONE_BM"},
    {46, "KO_RECIPIENT_NOT_TIM"},
    {47, "KO_MAX_SMS_RECIPIENT"},
    {48, "KO_CAPTCHA_WRONG_CODE"},
    {49, "KO_CAPTCHA_WRONG_LENGTH"},
    {50, "KO_CAPTCHA_TIMEOUT"},
    {51, "KO_CAPTCHA_MAX_TRIES"},
    {52, "KO_CAPTCHA_GENERIC_ERROR"},
    {55, "KO_USERNAME_NOT_AVAILABLE"},
    {56, "KO_USERNAME_NOT_VALID"},
    {57, "KO_SMS_NOT_RECEIVED"},
    {58, "KO_SYMBIAN_UNKWOWN_NUMBER"},
    {59, "KO_EMAIL_NOT_VALID"},
    {60, "KO_NUMBER_NOT_VALID"},
    {61, "KO_NUMBER_ALREADY_ASSOCIATED"},
    {62, "KO_REG_SESSION_ID_NOT_VALID"},
    {63, "KO_REG_INCOMPLETE_PN_REQUIRED"},
    {64, "KO_EMAIL_ALREADY_REGISTERED"},
    {65, "KO_USERNAME_TOO_SHORT"},
    {66, "KO_PASSWORD_TOO_SHORT"},
    {67, "KO_PASSWORD_EQUAL_USERNAME"},
    {68, "KO_PASSWORD_TOO_SIMPLE"},
    {69, "KO_USERNAME_NOT_REGISTERED"},
    {70, "KO_GENERIC_ERROR"},
    {71, "KO_SERVICE_DOWN"},
    {72, "KO_TEMPORARY_FAILURE"},
    {73, "KO_SERVICE_NOT_MORE_AVAILABLE"},
    {74, "KO_OLD_VERSION"},
    {75, "KO_MAINTENANCE"},
    {76, "KO_FREE_END"},
    {77, "KO_SERVICE_TESTING"},
    {78, "KO_USER_BANNED_SITES"},
    {79, "KO_USER_MIRVO_SITES"},
    {90, "KO_MESSAGES_NEVER_BOUGHT"},
    {91, "KO_NO_MESSAGE_LEFT"},
    {92, "KO_SENDER_NOT_SETTED"},
    {93, "KO_SENDER_NOT_VERIFIED"},
    {94, "KO_MIRVOOUT_MAINTENANCE"},
    {95, "KO_ORDER_BLOCKED"},
    {96, "KO_CONTRACT_RECESS"},
    {97, "KO_WRONG_SENDER"},
    {98, "KO_INVALID_COMMAND"},
    {110, "KO_CREDIT_MOVING_NOT_ENOUGH_MONEY"},
    {111, "KO_CREDIT_MOVING_NOT_VALID_PHONE"},
    {112, "KO_CREDIT_MOVING_NOT_VALID_USERNAME"},
    {113, "KO_CREDIT_MOVING_NOT_ALLOWED"},
    {114, "KO_CREDIT_MOVING_TO_YOURSELF_NOT_ALLOWED"},
    {120, "KO_MIRVOIN_NUMBER_NOT_PRESENT"},
    {121, "KO_MIRVOIN_NOT_YET_AUTHORIZED"},
    {122, "KO_MIRVOIN_NOT_AUTHORIZED"},
    {123, "KO_MIRVOIN_USERNAME_NOT_PRESENT"},
    {124, "KO_MIRVOIN_PN_USERNAME_WRONG_ASSOCIATION"},
    {125, "KO_MIRVOIN_GENERIC_ERROR"},
    {126, "KO_MIRVOIN_SENDER_NOT_VERIFIED"},
    {127, "KO_MIRVOIN_RECIPIENT_NO_BUZZ"},
    {140, "KO_INVITE_LIMIT_NUMBER_REACHED"},
    {141, "KO_INVITE_USER_ALREADY_HAS_MIRVO"},
    {150, "KO_STATUS_UPDATE_TEXT_TOO_LONG"},
    {151, "KO_STATUS_UPDATE_IMAGE_TOO_BIG"},
    {152, "KO_STATUS_UPDATE_IMAGE_NOT_READABLE"},
    {170, "KO_ACTIVATION_CODE_SMS_LIMIT_REACHED"},
    {171, "KO_ACTIVATION_CODE_WRONG"},
    {172, "KO_NO_VERIFICATION_CODE_FOUND"},
};
// Stops the build when a row is added or lost without this count being changed as well.
static_assert(std::size(kCodeKeys) == 85);
}  // namespace

// Example: "r=22&u=a+b=c&x" gives code "22" and one field u with the value "a b"; "=c" is cut off
// and x, having no "=", is skipped.
Response Response::responseFromString(const QString& text) {
    Response response;
    const QStringView all(text);
    qsizetype start = 0;
    // The last part ends at the text's end, which puts start one past the size and ends the loop.
    // Empty text makes one pass over an empty part, which is skipped.
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'&', start);
        if (end < 0) {
            end = all.size();
        }
        const QStringView part = all.mid(start, end - start);
        start = end + 1;
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0) {
            continue;
        }
        const QStringView name = part.left(equals);
        QStringView value = part.mid(equals + 1);
        // A value that needs a literal "=" has to carry it as a percent escape, or it is cut here.
        const qsizetype second = value.indexOf(u'=');
        if (second >= 0) {
            value = value.left(second);
        }
        // When "r" occurs more than once the last one wins, as each overwrites the code before it.
        if (name == u"r") {
            response.m_code.setValue(value.toString());
        } else {
            QString plain = value.toString();
            // Done while escapes are still in place, so a real plus sent as "%2B" is untouched and
            // survives later decoding.
            plain.replace(u'+', u' ');
            response.m_dynamicFields.append(Field(name.toString(), plain));
        }
    }
    return response;
}

const char* Response::keyForResponseCode(int code) {
    // Tested before the table, so this code gets its own text whatever the table holds.
    if (code == ResponseCodes::PasswordWithheld) {
        // The client's own: the reason nothing was sent.
        return "CredentialStoreUnavailable";
    }
    for (const CodeKey& entry : kCodeKeys) {
        if (entry.code == code) {
            return entry.key;
        }
    }
    return nullptr;
}

QString Response::alertStringFromResponseCode(int code) {
    // Code 0 is in the table and gets the network error text. An unlisted code such as 99 gets the
    // generic text followed by " (99)", so the number still reaches the user.
    if (const char* key = keyForResponseCode(code)) {
        return qtTrId(key);
    }
    return QString("%1 (%2)").arg(qtTrId("GENERIC_ERROR_STRING"), QString::number(code));
}

int Response::intCode() const {
    return intValue(m_code.value());
}

// The match is exact and case-sensitive. With repeated names the later values stay hidden here;
// allFieldsForKey returns them all.
QString Response::fieldValueForKey(const QString& name) const {
    for (const Field& field : m_dynamicFields) {
        if (field.name() == name) {
            return field.value();
        }
    }
    return QString();
}

QList<Field> Response::allFieldsForKey(const QString& name) const {
    QList<Field> fields;
    for (const Field& field : m_dynamicFields) {
        if (field.name() == name) {
            fields.append(field);
        }
    }
    return fields;
}

QStringList Response::arrayForKey(const QString& prefix) const {
    QStringList values;
    for (const Field& field : m_dynamicFields) {
        // A plain prefix test: "a" also picks up "ab1" and a field named just "a", and an empty
        // prefix picks up every field. Callers need prefixes that do not overlap.
        if (field.name().startsWith(prefix)) {
            values.append(field.value());
        }
    }
    return values;
}

// With prefix "m", the fields ma0, mb0, ma1, ma3 give two entries: the first holds a and b, the
// second a, and ma3 is skipped because index 3 is past the list's size of 2.
QList<Response::Structure> Response::structureListForKey(const QString& prefix) const {
    QList<Structure> list;
    for (const Field& field : m_dynamicFields) {
        if (!field.name().startsWith(prefix)) {
            continue;
        }
        // What follows the prefix is read as one letter and then the index: "a12" means letter "a"
        // in entry 12.
        const QString rest = field.name().mid(prefix.size());
        // Entries are expected numbered from 0 without gaps; one that would index past the
        // end of the list (or has no letter) is left out.
        const int index = rest.isEmpty() ? -1 : intValue(rest.mid(1));
        // An index may name an existing entry or the next new one, so the list grows by one at a
        // time and a huge number in a reply cannot make it allocate a huge list. Skipped fields
        // are not tried again: if ma1 comes before any entry 0 exists, it is lost.
        if (index < 0 || index > list.size()) {
            // The name is the reply's own text: only its start goes into the log.
            Log::line(QString("Reply field %1 skipped: not in the list's order")
                          .arg(field.name().left(64)));
            continue;
        }
        // The first field of a new index opens its entry; later letters may arrive in any order,
        // even after higher indexes have begun.
        if (index == list.size()) {
            list.append(Structure());
        }
        // The bound above guarantees that the entry exists. The same letter and index sent twice
        // keeps the later value.
        list[index].insert(rest.left(1), field.value());
    }
    return list;
}
