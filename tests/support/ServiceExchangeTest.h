#pragma once

#include <gtest/gtest.h>

#include "support/LocalService.h"

// A test against the local service: a fresh database, the contact, request and user state of a
// first start, and the service running with the main endpoint pointed at it. A fixture that
// adds to SetUp calls this one first and stops when it failed (HasFatalFailure()).
class ServiceExchangeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    LocalService m_service;
};
