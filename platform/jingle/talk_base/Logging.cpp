/*
 * Builds one line per LogMessage object: the constructor streams the prefix, the caller adds text,
 * and the destructor emits the result to the sink or stderr. The minimum level is atomic, so
 * Loggable takes no lock, while g_sink_mutex is held for the whole emission and keeps lines from
 * different threads apart.
 */
#include "jingle/talk_base/Logging.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace talk_base {

namespace {
std::atomic<int> g_min_level{LS_INFO};
std::mutex g_sink_mutex;
LogMessage::Sink g_sink;  // guarded by g_sink_mutex

const char* SeverityName(LoggingSeverity s) {
  switch (s) {
    case LS_VERBOSE: return "VERBOSE";
    case LS_INFO: return "INFO";
    case LS_WARNING: return "WARNING";
    case LS_ERROR: return "ERROR";
    case LS_NONE: break;
  }
  return "NONE";
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
}  // namespace

LogMessage::LogMessage(const char* file, int line, LoggingSeverity severity)
    : severity_(severity) {
  stream_ << "[" << SeverityName(severity) << "] " << BaseName(file) << ":" << line << ": ";
}

LogMessage::~LogMessage() {
  const std::string text = stream_.str();
  std::lock_guard<std::mutex> lock(g_sink_mutex);
  if (g_sink) {
    // The sink runs with the non-recursive g_sink_mutex held, so it must not log or replace the
    // sink itself.
    g_sink(severity_, text);
    return;
  }
  // Written with "%s": the text is data, never a format.
  std::fprintf(stderr, "%s\n", text.c_str());
}

bool LogMessage::Loggable(LoggingSeverity severity) {
  // LS_NONE has the highest value and would pass any minimum, hence the separate test.
  return severity != LS_NONE && static_cast<int>(severity) >= g_min_level.load();
}

void LogMessage::SetMinLevel(LoggingSeverity severity) { g_min_level.store(severity); }

LoggingSeverity LogMessage::GetMinLevel() {
  return static_cast<LoggingSeverity>(g_min_level.load());
}

LogMessage::Sink LogMessage::SetSinkForTesting(Sink sink) {
  std::lock_guard<std::mutex> lock(g_sink_mutex);
  Sink previous = std::move(g_sink);
  g_sink = std::move(sink);
  return previous;
}

}  // namespace talk_base
