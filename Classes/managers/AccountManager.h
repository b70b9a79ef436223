#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

#include "managers/ServicesUpdateDelegate.h"
#include "model/Account.h"
#include "model/ContactLike.h"
#include "model/Service.h"
#include "model/SocialService.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"
#include "storage/SQLite.h"

class Request;

// The sending accounts, the service catalogue, the social-network accounts and the per-day
// count of sent messages, in the database. Nothing is cached: every read gives new objects.
// Passwords are in the credential store, never in the tables.
class AccountManager : public ResponseDelegate {
public:
    using DateFormatter = std::function<QString(const QDate&)>;

    // Accounts. saveAccount gives the write's result (negative on failure); a new account gets
    // its id, and its password is stored, only once its row is in.
    static int saveAccount(const AccountPtr& account);
    static int deleteAccount(int accountId);
    static void setDefaultAccount(int accountId);
    static AccountPtr defaultAccount();
    // 0 gives the default account.
    static AccountPtr accountWithId(int accountId);
    static AccountPtr accountWithServiceId(int serviceId);
    // The account with the most sent messages to the contact's formatted number.
    static AccountPtr mostUsedAccountForUser(const ContactLike& contact);
    static int accountCount();
    static QList<AccountPtr> accountList();
    static QList<AccountPtr> editableAccountList();
    // Every own-tier account gets the user's service login; with passwordUnknown (the store
    // could not be read) only the user name, and the stored passwords stay.
    static int updateMirvoAccountWithUsername(const QString& username, const QString& password,
                                              bool passwordUnknown = false);
    static AccountPtr accountFromDBRow(const SQLite::Row& row);

    // Account history, by the device's short date of today. False when it could not be counted.
    static bool saveSentMessageInAccountHistory(int accountId);
    static int sentMessageTodayForAccount(int accountId);

    // Services and social services.
    static int saveService(const ServicePtr& service);
    static QList<ServicePtr> serviceList();
    static QList<ServicePtr> mirvoServiceList();
    static QList<ServicePtr> editableServiceList();
    static ServicePtr serviceWithId(int serviceId);
    static int saveSocialService(const SocialServicePtr& socialService);
    static QList<SocialServicePtr> socialServiceList();
    static QList<SocialServicePtr> activeSocialServiceList();
    static QList<SocialServicePtr> configurableSocialServiceList();
    static SocialServicePtr socialServiceWithId(int socialId);
    static SocialServicePtr twitterSocialService();

    // Today's key of the account history; tests put a fixed formatter in (empty restores the
    // locale's short date).
    static QString todayText();
    static void setDateFormatter(DateFormatter formatter);

    // The service list (o): the reply replaces the catalogue of services and social networks,
    // creates or renames the own-tier accounts and sets the hosts, switches, invitation text,
    // special numbers and mobile prefixes. An instance answers the request.
    static std::shared_ptr<Request> updateServiceListWithDelegate(ServicesUpdateDelegate* delegate);
    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;
    ServicesUpdateDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(ServicesUpdateDelegate* delegate) { m_responseDelegate = delegate; }

private:
    // The catalogue and the settings of the reply, in the caller's transaction; false when a
    // write failed. What it needs of the credential store is read before (networks, accounts).
    static bool rebuildCatalogue(const Response& response, const QList<SocialServicePtr>& networks,
                                 const QList<AccountPtr>& accounts);
    static bool storeSettings(const Response& response);
    // What the stored reply changes outside the file: caches, the address book.
    static void applySettings(const Response& response);

    DelegateRef<ServicesUpdateDelegate> m_responseDelegate;
};
