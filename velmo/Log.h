#pragma once
// The one logger of the whole system.
//
// Every subsystem writes its diagnostic lines through writeLog under a level
// bit and a tag. A line passes the level mask, goes to the console log, and,
// by its level and the file-write switch, is appended to a log file in the
// writable folder. Called from every thread; the switches are meant to be set
// once at start-up.

#include <cstdarg>
#include <cstdint>
#include <string>

namespace velmo {

class Log {
 public:
  // Level bits.
  enum LOGLEVEL : uint32_t {
    LOG_ERROR = 1,
    LOG_WARNING = 2,
    LOG_DEBUG = 4,
    LOG_INFO = 8,
    LOG_INFO2 = 16,
    LOG_DEBUG_CONSOLE = 32,  // never written to the file
  };

  static Log* getInstance();
  static void Destruct();

  uint32_t getLogMask() const { return m_levelMask; }
  void setLogMask(uint32_t mask) { m_levelMask = mask; }

  // Switches file writing for levels other than 1 (level 1 is always written)
  // and names the file inside the writable folder; an empty name selects one
  // file per calendar day ("%Y-%m-%d.log.txt").
  void setFileWrite(bool on, const std::string& fileName);

  // The folder the log file lives in (ends with '/'). Set by the application
  // from the engine's writable folder; until then no file is written.
  void setWritablePath(const std::string& path) { m_writablePath = path; }

  // printf-style; a null format logs nothing. Message-only form: pass the
  // message as the tag and "\t" as the format; the message is then written
  // as it is, never read as a format.
  void writeLog(uint32_t level, const char* tag, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  void WriteLog(uint32_t level, const char* tag, std::string format, va_list args);

  void writeToFile(const std::string& line);
  std::string getLogFileName() const;
  static std::string getTimeStamp();  // local "%Y-%m-%d %H:%M:%S"

 private:
  Log() = default;

  static Log* s_instance;
  uint32_t m_levelMask = 1;
  bool m_fileWrite = false;
  std::string m_fileName;
  std::string m_writablePath;
};

}  // namespace velmo
