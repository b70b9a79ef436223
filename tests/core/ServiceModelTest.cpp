/*
 * Checks the model objects on their own, without a database or a transport. Service and Account
 * build their display names by the same rules, with an account taking the cost from the service it
 * owns.
 */
#include <gtest/gtest.h>

#include "model/Account.h"
#include "model/Service.h"
#include "model/SocialService.h"
#include "support/TestSupport.h"

// The letters are joined with &. Appending to an empty list gives "f" without a leading separator.
TEST(ServiceModelTest, OptionalLettersAreTestedAndAppended) {
    Service service;
    EXPECT_EQ(service.optionals(), "u&p");
    EXPECT_EQ(service.name(), "");
    EXPECT_TRUE(service.hasOptional("p"));
    EXPECT_FALSE(service.hasOptional("b"));
    service.addOptional("f");
    EXPECT_EQ(service.optionals(), "u&p&f");
    service.setOptionals("");
    EXPECT_FALSE(service.hasOptional("p"));
    service.addOptional("f");
    EXPECT_EQ(service.optionals(), "f");
}

// A cost of 0 or -3 is appended as " 0cent." or " -3cent.", while a positive cost is left out. The
// short form removes each "SMS", matching case, and trims the rest before the cost is added: "SMS
// Top SMS\n" becomes "Top", but "sms basic" stays whole.
TEST(ServiceModelTest, DisplayNamesShowTheCostOnlyWhenItIsZeroOrLess) {
    struct Case {
        QString name;
        int cost;
        QString complete;
        QString withoutPrefix;
    } cases[] = {
        {"Classic SMS", 5, "Classic SMS", "Classic"},
        {"Classic SMS", 0, "Classic SMS 0cent.", "Classic 0cent."},
        {"Classic SMS", -3, "Classic SMS -3cent.", "Classic -3cent."},
        {"SMS", 1, "SMS", ""},
        {"SMS Top SMS\n", 2, "SMS Top SMS\n", "Top"},
        {"sms basic", 0, "sms basic 0cent.", "sms basic 0cent."},
    };
    for (const Case& c : cases) {
        Service service;
        service.setName(c.name);
        service.setCost(c.cost);
        EXPECT_EQ(service.completeName(), c.complete) << c.name.toStdString();
        EXPECT_EQ(service.completeNameWithoutPrefix(), c.withoutPrefix) << c.name.toStdString();

        Account account;
        account.setName(c.name);
        account.service()->setCost(c.cost);
        EXPECT_EQ(account.completeName(), c.complete) << c.name.toStdString();
        EXPECT_EQ(account.completeNameWithoutPrefix(), c.withoutPrefix) << c.name.toStdString();
    }
}

TEST(ServiceModelTest, ASocialLoginIsCompleteWithBothParts) {
    SocialService social;
    EXPECT_FALSE(social.isComplete());
    social.setUsername("me");
    EXPECT_FALSE(social.isComplete());
    social.setPassword("secret");
    EXPECT_TRUE(social.isComplete());
    social.setUsername("");
    EXPECT_FALSE(social.isComplete());
}

// Each account needs its own service object, or setting the cost on one would change the other.
TEST(ServiceModelTest, ANewAccountHasABlankServiceOfItsOwn) {
    Account first;
    Account second;
    ASSERT_TRUE(first.service());
    EXPECT_NE(first.service(), second.service());
    EXPECT_EQ(first.service()->sId(), 0);
    EXPECT_EQ(first.aId(), 0);
    EXPECT_FALSE(first.defaultAccount());
    first.setPasswordUnavailable(true);
    // Setting a password clears the unavailable flag.
    first.setPassword("typed");
    EXPECT_FALSE(first.passwordUnavailable());
}
