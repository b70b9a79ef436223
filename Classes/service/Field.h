#pragma once

#include <QString>

// One named value of a request or a reply.
class Field {
public:
    Field() = default;
    Field(const QString& name, const QString& value, bool encrypted = false)
        : m_name(name), m_value(value), m_encrypted(encrypted) {}

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    // The value is already scrambled and percent-encoded, and goes out unchanged.
    bool encrypted() const { return m_encrypted; }
    void setEncrypted(bool encrypted) { m_encrypted = encrypted; }
    // The value is a picture's Base64 text; the body is built the same way either way.
    bool base64() const { return m_base64; }
    void setBase64(bool base64) { m_base64 = base64; }

    bool operator==(const Field& other) const = default;

private:
    QString m_name;
    QString m_value;
    bool m_encrypted = false;
    bool m_base64 = false;
};
