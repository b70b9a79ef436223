/*
 * Checks how AccountPaneRows turns a name and three account lists into four sections of tagged
 * rows, and how target() leads from a tag back to a kind and a zero-based index. A tag alone
 * identifies a row, so the tests pin its uniqueness across sections as well as its value. The
 * accounts are built in memory.
 */
#include <gtest/gtest.h>

#include "model/Account.h"
#include "model/SocialService.h"
#include "screens/accounts/AccountPaneRows.h"

namespace {
// The username derives from the name, "B" giving "B-user", so a label check can tell which of the
// two fields a row shows.
std::shared_ptr<Account> account(const QString& name) {
    auto made = std::make_shared<Account>();
    made->setName(name);
    made->setUsername(name + "-user");
    return made;
}

QList<int> tags(const EditorSection& section) {
    QList<int> out;
    for (const EditorRow& row : section.list) {
        out << row.cellTag;
    }
    return out;
}

TEST(AccountPaneRowsTest, FourGroupsWithTheirTagsAndOnlyOperatorAccountsEditable) {
    auto network = std::make_shared<SocialService>();
    network->setName("Chirp");
    network->setUsername("anna_c");
    const QList<std::shared_ptr<Account>> sites{account("A"), account("B")};
    // One network object fills two places and must still give two rows, 301 and 302, with 302
    // leading to index 1.
    const AccountPaneRows rows("anna", {network, network}, sites, {account("M"), account("A")});
    ASSERT_EQ(rows.sections().size(), 4);
    EXPECT_EQ(tags(rows.sections()[0]), QList<int>({201}));
    EXPECT_EQ(rows.sections()[0].list[0].rightLabel, "anna");
    EXPECT_EQ(tags(rows.sections()[1]), QList<int>({301, 302}));
    EXPECT_EQ(rows.sections()[1].list[0].rightLabel, "anna_c");
    // The add row stands last although 400 is the lowest tag, and it is absent from
    // editableCellList().
    EXPECT_EQ(tags(rows.sections()[2]), QList<int>({401, 402, 400}));
    EXPECT_EQ(rows.sections()[2].list[1].rightLabel, "B-user");
    EXPECT_EQ(tags(rows.sections()[3]), QList<int>({501, 502}));
    EXPECT_EQ(rows.editableCellList(), QList<int>({401, 402}));
    EXPECT_EQ(rows.target(402).kind, AccountPaneRows::OperatorAccount);
    EXPECT_EQ(rows.target(402).index, 1);
    EXPECT_EQ(rows.target(400).kind, AccountPaneRows::AddAccount);
    EXPECT_EQ(rows.target(502).kind, AccountPaneRows::Signature);
    EXPECT_EQ(rows.target(502).index, 1);
    EXPECT_EQ(rows.target(302).index, 1);
    EXPECT_EQ(rows.target(999).kind, AccountPaneRows::None);
}

TEST(AccountPaneRowsTest, AHundredAccountsNeverTakeASignatureTag) {
    QList<std::shared_ptr<Account>> many;
    // With 120 accounts, plain counting from 401 would end at 520 and run through 501, where the
    // signature tags begin.
    for (int i = 0; i < 120; ++i) {
        many << account(QString::number(i));
    }
    const AccountPaneRows rows("anna", {}, many, many);
    const QList<int> siteTags = tags(rows.sections()[2]);
    QSet<int> seen;
    for (const EditorSection& section : rows.sections()) {
        for (int tag : tags(section)) {
            EXPECT_FALSE(seen.contains(tag)) << tag;
            seen.insert(tag);
        }
    }
    // Position 119 is the last account, since the add row comes after the accounts.
    EXPECT_EQ(rows.target(siteTags[119]).kind, AccountPaneRows::OperatorAccount);
    EXPECT_EQ(rows.target(siteTags[119]).index, 119);
    EXPECT_EQ(rows.target(501).kind, AccountPaneRows::Signature);
    EXPECT_EQ(rows.target(501).index, 0);
    EXPECT_EQ(rows.editableCellList().size(), 120);
}

TEST(AccountPaneRowsTest, WithNoOperatorAccountOnlyTheAddRowIsListed) {
    const AccountPaneRows rows("anna", {}, {}, {});
    EXPECT_EQ(tags(rows.sections()[2]), QList<int>({400}));
    EXPECT_TRUE(rows.editableCellList().isEmpty());
}
}  // namespace
