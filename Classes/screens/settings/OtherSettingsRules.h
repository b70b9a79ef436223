#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class Response;
class Service;

// The rules of the settings tab, apart from the widgets.
class OtherSettingsRules {
public:
    // The numbers of a notification-status reply that may be configured ("+" and the number)
    // with their retry values at the same positions.
    struct Numbers {
        QStringList numbers;
        QStringList retries;
    };

    // A number is kept when "p_s" is absent, too short, or its entry is above 0; a missing
    // retry value is the empty text.
    static Numbers numbersFromStatus(const Response& reply);

    // The tiers the information page names with their costs: the own tiers ordered by service
    // id, at positions 2, 1 and 0; a position the list does not reach is left out.
    static QList<std::shared_ptr<Service>> infoTiers(
        const QList<std::shared_ptr<Service>>& ownTiers);

    // The buy-credit page's address: base?p= and the scrambled query l, v, c, e (the user name,
    // percent-encoded) and d (the scrambled password). Empty when the base is not https (or
    // plain http on a loopback host).
    static QUrl buyCreditAddress(const QUrl& base, const QString& username,
                                 const QString& password);
};
