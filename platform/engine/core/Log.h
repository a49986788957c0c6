// The engine's log. Misuse of an engine API is logged with file and line and
// the call returns without doing anything (it never throws).
// Thread-safe: lines from any thread are written whole.
// The format argument must be a literal; pass outside text through "%s".
#pragma once

#include <functional>
#include <string>

namespace engine {

// Debug: a miss that is part of normal use (a child asked to go that is not
// there); below the default threshold, so it is written only on request.
enum class LogLevel { Debug, Info, Warning, Error };

// Lines below `minimum` are dropped (Info unless set; Debug shows all).
void setLogThreshold(LogLevel minimum);
LogLevel logThreshold();

void logMessage(LogLevel level, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Receives every line instead of stderr (the line has no trailing newline).
// An empty function restores stderr. Called on the logging thread.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;
void setLogSinkForTesting(LogSink sink);

}  // namespace engine

#define ENGINE_LOG_DEBUG(...) ::engine::logMessage(::engine::LogLevel::Debug, __FILE__, __LINE__, __VA_ARGS__)
#define ENGINE_LOG_INFO(...) ::engine::logMessage(::engine::LogLevel::Info, __FILE__, __LINE__, __VA_ARGS__)
#define ENGINE_LOG_WARNING(...) \
    ::engine::logMessage(::engine::LogLevel::Warning, __FILE__, __LINE__, __VA_ARGS__)
// API misuse or a failure the caller must hear about.
#define ENGINE_LOG_ERROR(...) ::engine::logMessage(::engine::LogLevel::Error, __FILE__, __LINE__, __VA_ARGS__)
