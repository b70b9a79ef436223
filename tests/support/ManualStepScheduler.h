#pragma once

#include <QList>

#include <functional>
#include <map>

#include "screens/blocks/StepScheduler.h"

// Steps run only when a test says so, so the windows between them can be entered.
class ManualStepScheduler : public StepScheduler {
public:
    int schedule(int ms, std::function<void()> work) override {
        m_steps[++m_last] = {ms, std::move(work)};
        return m_last;
    }
    void cancel(int handle) override { m_steps.erase(handle); }

    // Runs the steps due, oldest first, including those they schedule; answers their delays.
    QList<int> runAll() {
        QList<int> delays;
        while (!m_steps.empty()) {
            auto first = m_steps.begin();
            Step step = std::move(first->second);
            m_steps.erase(first);
            delays.append(step.ms);
            step.work();
        }
        return delays;
    }
    size_t pending() const { return m_steps.size(); }

private:
    struct Step {
        int ms;
        std::function<void()> work;
    };
    std::map<int, Step> m_steps;
    int m_last = 0;
};
