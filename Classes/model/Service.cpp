/*
 * Keeps the "&"-joined optional letters and builds display names, the member versions passing
 * their own name and cost to the static ones.
 */
#include "model/Service.h"

bool Service::hasOptional(const QString& letter) const {
    // contains() is true for an empty text, hence the first test.
    return !letter.isEmpty() && m_optionals.contains(letter);
}

void Service::addOptional(const QString& letter) {
    if (!m_optionals.isEmpty()) {
        // "u&p" with "f" added becomes "u&p&f".
        m_optionals.append("&");
    }
    m_optionals.append(letter);
}

QString Service::completeName() const {
    return completeName(m_name, m_cost);
}

QString Service::completeNameWithoutPrefix() const {
    return completeNameWithoutPrefix(m_name, m_cost);
}

QString Service::completeName(const QString& name, int cost) {
    // Priced services show the bare name; the cost shows only when it is 0 or less.
    if (cost > 0) {
        return name;
    }
    return QString("%1 %2cent.").arg(name, QString::number(cost));
}

QString Service::completeNameWithoutPrefix(const QString& name, int cost) {
    return completeName(QString(name).remove("SMS").trimmed(), cost);
}
