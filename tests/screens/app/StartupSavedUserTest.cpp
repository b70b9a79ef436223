/*
 * Checks that loadSavedUser fills the User singleton from two places: the username from
 * SettingsManager and the password from the shared credential store.
 */
#include <gtest/gtest.h>

#include "app/StartupServices.h"
#include "model/User.h"
#include "platform/CredentialStore.h"
#include "platform/InMemoryCredentialStore.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

TEST(StartupSavedUser, TheStartLoadsTheSavedUser) {
    TestSupport::freshDatabase();
    auto store = std::make_shared<InMemoryCredentialStore>();
    CredentialStore::setShared(store);
    SettingsManager::writeValue("anna", "mirvo_username");
    store->set("mirvo_password", "s3cret pw");
    // Reset so that the checks below cannot be met by a user another test left behind.
    User::resetInstance();

    StartupServices services;
    services.loadSavedUser();
    EXPECT_EQ(User::getInstance()->username(), "anna");
    EXPECT_EQ(User::getInstance()->password(), "s3cret pw");
    User::resetInstance();
}
