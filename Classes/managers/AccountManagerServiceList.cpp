// The service-list update of AccountManager: the request, and the reply's walk.
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include "MirvoBuildConfig.h"
#include "managers/AccountManager.h"
#include "managers/ContactManager.h"
#include "managers/SpecialNumbersManager.h"
#include "managers/UserRequest.h"
#include "model/MirvoContact.h"
#include "model/PercentDecoding.h"
#include "model/ServiceId.h"
#include "model/ServiceText.h"
#include "model/TextValue.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {

// The classic truth of a text: after leading blanks, an optional sign and leading zeros, it
// begins with Y, y, T, t or a digit from 1 to 9.
bool boolValue(const QString& text) {
    static const QRegularExpression truth(R"(^\s*[+-]?0*[YyTt1-9])");
    return truth.match(text).hasMatch();
}

// One catalogue item being built from its fields: which index it is, and whether any.
template <typename T>
struct Building {
    int index = -1;
    std::shared_ptr<T> item;
};

// Turns the flat field list of a reply into saved rows, one service and one network at a time. The
// two kinds are tracked apart, so their fields may be interleaved. An item is written when a field
// with a higher index of its kind arrives, and the last of each kind only by finish(), so a walk
// without that call loses them.
class CatalogueWalk {
public:
    CatalogueWalk(const QList<SocialServicePtr>& oldNetworks, const QList<AccountPtr>& accounts)
        : m_oldNetworks(oldNetworks), m_accounts(accounts) {}

    // Splits a name into kind, letter and index: "s_g2" is a service, letter "g", index 2. False
    // means that a database write failed and makes the caller give up the whole reply.
    bool apply(const Field& field) {
        const QString name = field.name();
        const bool service = name.startsWith("s_");
        if (!service && !name.startsWith("t_")) {
            // Other fields are settings, read by storeSettings and applySettings; false here would
            // roll back the transaction.
            return true;
        }
        const QString letter = name.mid(2, 1);
        const int index = intValue(name.mid(3));
        if (service) {
            // Items must come in ascending order of index. With s_s1, s_g1, s_s2 the first opens
            // item 1, the second has no higher index and fills the same item, and the third (2 >
            // 1) saves item 1 and opens item 2. A lower index coming later opens nothing: its
            // value goes to the item in progress.
            if (!m_service.item || index > m_service.index) {
                if (!finishService()) {
                    return false;
                }
                m_service = {index, std::make_shared<Service>()};
            }
            applyServiceLetter(letter, field.value());
        } else {
            if (!m_network.item || index > m_network.index) {
                if (!finishNetwork()) {
                    return false;
                }
                m_network = {index, std::make_shared<SocialService>()};
            }
            applyNetworkLetter(letter, field.value());
        }
        return true;
    }

    // Saves the two items still open after the last field. A reply without services or networks
    // has nothing pending, which counts as success.
    bool finish() { return finishService() && finishNetwork(); }

private:
    void applyServiceLetter(const QString& letter, const QString& value) {
        Service& service = *m_service.item;
        if (letter == "s") {
            service.setSId(intValue(value));
            // These options follow from the service's id alone, so they need no field of their own
            // in the reply; the option "f" below does, and is added only when the value of q reads
            // as true, such as "1" or "yes" but not "0" or "no".
            if (service.sId() == 11 || service.sId() == 14 || service.sId() == 15) {
                service.addOptional("b");
            } else if (service.sId() == 10 || service.sId() == 13) {
                service.addOptional("g");
            }
        } else if (letter == "g") {
            service.setName(ServiceText::plain(value));
        } else if (letter == "t") {
            service.setDescription(ServiceText::plain(value));
        } else if (letter == "m") {
            service.setMaxLength(intValue(value));
        } else if (letter == "c") {
            service.setCost(intValue(value));
        } else if (letter == "q" && boolValue(value)) {
            service.addOptional("f");
        }
    }

    // The letters are not the same set as for services: "c" is a cost there and the credentials
    // here, "o" exists only here and "q" only there. A letter without a branch is ignored, so a
    // reply may carry further ones.
    void applyNetworkLetter(const QString& letter, const QString& value) {
        SocialService& network = *m_network.item;
        if (letter == "s") {
            network.setSId(intValue(value));
        } else if (letter == "o") {
            network.setPosition(intValue(value));
        } else if (letter == "t") {
            network.setDescription(ServiceText::plain(value));
        } else if (letter == "g") {
            network.setName(ServiceText::plain(value));
        } else if (letter == "m") {
            network.setMaxLength(intValue(value));
        } else if (letter == "c") {
            network.setCredentials(intValue(value));
        }
    }

    bool finishService() {
        // Emptying the holder first makes a second call harmless: the same service is never saved
        // twice.
        const ServicePtr service = std::exchange(m_service.item, nullptr);
        if (!service) {
            return true;
        }
        if (AccountManager::saveService(service) < 0) {
            return false;
        }
        // Services from this id upwards get no account of their own here; the catalogue row is all
        // they need. Below it, each service must end up with an account.
        if (service->sId() >= ServiceIdFirstEditable) {
            return true;
        }
        // The search runs over the list read before the transaction, which also holds the accounts
        // added during this walk.
        AccountPtr account = accountWithServiceId(service->sId());
        if (!account) {
            account = std::make_shared<Account>();
            account->setService(service);
            // Without this, a second service with the same id in one reply would create a second
            // account.
            m_accounts.append(account);
        }
        // An existing account is renamed too, so its name follows the catalogue at each update.
        // Its other values stay as they were read.
        account->setName(service->name());
        return AccountManager::saveAccount(account) >= 0;
    }

    bool finishNetwork() {
        const SocialServicePtr network = std::exchange(m_network.item, nullptr);
        if (!network) {
            return true;
        }
        // The table has been emptied by now, so the user's login and the active switch survive
        // only through this copy from the earlier list, matched by id. The unavailable mark goes
        // along with the password, so that a password that could not be read is not taken for an
        // empty one. A network new to the catalogue keeps its initial values, and one missing from
        // the reply is gone.
        for (const SocialServicePtr& old : m_oldNetworks) {
            if (old->sId() == network->sId()) {
                network->setUsername(old->username());
                network->setPassword(old->password());
                network->setPasswordUnavailable(old->passwordUnavailable());
                network->setActive(old->active());
                break;
            }
        }
        return AccountManager::saveSocialService(network) >= 0;
    }

    AccountPtr accountWithServiceId(int serviceId) const {
        for (const AccountPtr& account : m_accounts) {
            // An account may have no service, hence the null test before the id is read.
            if (account->service() && account->service()->sId() == serviceId) {
                return account;
            }
        }
        return nullptr;
    }

    // Both lists are taken before the tables are emptied. The accounts are shared pointers, so a
    // rename here also shows in the caller's list, while an appended account does not.
    QList<SocialServicePtr> m_oldNetworks;
    QList<AccountPtr> m_accounts;
    Building<Service> m_service;
    Building<SocialService> m_network;
};
}  // namespace

// Each call makes its own answering object, so updates under way at the same time report to their
// own delegates. The delegate must be set before sending, because the answer may find no other way
// to it.
std::shared_ptr<Request> AccountManager::updateServiceListWithDelegate(
    ServicesUpdateDelegate* delegate) {
    auto request = UserRequest::create(RequestAction::ServiceList);
    request->addField(Field("f", "0"));
    auto answer = std::make_shared<AccountManager>();
    answer->setResponseDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}

void AccountManager::requestSuccess(const Response& response) {
    // Only code 20 carries a catalogue. With another code nothing is read or written, and the
    // delegate gets that code.
    if (response.intCode() != 20) {
        if (ServicesUpdateDelegate* delegate = m_responseDelegate.get()) {
            delegate->servicesUpdateError(response.intCode());
        }
        return;
    }
    int failure = 0;
    // The credential store is read before the transaction opens and written after it has
    // committed: its wait runs the event loop, where another handler's transaction would nest.
    const QList<SocialServicePtr> networks = socialServiceList();
    const QList<AccountPtr> accounts = accountList();
    // A reply that cannot be stored whole leaves the catalogue and the settings as they were.
    if (!SQLite::transaction([&] {
            return rebuildCatalogue(response, networks, accounts) && storeSettings(response);
        })) {
        failure = -3;
        Log::line("Service list not stored: a database write failed");
    } else {
        // Runs only after the commit, since the caches must be refreshed from values that are
        // really stored.
        applySettings(response);
    }
    // The delegate is fetched only now: it may have gone away while the credential store's wait
    // ran the event loop.
    if (ServicesUpdateDelegate* delegate = m_responseDelegate.get()) {
        if (failure) {
            delegate->servicesUpdateError(failure);
        } else {
            delegate->servicesUpdateSuccess();
        }
    }
}

void AccountManager::requestError() {
    // Without a reply there is no code to pass on, so the delegate gets 0.
    if (ServicesUpdateDelegate* delegate = m_responseDelegate.get()) {
        delegate->servicesUpdateError(0);
    }
}

void AccountManager::requestWithheld() {
    if (ServicesUpdateDelegate* delegate = m_responseDelegate.get()) {
        delegate->servicesUpdateError(ResponseCodes::PasswordWithheld);
    }
}

// Empties both tables and refills them from the reply, which is why it must run inside a
// transaction: a failure halfway would otherwise leave a partial catalogue. The accounts table is
// not emptied, so accounts whose service is no longer listed remain.
bool AccountManager::rebuildCatalogue(const Response& response,
                                      const QList<SocialServicePtr>& networks,
                                      const QList<AccountPtr>& accounts) {
    if (SQLite::writeQuery("DELETE FROM services", {}) < 0) {
        return false;
    }
    CatalogueWalk walk(networks, accounts);
    if (SQLite::writeQuery("DELETE FROM social_services", {}) < 0) {
        return false;
    }
    for (const Field& field : response.fieldList()) {
        if (!walk.apply(field)) {
            return false;
        }
    }
    // The last service and the last network have no successor to trigger their saving.
    return walk.finish();
}

// Collects the settings first and writes them in one call at the end; a false result makes the
// caller's transaction fail, catalogue included.
bool AccountManager::storeSettings(const Response& response) {
    QList<std::pair<QString, QString>> values;
    const auto set = [&values](const QString& key, const QString& value) {
        values.append({key, value});
    };
    // Fields absent from the reply add no pair, so their stored values stay. The switch cb is
    // inverted: 1 stores "0" for AdvEnabled, another number stores "1".
    for (const Field& field : response.fieldList()) {
        const QString& name = field.name();
        const QString& value = field.value();
        if (name == "dr" || name == "dm") {
            // A host from the reply decides where every later request goes: only a plain
            // host (and port) is taken.
            if (RequestManager::isAcceptableHost(value)) {
                set(name == "dr" ? SettingsKeys::MirvoDefaultHost : SettingsKeys::MirvoOptionsHost,
                    value);
            } else {
                Log::line(
                    QString("Service list: host field %1 ignored, not a plain host").arg(name));
            }
        } else if (name == "h") {
            // Zero or less writes nothing, so an earlier permission to send invites is not
            // withdrawn.
            if (intValue(value) > 0) {
                set(SettingsKeys::CanSendInvites, "1");
            }
        } else if (name == "cb") {
            set(SettingsKeys::AdvEnabled, intValue(value) == 1 ? "0" : "1");
        } else if (name == "it") {
            set(QString(SettingsKeys::InviteSMSTextFormat)
                    .arg(UserDefaults::firstPreferredLanguage()),
                ServiceText::plain(*percentDecoded(value, PercentDecoding::Lenient)));
        }
    }
    // A reply without prefixes keeps the known ones: an empty list would make every mobile
    // number of country 39 invalid.
    const QStringList prefixes = response.arrayForKey("p_");
    if (!prefixes.isEmpty()) {
        set(SettingsKeys::PrefixList, prefixes.join(","));
    }
    // The client version that the request field v carries.
    set(SettingsKeys::LastVersion, MIRVO_BUILD_NUMBER);

    QList<SpecialNumbersManager::Entry> entries;
    // A missing label becomes an empty text, and the type is normalised through a number before it
    // is stored as text.
    for (const Response::Structure& entry : response.structureListForKey("ns_")) {
        entries.append({{"number", entry.value("n")},
                        {"label", ServiceText::plain(entry.value("l", ""))},
                        {"service", QString::number(intValue(entry.value("t")))}});
    }
    return SettingsManager::writeValues(values) &&
           SpecialNumbersManager::saveSpecialNumbers(entries);
}

void AccountManager::applySettings(const Response& response) {
    for (const Field& field : response.fieldList()) {
        if (field.name() == "am_") {
            // Shown later as a message's sender: only a plain number is kept.
            static const QRegularExpression digits("^[0-9]{3,20}$");
            if (digits.match(field.value()).hasMatch()) {
                SettingsManager::writeValue(field.value(), SettingsKeys::ServiceSenderNumber);
            }
            // The whole locale name is compared, so Italian in another country, such as it_CH,
            // gets the English sender name.
            const bool italian = QLocale().name() == "it_IT";
            ContactManager::saveContactInAddressBook(MirvoContact::create(
                "+" + field.value(),
                italian ? ContactManager::kSenderNameItalian : ContactManager::kSenderNameEnglish));
        }
    }
    // The hosts may have changed with the stored reply; later requests use them from here on.
    RequestManager::initHosts();
    SpecialNumbersManager::updateSpecialNumberList();
    // The same condition as in storeSettings: without prefixes the stored list has not changed and
    // needs no reload.
    if (!response.arrayForKey("p_").isEmpty()) {
        MirvoContact::initPrefixList();
    }
}
