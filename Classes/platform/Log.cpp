/*
 * Holds one program-wide sink that line() asks first and setSink() swaps.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::line(const QString& text) {
    if (const Sink& sink = currentSink()) {
        sink(text);
        return;
    }
    // Kept in a variable so that the bytes outlive the fprintf() call.
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}
