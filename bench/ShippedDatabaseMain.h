#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "RatioReporter.h"
#include "platform/Folders.h"
#include "storage/SQLite.h"

// The main of a benchmark on the database: a first start's copy of the shipped file in a
// documents folder of its own, prepare() (filling the store), the benchmarks with their pairs'
// ratios, then finish() and the connection closed.
inline int runOnShippedDatabase(int argc, char** argv, std::vector<RatioReporter::Pair> pairs,
                                const std::function<void()>& prepare = {},
                                const std::function<void()>& finish = {}) {
    QCoreApplication application(argc, argv);
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    if (!SQLite::initDatabase().ok) {
        std::fprintf(stderr, "the shipped database is missing\n");
        return 1;
    }
    if (prepare) {
        prepare();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (finish) {
        finish();
    }
    SQLite::closeConnection();
    return 0;
}
