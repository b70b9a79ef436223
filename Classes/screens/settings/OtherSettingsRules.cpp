/*
 * Turns service data into what the settings tab uses: the numbers to announce for, the tiers of
 * the information page and the address for buying credit. The functions keep no state, and each
 * copes with short or unusable input.
 */
#include "screens/settings/OtherSettingsRules.h"

#include <QHostAddress>

#include <algorithm>

#include "model/Service.h"
#include "model/TextValue.h"
#include "service/Request.h"
#include "service/Response.h"

namespace {
constexpr char kBuildNumber[] = "2421";
constexpr char kClientId[] = "16";
}  // namespace

OtherSettingsRules::Numbers OtherSettingsRules::numbersFromStatus(const Response& reply) {
    Numbers kept;
    const QStringList numbers = reply.arrayForKey("p_n");
    const QStringList retries = reply.arrayForKey("p_a");
    const QStringList states = reply.arrayForKey("p_s");
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // A number is dropped only when its own state is zero or less. With numbers 331 and 332
        // and the single state 0, 331 goes and 332 is kept as +332.
        if (i < states.size() && intValue(states[i]) <= 0) {
            continue;
        }
        kept.numbers << QStringLiteral("+") + numbers[i];
        // One entry per kept number, so both lists stay in step.
        kept.retries << (i < retries.size() ? retries[i] : QString(""));
    }
    return kept;
}

QList<std::shared_ptr<Service>> OtherSettingsRules::infoTiers(
    const QList<std::shared_ptr<Service>>& ownTiers) {
    QList<std::shared_ptr<Service>> ordered = ownTiers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->sId() < b->sId(); });
    QList<std::shared_ptr<Service>> named;
    // The three lowest ids, highest first: 7, 3, 5, 9 gives 7, 5, 3. With fewer tiers the absent
    // positions are skipped.
    for (int position : {2, 1, 0}) {
        if (position < ordered.size()) {
            named << ordered[position];
        }
    }
    return named;
}

QUrl OtherSettingsRules::buyCreditAddress(const QUrl& base, const QString& username,
                                          const QString& password) {
    // Plain http is accepted only for this machine itself; other hosts need https.
    const bool loopback = QHostAddress(base.host()).isLoopback() || base.host() == "localhost";
    if (!base.isValid() || base.host().isEmpty() ||
        !(base.scheme() == "https" || (base.scheme() == "http" && loopback))) {
        return QUrl();
    }
    const QString query =
        QString("l=1&v=%1&c=%2&e=%3&d=%4")
            .arg(kBuildNumber, kClientId, QString::fromLatin1(QUrl::toPercentEncoding(username)),
                 Request::mirvoEncrypt(password));
    QUrl address = base;
    // The scrambler's output is already percent-encoded: it goes in as it stands.
    address.setQuery(QStringLiteral("p=") + Request::mirvoEncrypt(query), QUrl::StrictMode);
    return address;
}
