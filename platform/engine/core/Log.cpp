/*
 * Drops messages below an atomic threshold, formats the rest into fixed buffers on the stack, and
 * hands each line to the sink or to stderr under one mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

std::mutex& logMutex() {
    // Never deleted, so code that logs during static destruction still finds a live mutex; the
    // sink below is kept the same way.
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

LogSink& sink() {
    static LogSink* s = new LogSink();
    return *s;
}

std::atomic<int>& threshold() {
    static std::atomic<int> minimum{static_cast<int>(LogLevel::Info)};
    return minimum;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

void setLogThreshold(LogLevel minimum) { threshold().store(static_cast<int>(minimum)); }

LogLevel logThreshold() { return static_cast<LogLevel>(threshold().load()); }

void logMessage(LogLevel level, const char* file, int line, const char* format, ...) {
    // Tested before formatting and locking, so a dropped line costs little.
    if (static_cast<int>(level) < threshold().load()) return;
    char body[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters plus the terminator.
    std::vsnprintf(body, sizeof body, format, args);
    va_end(args);
    char text[1200];
    std::snprintf(text, sizeof text, "[engine %s] %s:%d: %s", levelName(level), baseName(file), line, body);
    std::lock_guard<std::mutex> lock(logMutex());
    // The sink runs with the mutex held, so it must not log a line itself or replace the sink.
    if (sink()) {
        sink()(level, text);
    } else {
        std::fprintf(stderr, "%s\n", text);
    }
}

void setLogSinkForTesting(LogSink s) {
    std::lock_guard<std::mutex> lock(logMutex());
    sink() = std::move(s);
}

}  // namespace engine
