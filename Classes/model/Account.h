#pragma once

#include <QString>

#include <memory>

#include "model/Service.h"

// A sending account of the user on one service.
class Account {
public:
    Account() : m_service(std::make_shared<Service>()) {}

    int aId() const { return m_aId; }
    void setAId(int aId) { m_aId = aId; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString username() const { return m_username; }
    void setUsername(const QString& username) { m_username = username; }
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    int leftSMS() const { return m_leftSMS; }
    void setLeftSMS(int leftSMS) { m_leftSMS = leftSMS; }
    ServicePtr service() const { return m_service; }
    void setService(ServicePtr service) { m_service = std::move(service); }
    QString zValue() const { return m_zValue; }
    void setZValue(const QString& zValue) { m_zValue = zValue; }
    bool defaultAccount() const { return m_defaultAccount; }
    void setDefaultAccount(bool defaultAccount) { m_defaultAccount = defaultAccount; }
    QString signature() const { return m_signature; }
    void setSignature(const QString& signature) { m_signature = signature; }
    QString senderPhoneNumber() const { return m_senderPhoneNumber; }
    void setSenderPhoneNumber(const QString& number) { m_senderPhoneNumber = number; }
    bool deleteSMS() const { return m_deleteSMS; }
    void setDeleteSMS(bool deleteSMS) { m_deleteSMS = deleteSMS; }

    // True when the password could not be read because the credential store was unavailable:
    // the empty password() is then not the stored one, and saving leaves the stored one alone.
    // Setting a password clears it.
    bool passwordUnavailable() const { return m_passwordUnavailable; }
    void setPasswordUnavailable(bool unavailable) { m_passwordUnavailable = unavailable; }

    QString completeName() const;
    QString completeNameWithoutPrefix() const;
    // Messages sent with this account today.
    int sentMessagesToday() const;

private:
    int m_aId = 0;
    QString m_name;
    QString m_username;
    QString m_password;
    int m_leftSMS = 0;
    ServicePtr m_service;
    QString m_zValue;
    bool m_defaultAccount = false;
    QString m_signature;
    QString m_senderPhoneNumber;
    bool m_deleteSMS = false;
    bool m_passwordUnavailable = false;
};

using AccountPtr = std::shared_ptr<Account>;
