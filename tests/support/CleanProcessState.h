#pragma once

#include <gtest/gtest.h>

// Puts every process-wide part of the program back as a fresh start has it, before each test:
// the alert queue and presenter, the held draft, the user, the request counter and transport,
// the contact and settings caches, the fakes tests put in, and the documents folder. So the
// suites pass in any order and in one process, as they do one test per process under ctest.
class CleanProcessState : public ::testing::EmptyTestEventListener {
public:
    static void reset();

    void OnTestStart(const ::testing::TestInfo& test) override;
};
