#pragma once

#include <QString>

#include <memory>

// A social network the user can post to through the service.
class SocialService {
public:
    int sId() const { return m_sId; }
    void setSId(int sId) { m_sId = sId; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    int credentials() const { return m_credentials; }
    void setCredentials(int credentials) { m_credentials = credentials; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    int active() const { return m_active; }
    void setActive(int active) { m_active = active; }
    QString username() const { return m_username; }
    void setUsername(const QString& username) { m_username = username; }
    QString password() const { return m_password; }
    void setPassword(const QString& password) {
        m_password = password;
        m_passwordUnavailable = false;
    }
    // As for Account: the store could not be read, so the empty password is not the stored one.
    bool passwordUnavailable() const { return m_passwordUnavailable; }
    void setPasswordUnavailable(bool unavailable) { m_passwordUnavailable = unavailable; }

    // Both the user name and the password are set.
    bool isComplete() const { return !m_username.isEmpty() && !m_password.isEmpty(); }

private:
    int m_sId = 0;
    QString m_name = QString("");
    int m_maxLength = 0;
    QString m_description = QString("");
    int m_credentials = 0;
    int m_position = 0;
    int m_active = 0;
    QString m_username = QString("");
    QString m_password = QString("");
    bool m_passwordUnavailable = false;
};

using SocialServicePtr = std::shared_ptr<SocialService>;
