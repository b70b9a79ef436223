#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "service/Field.h"

// One parsed reply of the service: the code field "r" and every other field in reply order.
// Values keep their percent escapes; the readers decode the fields that need it.
class Response {
public:
    // One entry of a structure list: letter -> value.
    using Structure = QMap<QString, QString>;

    Response() : m_code("r", QString()) {}

    // Splits at "&", then at "="; parts without "=" are skipped, text after a second "=" is
    // dropped, "+" in values (not in the code) becomes a blank. A null text gives an empty reply.
    static Response responseFromString(const QString& text);
    // The user text of a code: its key's localised text, or the generic text with the code.
    static QString alertStringFromResponseCode(int code);
    // The localisation key of a known code; nullptr for any other.
    static const char* keyForResponseCode(int code);

    const Field& code() const { return m_code; }
    void setCode(const Field& code) { m_code = code; }
    // The code's integer value; 0 without a code or when it is not a number.
    int intCode() const;

    const QList<Field>& fieldList() const { return m_dynamicFields; }
    void addField(const Field& field) { m_dynamicFields.append(field); }

    // The first field with exactly that name; a null text when there is none.
    QString fieldValueForKey(const QString& name) const;
    // Every field with exactly that name, in reply order.
    QList<Field> allFieldsForKey(const QString& name) const;
    // The values of every field whose name begins with the prefix, in reply order.
    QStringList arrayForKey(const QString& prefix) const;
    // Fields named prefix + letter + index, gathered into one dictionary per index.
    QList<Structure> structureListForKey(const QString& prefix) const;

private:
    Field m_code;
    QList<Field> m_dynamicFields;
};
