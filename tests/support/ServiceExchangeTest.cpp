/*
 * Gives each test the starting state of a new client and a running service, and clears the request
 * and user state again afterwards.
 */
#include "support/ServiceExchangeTest.h"

#include "model/MirvoContact.h"
#include "model/User.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

void ServiceExchangeTest::SetUp() {
    TestSupport::freshDatabase();
    MirvoContact::resetClassState();
    RequestManager::reset();
    User::resetInstance();
    // A failed start leaves SetUp here, so no host is written.
    ASSERT_TRUE(m_service.start()) << m_service.errorString().toStdString();
    SettingsManager::writeValue(m_service.host(), SettingsKeys::MirvoDefaultHost);
    RequestManager::initHosts();
}

void ServiceExchangeTest::TearDown() {
    RequestManager::reset();
    User::resetInstance();
}
