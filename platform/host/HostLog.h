#pragma once
// The host layer's log seam. The host library knows no logger of the game, so
// its few lines (missing methods, dropped callbacks) go to a sink that the
// game or a test may replace. Thread-safe; the sink may be called from any
// thread and must not call back into the host layer.

#include <functional>
#include <string>

namespace host {

enum class LogLevel { kDebug, kWarning, kError };

using LogSink = std::function<void(LogLevel, const std::string& message)>;

// Replaces the sink; an empty sink restores the default (stderr, warnings and errors only).
void setLogSink(LogSink sink);

// Writes one line through the sink. The message is passed as data, never as a format.
void log(LogLevel level, const std::string& message);

}  // namespace host
