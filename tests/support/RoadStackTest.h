#pragma once

#include <QString>

#include "support/PhoneStack.h"
#include "support/RoadTest.h"

// A road that starts on a stack in the phone window; the stack and its screens go before the
// service and the presenter do.
class RoadStackTest : public RoadTest, protected PhoneStack {
protected:
    void TearDown() override;

    // The screen the factory makes under the name, pushed onto the stack; null, and a failure,
    // when it makes none.
    ViewController* pushScreen(const QString& name, bool animated = false);
};
