#include "Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

namespace velmo {

namespace {

constexpr std::size_t kBufferSize = 65536;
const char kDefaultTag[] = "\t";

const char* priorityName(uint32_t level) {
  switch (level) {
    case 1: return "E";
    case 2: return "W";
    case 4: return "D";
    case 8:
    case 16: return "I";
    case 32: return "D";
    default: return "E";
  }
}

}  // namespace

Log* Log::s_instance = nullptr;

Log* Log::getInstance() {
  if (!s_instance) s_instance = new Log();
  return s_instance;
}

void Log::Destruct() {
  delete s_instance;
  s_instance = nullptr;
}

void Log::setFileWrite(bool on, const std::string& fileName) {
  std::fputs("Reached setFileWrite in log", stderr);
  m_fileWrite = on;
  m_fileName = fileName;
}

void Log::writeLog(uint32_t level, const char* tag, const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  WriteLog(level, tag, std::string(format), args);
  va_end(args);
}

void Log::WriteLog(uint32_t level, const char* tag, std::string format, va_list args) {
  if ((level & m_levelMask) == 0) return;
  std::vector<char> message(kBufferSize);
  if (format.size() == 1 && format[0] == '\t') {
    // Message-only form: the message goes out as data, never as a format, so
    // a percent sign in it cannot read arguments that were never passed.
    std::snprintf(message.data(), message.size(), "%s", tag ? tag : "");
    tag = kDefaultTag;
  } else {
    std::vsnprintf(message.data(), message.size(), format.c_str(), args);
  }
  std::vector<char> line(kBufferSize);
  std::snprintf(line.data(), line.size(), "%s\n", message.data());
  std::fprintf(stderr, "%s/%s: %s", priorityName(level), tag ? tag : "", line.data());
  if (level != LOG_DEBUG_CONSOLE && (m_fileWrite || level == LOG_ERROR)) writeToFile(line.data());
}

void Log::writeToFile(const std::string& line) {
  if (m_writablePath.empty()) return;
  const std::string path = getLogFileName();
  std::ofstream out(path, std::ios::app);
  if (!out) {
    std::fprintf(stderr, "E/File Error: Can't Open %s Log File\n", path.c_str());
    return;
  }
  out << line;
}

std::string Log::getLogFileName() const {
  if (!m_fileName.empty()) return m_writablePath + m_fileName;
  const std::string stamp = getTimeStamp();
  return m_writablePath + stamp.substr(0, stamp.find(' ')) + ".log.txt";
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
