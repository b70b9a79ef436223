#pragma once

#include <QObject>

#include "service/Response.h"
#include "service/ResponseDelegate.h"

#include <QStringList>

// Counts what a request reported and keeps the last reply; with a journal (a list that outlives
// it), it also writes each report there, so that a report reaching it after its deletion
// leaves a trace.
class RecordingResponseDelegate : public QObject, public ResponseDelegate {
public:
    void requestSuccess(const Response& response) override {
        ++successes;
        last = response;
        if (journal != nullptr) {
            journal->append(name + " success");
        }
    }
    void requestError() override {
        ++errors;
        if (journal != nullptr) {
            journal->append(name + " error");
        }
    }

    int reports() const { return successes + errors; }

    int successes = 0;
    int errors = 0;
    Response last;
    QStringList* journal = nullptr;
    QString name;
};
