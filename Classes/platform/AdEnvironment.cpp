/*
 * Keeps two process-wide flags in one static State, which the setters and getters share and
 * reset() replaces with a fresh one, both flags false.
 */
#include "platform/AdEnvironment.h"

namespace {
struct State {
    bool locationUse = false;
    bool started = false;
};

State& state() {
    static State current;
    return current;
}
}  // namespace

void AdEnvironment::setLocationUse(bool use) {
    state().locationUse = use;
}

bool AdEnvironment::locationUse() {
    return state().locationUse;
}

void AdEnvironment::start() {
    state().started = true;
}

bool AdEnvironment::isStarted() {
    return state().started;
}

void AdEnvironment::reset() {
    state() = State();
}
