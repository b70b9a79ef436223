/*
 * Checks what follows from a service's optionals string: whether an account is complete enough to
 * store, and which editor rows it gets. Table cases cover the combinations, then one account with
 * five rows is used to look closer at tags, values and the arrow.
 */
#include <gtest/gtest.h>

#include "model/Account.h"
#include "model/Service.h"
#include "screens/accounts/AccountEditorRows.h"
#include "support/TestSupport.h"

namespace {
AccountPtr accountOf(const QString& optionals, const QString& name, const QString& user,
                     const QString& password) {
    auto account = std::make_shared<Account>();
    account->service()->setSId(12);
    // A new account already holds a service object, so the id and optionals are filled in place
    // and nothing is written to the database.
    account->service()->setOptionals(optionals);
    account->setName(name);
    account->setUsername(user);
    account->setPassword(password);
    return account;
}
}  // namespace

TEST(AccountEditorRowsTest, AnAccountNeedsItsNameAndOnlyTheLoginFieldsItsServiceShows) {
    const struct {
        const char* optionals;
        const char* name;
        const char* user;
        const char* password;
        bool storable;
    } cases[] = {
        {"u&p", "Home", "anna", "pw", true},
        {"u&p", "", "anna", "pw", false},
        {"u&p", "Home", "", "pw", false},
        {"u&p", "Home", "anna", "", false},
        {"u&p&b", "Home", "anna", "pw", true},
        {"u", "Home", "anna", "", true},
        {"b", "Home", "", "", true},
        {"", "Home", "", "", true},
        {"", "", "", "", false},
        // Letters count only as whole pieces of the list.
        {"up&b", "Home", "", "", true},
    };
    // The same empty password gives two answers: "u&p" refuses it, while "u" accepts it because
    // the service does not ask for one. An empty name refuses the account even when optionals is
    // empty.
    for (const auto& c : cases) {
        EXPECT_EQ(
            AccountEditorRows::isStorable(*accountOf(c.optionals, c.name, c.user, c.password)),
            c.storable)
            << c.optionals << " " << c.name << "/" << c.user << "/" << c.password;
    }
}

TEST(AccountEditorRowsTest, TheEditorRowsFollowTheOptionalLettersAndMapTagsByTable) {
    TestSupport::freshDatabase();
    const struct {
        const char* optionals;
        QList<int> cellTags;
    } cases[] = {
        {"u&p", {301, 302, 303, 304}},
        {"u&p&b", {301, 302, 303, 304, 305}},
        {"b", {301, 302, 305}},
        {"ub", {301, 302}},
    };
    // "ub" is a single piece matching no letter, so only the two rows common to all cases remain.
    for (const auto& c : cases) {
        const AccountPtr account = accountOf(c.optionals, "Home", "anna", "pw");
        const AccountEditorRows rows = AccountEditorRows::build(*account, nullptr);
        QList<int> tags;
        for (const EditorRow& row : rows.rows()) {
            tags << row.cellTag;
        }
        EXPECT_EQ(tags, c.cellTags) << c.optionals;
    }
    const AccountPtr account = accountOf("u&p&b", "Home", "anna", "pw");
    account->setSenderPhoneNumber("3331234567");
    const AccountEditorRows rows = AccountEditorRows::build(*account, nullptr);
    // Cells and the fields inside them are numbered apart: 302 is looked up as a cell, 203 as a
    // field, and neither lookup accepts the other's numbers.
    EXPECT_EQ(rows.kindOfCellTag(302), AccountEditorRows::SmsType);
    EXPECT_EQ(rows.kindOfFieldTag(203), AccountEditorRows::Password);
    EXPECT_EQ(rows.kindOfFieldTag(204), AccountEditorRows::SenderNumber);
    EXPECT_EQ(rows.fieldTagOf(AccountEditorRows::Username), 202);
    // Tags that no row bears, even ones that arithmetic would place in a group, map to nothing.
    EXPECT_FALSE(rows.kindOfCellTag(306).has_value());
    EXPECT_FALSE(rows.kindOfCellTag(401).has_value());
    EXPECT_FALSE(rows.kindOfFieldTag(205).has_value());
    // Positions follow the tag order 301 to 305, so index 3 is the password row and index 4 the
    // sender number.
    EXPECT_TRUE(rows.rows().at(3).secure);
    EXPECT_EQ(rows.rows().at(4).value, "3331234567");
    // A new account offers its service; a stored one shows no arrow.
    EXPECT_FALSE(rows.rows().at(1).hideArrow);
    // Setting an id is what makes the account count as stored. The rows built earlier are not
    // asked again; a new build picks the id up.
    account->setAId(5);
    EXPECT_TRUE(AccountEditorRows::build(*account, nullptr).rows().at(1).hideArrow);
}
