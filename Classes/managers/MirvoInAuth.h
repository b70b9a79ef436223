#pragma once

#include <QString>

// One answer about one sender: whether the user allows its messages.
class MirvoInAuth {
public:
    MirvoInAuth() = default;
    MirvoInAuth(const QString& phoneNumber, bool auth) : m_phoneNumber(phoneNumber), m_auth(auth) {}

    // The sender's formatted number.
    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString& number) { m_phoneNumber = number; }
    bool auth() const { return m_auth; }
    void setAuth(bool auth) { m_auth = auth; }

private:
    QString m_phoneNumber;
    bool m_auth = false;
};
