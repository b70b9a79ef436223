#pragma once

#include <QObject>

#include "service/Response.h"
#include "service/ResponseDelegate.h"

// Counts what a request reported and keeps the last reply.
class RecordingResponseDelegate : public QObject, public ResponseDelegate {
public:
    void requestSuccess(const Response& response) override {
        ++successes;
        last = response;
    }
    void requestError() override { ++errors; }

    int reports() const { return successes + errors; }

    int successes = 0;
    int errors = 0;
    Response last;
};
