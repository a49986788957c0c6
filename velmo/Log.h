#pragma once
// The one logger of the whole system.
//
// Every subsystem writes its diagnostic lines through writeLog under a level
// bit and a tag. A line passes the level mask, goes to the console log (the
// stand-in of the phone's system log) with a priority derived from its level,
// and, by its level and the file-write switch, is appended to a log file in
// the writable folder.
//
// Threads: writeLog may be called from every thread at once. The mask and the
// switch are atomics; the file name and folder are guarded by a lock, and each
// file append opens, writes and closes the file under its own lock, so lines
// never interleave and nothing is lost when the process dies. Formatting uses
// heap buffers of the calling thread, never large stack buffers.
// getInstance creates the logger once, also when two threads race; Destruct
// must only be called while no other thread logs.
//
// Never log a secret (token, password, one-time code, session id).

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>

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

  // Priorities of the console log, as the phone's system log numbers them.
  enum Priority : int { PRIORITY_DEBUG = 3, PRIORITY_INFO = 4, PRIORITY_WARN = 5, PRIORITY_ERROR = 6 };

  // Receives every console line (priority, tag, line with its line feed).
  // Called on the logging thread, under the console lock: it must not log.
  using ConsoleSink = std::function<void(int priority, const std::string& tag, const std::string& line)>;

  // Lines longer than this are cut.
  static constexpr std::size_t kMaxLine = 65535;

  static Log* getInstance();
  static void Destruct();

  uint32_t getLogMask() const { return m_levelMask.load(); }
  void setLogMask(uint32_t mask) { m_levelMask.store(mask); }

  // Switches file writing for levels other than 1 (level 1 is always written)
  // and names the file inside the writable folder; an empty name selects one
  // file per calendar day ("%Y-%m-%d.log.txt"). Tells the host's log class.
  void setFileWrite(bool on, const std::string& fileName);
  bool getFileWrite() const { return m_fileWrite.load(); }

  // The folder the log file lives in (a trailing '/' is added). Empty, the
  // default, uses the engine's writable folder.
  void setWritablePath(const std::string& path);

  // printf-style; a null format logs nothing. Message-only form: pass the
  // message as the tag and "\t" as the format; the message is then written
  // as it is, never read as a format, under a one-TAB tag.
  void writeLog(uint32_t level, const char* tag, const char* format, ...) __attribute__((format(printf, 4, 5)));
  // The same with the format as a string object.
  template <typename S, typename... Args,
            typename = std::enable_if_t<std::is_same<std::decay_t<S>, std::string>::value>>
  void writeLog(uint32_t level, const char* tag, const S& format, Args... args) {
    writeLogUnchecked(level, tag, format.c_str(), args...);
  }
  // The worker of both writeLog forms.
  void WriteLog(uint32_t level, const char* tag, const std::string& format, va_list args);

  // Appends a finished line (it ends in a line feed) to the log file.
  void writeToFile(const std::string& line);
  // The full path of the current log file.
  std::string getLogFileName() const;
  // The local time as "%Y-%m-%d %H:%M:%S".
  static std::string getTimeStamp();

  // Replaces the console (empty restores stderr). Any thread.
  static void setConsoleSinkForTesting(ConsoleSink sink);
  // The console priority of a level.
  static int priorityOf(uint32_t level);

 private:
  Log() = default;
  // writeLog without the compile-time format check, for formats held in strings.
  void writeLogUnchecked(uint32_t level, const char* tag, const char* format, ...);
  static void writeConsole(int priority, const char* tag, const std::string& line);

  static std::atomic<Log*> s_instance;
  std::atomic<uint32_t> m_levelMask{1};
  std::atomic<bool> m_fileWrite{false};
  mutable std::mutex m_settingsLock;  // guards m_fileName and m_writablePath
  std::string m_fileName;
  std::string m_writablePath;
  std::mutex m_fileLock;  // one append at a time
};

}  // namespace velmo
