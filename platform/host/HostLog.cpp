#include "host/HostLog.h"

#include <cstdio>
#include <mutex>

namespace host {
namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& sinkSlot() {
  static LogSink sink;
  return sink;
}
}  // namespace

void setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

void log(LogLevel level, const std::string& message) {
  LogSink sink;
  {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink = sinkSlot();
  }
  if (sink) {
    sink(level, message);
    return;
  }
  if (level != LogLevel::kDebug) {
    std::fprintf(stderr, "[host] %s\n", message.c_str());
  }
}

}  // namespace host
