#include "Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "HostCalls.h"
#include "engine/core/FileUtils.h"

namespace velmo {

namespace {

const char kDefaultTag[] = "\t";

std::mutex& consoleLock() {
  static std::mutex lock;
  return lock;
}

Log::ConsoleSink& consoleSink() {
  static Log::ConsoleSink sink;
  return sink;
}

std::mutex& instanceLock() {
  static std::mutex lock;
  return lock;
}

char priorityLetter(int priority) {
  switch (priority) {
    case Log::PRIORITY_DEBUG: return 'D';
    case Log::PRIORITY_INFO: return 'I';
    case Log::PRIORITY_WARN: return 'W';
    default: return 'E';
  }
}

// printf into a string, cut to Log::kMaxLine characters. `args` is used once.
std::string formatMessage(const char* format, va_list args) {
  va_list sizing;
  va_copy(sizing, args);
  const int wanted = std::vsnprintf(nullptr, 0, format, sizing);
  va_end(sizing);
  if (wanted <= 0) return std::string();
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(wanted), Log::kMaxLine);
  std::string text(length + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(length);
  return text;
}

}  // namespace

std::atomic<Log*> Log::s_instance{nullptr};

Log* Log::getInstance() {
  Log* log = s_instance.load(std::memory_order_acquire);
  if (log) return log;
  std::lock_guard<std::mutex> lock(instanceLock());
  log = s_instance.load(std::memory_order_relaxed);
  if (!log) {
    log = new Log();
    s_instance.store(log, std::memory_order_release);
  }
  return log;
}

void Log::Destruct() {
  std::lock_guard<std::mutex> lock(instanceLock());
  delete s_instance.exchange(nullptr);
}

void Log::setFileWrite(bool on, const std::string& fileName) {
  std::fputs("Reached setFileWrite in log", stderr);
  {
    std::lock_guard<std::mutex> lock(m_settingsLock);
    m_fileName = fileName;
  }
  m_fileWrite.store(on);
  setFileWriteJNI(on);
}

void Log::setWritablePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_settingsLock);
  m_writablePath = path;
  if (!m_writablePath.empty() && m_writablePath.back() != '/') m_writablePath += '/';
}

void Log::writeLog(uint32_t level, const char* tag, const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  WriteLog(level, tag, std::string(format), args);
  va_end(args);
}

void Log::writeLogUnchecked(uint32_t level, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteLog(level, tag, std::string(format), args);
  va_end(args);
}

void Log::WriteLog(uint32_t level, const char* tag, const std::string& format, va_list args) {
  if ((level & m_levelMask.load(std::memory_order_relaxed)) == 0) return;
  std::string line;
  if (format.size() == 1 && format[0] == '\t') {
    // Message-only form: the message goes out as data, never as a format, so
    // a percent sign in it cannot read arguments that were never passed.
    line = tag ? tag : "";
    if (line.size() > kMaxLine) line.resize(kMaxLine);
    tag = kDefaultTag;
  } else {
    line = formatMessage(format.c_str(), args);
  }
  // A line cut at the limit loses its line feed, as the fixed buffer would.
  if (line.size() < kMaxLine) line += '\n';
  writeConsole(priorityOf(level), tag ? tag : "", line);
  if (level != LOG_DEBUG_CONSOLE && (m_fileWrite.load() || level == LOG_ERROR)) writeToFile(line);
}

void Log::writeConsole(int priority, const char* tag, const std::string& line) {
  std::lock_guard<std::mutex> lock(consoleLock());
  if (consoleSink()) {
    consoleSink()(priority, tag, line);
    return;
  }
  std::fprintf(stderr, "%c/%s: %s", priorityLetter(priority), tag, line.c_str());
}

void Log::setConsoleSinkForTesting(ConsoleSink sink) {
  std::lock_guard<std::mutex> lock(consoleLock());
  consoleSink() = std::move(sink);
}

int Log::priorityOf(uint32_t level) {
  switch (level) {
    case LOG_ERROR: return PRIORITY_ERROR;
    case LOG_WARNING: return PRIORITY_WARN;
    case LOG_DEBUG: return PRIORITY_DEBUG;
    case LOG_INFO:
    case LOG_INFO2: return PRIORITY_INFO;
    case LOG_DEBUG_CONSOLE: return PRIORITY_DEBUG;
    default: return PRIORITY_ERROR;  // several bits, or a bit above 32
  }
}

void Log::writeToFile(const std::string& line) {
  const std::string path = getLogFileName();
  std::lock_guard<std::mutex> lock(m_fileLock);
  std::ofstream out(path, std::ios::app);
  if (!out) {
    writeConsole(PRIORITY_ERROR, "File Error", "Can't Open " + path + " Log File\n");
    return;
  }
  out << line;
}

std::string Log::getLogFileName() const {
  std::string folder;
  std::string name;
  {
    std::lock_guard<std::mutex> lock(m_settingsLock);
    folder = m_writablePath;
    name = m_fileName;
  }
  if (folder.empty()) folder = engine::FileUtils::getInstance()->getWritablePath();
  if (!name.empty()) return folder + name;
  const std::string stamp = getTimeStamp();
  return folder + stamp.substr(0, stamp.find(' ')) + ".log.txt";
}

std::string Log::getTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[20];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return buffer;
}

}  // namespace velmo
