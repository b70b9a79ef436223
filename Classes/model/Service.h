#pragma once

#include <QString>

#include <memory>

// One way of sending from the service's catalogue. The optional fields are letters joined by
// "&": u user name, p password, f signature, b sender number, g.
class Service {
public:
    int sId() const { return m_sId; }
    void setSId(int sId) { m_sId = sId; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    QString optionals() const { return m_optionals; }
    void setOptionals(const QString& optionals) { m_optionals = optionals; }
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    int cost() const { return m_cost; }
    void setCost(int cost) { m_cost = cost; }

    // The letter occurs anywhere in the optionals.
    bool hasOptional(const QString& letter) const;
    void addOptional(const QString& letter);
    // The name alone when the cost is above 0, else "<name> <cost>cent.".
    QString completeName() const;
    // The same, the name first stripped of every "SMS" and then of surrounding blanks.
    QString completeNameWithoutPrefix() const;

    static QString completeName(const QString& name, int cost);
    static QString completeNameWithoutPrefix(const QString& name, int cost);

private:
    int m_sId = 0;
    QString m_name = QString("");
    int m_maxLength = 0;
    QString m_optionals = QString("u&p");
    QString m_description = QString("");
    int m_cost = 0;
};

using ServicePtr = std::shared_ptr<Service>;
