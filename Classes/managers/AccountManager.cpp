/*
 * Stores accounts, their message services and the social services in the SQLite database, and
 * passes passwords to PasswordKeeper. Reads go from a query helper to a row converter, which
 * builds the object and loads its password by a key made from the row's id. Saves write the row
 * with an empty password column and hand over the password once that has succeeded; a negative
 * result means failure. A history table counts the messages an account sends in a day, under the
 * date text that todayText() gives.
 */
#include "managers/AccountManager.h"

#include <QLocale>

#include "managers/MessageQueries.h"
#include "managers/PasswordKeeper.h"
#include "model/ServiceId.h"
#include "model/TextValue.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Log.h"

namespace {
// An account row with its service's columns under aliases, as accountFromDBRow reads it.
const QString kAccountColumns =
    "a.*, s.name AS sname, s.max_length AS sml, s.optionals AS optionals, s.cost AS cost";
// The inner join leaves out an account whose service row does not exist, so lookups built on this
// query do not find it.
const QString kAccountQuery =
    "SELECT " + kAccountColumns + " FROM accounts a JOIN services s ON a.service_id = s.id";

// Returned by reference, so that setDateFormatter can replace what todayText() uses. Being local
// to the function, it is constructed on first use, whatever the order in which other statics are
// set up.
AccountManager::DateFormatter& formatter() {
    static AccountManager::DateFormatter current;
    return current;
}

// The condition is pasted into the statement, so callers pass fixed text with placeholders and put
// changing data into values.
QList<AccountPtr> accounts(const QString& where = QString(), const SQLite::Values& values = {}) {
    QList<AccountPtr> list;
    const QString statement = where.isEmpty() ? kAccountQuery : kAccountQuery + " WHERE " + where;
    for (const SQLite::Row& row : SQLite::read(statement, values)) {
        list.append(AccountManager::accountFromDBRow(row));
    }
    return list;
}

// There is no ORDER BY: if several rows match, SQLite decides which one comes first. No match
// gives null.
AccountPtr firstAccount(const QString& where, const SQLite::Values& values = {}) {
    const SQLite::Rows rows = SQLite::read(kAccountQuery + " WHERE " + where + " LIMIT 1", values);
    return rows.isEmpty() ? nullptr : AccountManager::accountFromDBRow(rows.first());
}

// QString tells null from empty. Turning null into "" here makes the text columns receive an empty
// string in place of a null one.
QString text(const QString& value) {
    return value.isNull() ? QString("") : value;
}

// A services row, or the service columns of an account row (under their aliases).
struct ServiceColumns {
    const char* id;
    const char* name;
    const char* maxLength;
};
// Only the columns whose names differ between the two kinds of row are listed; "optionals" and
// "cost" are called the same in both.
constexpr ServiceColumns kServiceRow{"id", "name", "max_length"};
// In an account row "id" and "name" belong to the account, so reading the service with kServiceRow
// would give it the account's id and name.
constexpr ServiceColumns kAccountRow{"service_id", "sname", "sml"};

ServicePtr serviceFromRow(const SQLite::Row& row, const ServiceColumns& columns = kServiceRow) {
    auto service = std::make_shared<Service>();
    service->setSId(intValue(row.value(columns.id)));
    service->setName(row.value(columns.name));
    service->setMaxLength(intValue(row.value(columns.maxLength)));
    service->setOptionals(row.value("optionals"));
    service->setCost(intValue(row.value("cost")));
    return service;
}

QList<ServicePtr> services(const QString& statement, const SQLite::Values& values = {}) {
    QList<ServicePtr> list;
    for (const SQLite::Row& row : SQLite::read(statement, values)) {
        list.append(serviceFromRow(row));
    }
    return list;
}

// Reading has a side: load gets the password still held in the column and a callback that blanks
// that column, so a plain read can lead to a write on social_services.
SocialServicePtr socialFromRow(const SQLite::Row& row) {
    auto social = std::make_shared<SocialService>();
    const int id = intValue(row.value("id"));
    social->setSId(id);
    social->setName(row.value("name"));
    social->setMaxLength(intValue(row.value("max_length")));
    social->setCredentials(intValue(row.value("credentials")));
    social->setPosition(intValue(row.value("position")));
    social->setActive(intValue(row.value("active")));
    social->setUsername(row.value("username"));
    const auto loaded =
        PasswordKeeper::load(CredentialStore::socialKey(id), row.value("password"), [id] {
            SQLite::writeQuery("UPDATE social_services SET password = '' WHERE id = ?1", {id});
        });
    social->setPassword(loaded.password);
    // Kept beside the password so that saveSocialService can pass it back to PasswordKeeper when
    // the object is saved again.
    social->setPasswordUnavailable(loaded.unavailable);
    return social;
}

QList<SocialServicePtr> socials(const QString& statement, const SQLite::Values& values = {}) {
    QList<SocialServicePtr> list;
    for (const SQLite::Row& row : SQLite::read(statement, values)) {
        list.append(socialFromRow(row));
    }
    return list;
}
}  // namespace

// Changes the object it is given: null texts become empty, and a new account receives its id. An
// id of 0 means the account is not stored yet and chooses the insert; any other id updates the
// row.
int AccountManager::saveAccount(const AccountPtr& account) {
    account->setName(text(account->name()));
    account->setUsername(text(account->username()));
    if (account->password().isNull()) {
        account->setPassword("");
    }
    account->setZValue(text(account->zValue()));
    account->setSignature(text(account->signature()));
    account->setSenderPhoneNumber(text(account->senderPhoneNumber()));
    // An account without a service is stored with service id 0.
    const int serviceId = account->service() ? account->service()->sId() : 0;

    int result = 0;
    if (account->aId() != 0) {
        // The password column is emptied on update as on insert, so a text left there from before
        // does not outlive a save.
        result = SQLite::writeQuery(
            "UPDATE accounts SET name = ?1, username = ?2, password = '', service_id = ?3, "
            "z_value = ?4, \"default\" = ?5, signature = ?6, sender_pn = ?7, delete_sms = ?8, "
            "left_sms = ?9 WHERE id = ?10",
            {account->name(), account->username(), serviceId, account->zValue(),
             account->defaultAccount() ? 1 : 0, account->signature(), account->senderPhoneNumber(),
             account->deleteSMS() ? 1 : 0, account->leftSMS(), account->aId()});
    } else {
        // The new id is one above the highest: 1, 2 and 7 give 8. On an empty table max(id) is
        // null, which leads to id 1.
        const SQLite::Rows rows = SQLite::read("SELECT max(id) AS nid FROM accounts");
        const int id = (rows.isEmpty() ? 0 : intValue(rows.first().value("nid"))) + 1;
        result = SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, password, service_id, z_value, "
            "\"default\", signature, sender_pn, delete_sms, left_sms) "
            "VALUES (?1, ?2, ?3, '', ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
            {id, account->name(), account->username(), serviceId, account->zValue(),
             account->defaultAccount() ? 1 : 0, account->signature(), account->senderPhoneNumber(),
             account->deleteSMS() ? 1 : 0, account->leftSMS()});
        // The id is set only after the insert has worked. A failed one leaves it at 0, so saving
        // the same object again tries an insert and not an update of a row that does not exist.
        if (result >= 0) {
            account->setAId(id);
        }
    }
    if (result < 0) {
        Log::line(QString("The account %1 could not be stored").arg(account->aId()));
        return result;
    }
    // Must follow the write: the key is built from the id, which a new account has only now, and a
    // failed write must not replace a stored password.
    PasswordKeeper::keep(CredentialStore::accountKey(account->aId()), account->password(),
                         account->passwordUnavailable());
    return result;
}

// The password has to go with the row because ids are used again: after the account with the
// highest id, say 7, is deleted, the next one can get 7 and with it the same credential key. If
// the delete fails, the password stays with its account.
int AccountManager::deleteAccount(int accountId) {
    const int result = SQLite::writeQuery("DELETE FROM accounts WHERE id = ?1", {accountId});
    if (result >= 0) {
        PasswordKeeper::forget(CredentialStore::accountKey(accountId));
    }
    return result;
}

// Clearing and marking share one transaction, so a failed second update does not leave the table
// without a default. An id that matches no row is no error in SQL; it leaves no account marked,
// and defaultAccount() then falls back to the first row.
void AccountManager::setDefaultAccount(int accountId) {
    SQLite::transaction([accountId] {
        return SQLite::writeQuery("UPDATE accounts SET \"default\" = 0") >= 0 &&
               SQLite::writeQuery("UPDATE accounts SET \"default\" = 1 WHERE id = ?1",
                                  {accountId}) >= 0;
    });
}

AccountPtr AccountManager::defaultAccount() {
    if (AccountPtr marked = firstAccount("a.\"default\" = 1")) {
        return marked;
    }
    // Reached when no account is marked. Null comes back only if the query finds no account at
    // all.
    const SQLite::Rows rows = SQLite::read(kAccountQuery + " LIMIT 1");
    return rows.isEmpty() ? nullptr : accountFromDBRow(rows.first());
}

// Id 0, which an unsaved account carries, stands for the default account; another id that is not
// found gives null.
AccountPtr AccountManager::accountWithId(int accountId) {
    return accountId == 0 ? defaultAccount() : firstAccount("a.id = ?1", {accountId});
}

AccountPtr AccountManager::accountWithServiceId(int serviceId) {
    return firstAccount("s.id = ?1", {serviceId});
}

// The query must deliver the columns accountFromDBRow reads, with the service's under the aliases
// "sname" and "sml".
AccountPtr AccountManager::mostUsedAccountForUser(const ContactLike& contact) {
    const SQLite::Rows rows =
        SQLite::read(MessageQueries::MostUsedAccount, {contact.formattedPhoneNumber()});
    return rows.isEmpty() ? nullptr : accountFromDBRow(rows.first());
}

// Counts without joining services, so the figure can be higher than the length of accountList()
// when a service row is absent.
int AccountManager::accountCount() {
    const SQLite::Rows rows = SQLite::read("SELECT count(*) AS tot FROM accounts a");
    return rows.isEmpty() ? 0 : intValue(rows.first().value("tot"));
}

QList<AccountPtr> AccountManager::accountList() {
    return accounts();
}

// The services below this bound are the ones whose accounts share a login through
// updateMirvoAccountWithUsername.
QList<AccountPtr> AccountManager::editableAccountList() {
    return accounts("s.id >= ?1", {int(ServiceIdFirstEditable)});
}

// Gives the accounts of services below ServiceIdFirstEditable one common login. A single UPDATE
// sets the username; the password is then kept once per account, since its key holds the account
// id. If the username cannot be stored, the method returns before it touches a password.
int AccountManager::updateMirvoAccountWithUsername(const QString& username, const QString& password,
                                                   bool passwordUnknown) {
    const int result = SQLite::writeQuery("UPDATE accounts SET username = ?1 WHERE service_id < ?2",
                                          {text(username), int(ServiceIdFirstEditable)});
    if (result < 0) {
        return result;
    }
    const SQLite::Rows rows = SQLite::read("SELECT id FROM accounts WHERE service_id < ?1",
                                           {int(ServiceIdFirstEditable)});
    for (const SQLite::Row& row : rows) {
        PasswordKeeper::keep(CredentialStore::accountKey(intValue(row.value("id"))), text(password),
                             passwordUnknown);
    }
    return result;
}

// Needs a row with the aliases of kAccountColumns. As with social services, loading the password
// may call back to blank the old column, so listing accounts can write to the database.
AccountPtr AccountManager::accountFromDBRow(const SQLite::Row& row) {
    auto account = std::make_shared<Account>();
    const int id = intValue(row.value("id"));
    account->setAId(id);
    account->setName(row.value("name"));
    account->setUsername(row.value("username"));
    const auto loaded = PasswordKeeper::load(
        CredentialStore::accountKey(id), row.value("password"),
        [id] { SQLite::writeQuery("UPDATE accounts SET password = '' WHERE id = ?1", {id}); });
    account->setPassword(loaded.password);
    account->setPasswordUnavailable(loaded.unavailable);
    account->setService(serviceFromRow(row, kAccountRow));
    account->setZValue(row.value("z_value"));
    account->setDefaultAccount(intValue(row.value("default")) > 0);
    account->setSignature(row.value("signature"));
    account->setSenderPhoneNumber(row.value("sender_pn"));
    account->setDeleteSMS(intValue(row.value("delete_sms")) > 0);
    account->setLeftSMS(intValue(row.value("left_sms")));
    return account;
}

// This text is part of the key in account_history, so counting and reading must format the date
// alike. A change of formatter or system locale during a day makes the earlier count of that day
// unreachable. The day changes at local midnight, not at UTC midnight.
QString AccountManager::todayText() {
    const QDate today = Clock::now().toLocalTime().date();
    return formatter() ? formatter()(today)
                       : QLocale::system().toString(today, QLocale::ShortFormat);
}

// An empty function brings back the short date format of the system locale.
void AccountManager::setDateFormatter(DateFormatter next) {
    formatter() = std::move(next);
}

bool AccountManager::saveSentMessageInAccountHistory(int accountId) {
    // The inner SELECT reads the old count before the row is replaced. The first message of a day
    // finds none, takes 0 and stores 1; the third reads 2 and stores 3. This counts on a unique
    // key over account and date, without which REPLACE would add a row.
    const int result = SQLite::writeQuery(
        "REPLACE INTO account_history VALUES (?1, ?2, ifnull((SELECT count FROM account_history "
        "WHERE aid = ?1 AND date = ?2), 0) + 1)",
        {accountId, todayText()});
    if (result < 0) {
        Log::line(QString("The sent message of account %1 could not be counted").arg(accountId));
    }
    return result >= 0;
}

// No row means nothing was counted today, so the answer is 0. Older days stay in the table but do
// not match today's text.
int AccountManager::sentMessageTodayForAccount(int accountId) {
    const SQLite::Rows rows = SQLite::read(
        "SELECT count FROM account_history WHERE aid = ?1 AND date = ?2", {accountId, todayText()});
    return rows.isEmpty() ? 0 : intValue(rows.first().value("count"));
}

// Replaces the row by deleting and inserting, so it serves new and existing services alike; the
// transaction brings the old row back if the insert fails. When both writes succeed but the commit
// does not, result still holds the insert's success, and std::min with StepError keeps that from
// being returned.
int AccountManager::saveService(const ServicePtr& service) {
    int result = 0;
    const bool stored = SQLite::transaction([&] {
        result = SQLite::writeQuery("DELETE FROM services WHERE id = ?1", {service->sId()});
        if (result < 0) {
            return false;
        }
        result = SQLite::writeQuery(
            "INSERT INTO services (id, name, max_length, optionals, description, cost) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {service->sId(), text(service->name()), service->maxLength(),
             text(service->optionals()), text(service->description()), service->cost()});
        return result >= 0;
    });
    // A failed commit rolls the insert back with it.
    return stored ? result : std::min(result, int(SQLite::StepError));
}

QList<ServicePtr> AccountManager::serviceList() {
    return services("SELECT * FROM services");
}

QList<ServicePtr> AccountManager::mirvoServiceList() {
    return services("SELECT * FROM services WHERE id < ?1", {int(ServiceIdFirstEditable)});
}

// Together with mirvoServiceList() this splits the services at ServiceIdFirstEditable, with the
// bound itself on this side.
QList<ServicePtr> AccountManager::editableServiceList() {
    return services("SELECT * FROM services WHERE id >= ?1", {int(ServiceIdFirstEditable)});
}

ServicePtr AccountManager::serviceWithId(int serviceId) {
    const SQLite::Rows rows = SQLite::read("SELECT * FROM services WHERE id = ?1", {serviceId});
    return rows.isEmpty() ? nullptr : serviceFromRow(rows.first());
}

// Works like saveService, with the password kept apart: the row gets an empty column, and
// PasswordKeeper is called after the transaction.
int AccountManager::saveSocialService(const SocialServicePtr& social) {
    int result = 0;
    const bool stored = SQLite::transaction([&] {
        result = SQLite::writeQuery("DELETE FROM social_services WHERE id = ?1", {social->sId()});
        if (result < 0) {
            return false;
        }
        result = SQLite::writeQuery(
            "INSERT INTO social_services (id, name, max_length, description, credentials, "
            "position, active, username, password) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, '')",
            {social->sId(), text(social->name()), social->maxLength(), text(social->description()),
             social->credentials(), social->position(), social->active(),
             text(social->username())});
        return result >= 0;
    });
    // Returning here protects the stored password: a row that was rolled back must not end up with
    // a new one.
    if (!stored) {
        return std::min(result, int(SQLite::StepError));
    }
    PasswordKeeper::keep(CredentialStore::socialKey(social->sId()), text(social->password()),
                         social->passwordUnavailable());
    return result;
}

QList<SocialServicePtr> AccountManager::socialServiceList() {
    return socials("SELECT * FROM social_services ORDER BY position");
}

QList<SocialServicePtr> AccountManager::activeSocialServiceList() {
    return socials("SELECT * FROM social_services WHERE active = 1 ORDER BY position");
}

QList<SocialServicePtr> AccountManager::configurableSocialServiceList() {
    return socials("SELECT * FROM social_services WHERE credentials = 1 ORDER BY position");
}

// Goes through the list helper, so the password is loaded here too; an unknown id gives null.
SocialServicePtr AccountManager::socialServiceWithId(int socialId) {
    const QList<SocialServicePtr> found =
        socials("SELECT * FROM social_services WHERE id = ?1", {socialId});
    return found.isEmpty() ? nullptr : found.first();
}

SocialServicePtr AccountManager::twitterSocialService() {
    return socialServiceWithId(ServiceIdTwitter);
}
