// A small stream logger to stderr.
//
//   LOG(LS_WARNING) << "dropped stanza from " << jid.Str();
//
// Text is always streamed, never used as a format string, so outside text
// is safe to log. Secrets (passwords, tokens) must not be streamed at all;
// `CryptString` has no stream operator for that reason.
//
// Lines below the minimum severity (default LS_INFO) cost one comparison.
// A test can capture lines with `LogMessage::SetSinkForTesting`.
// Thread-safety: logging and changing the level are safe from any thread.
#ifndef JINGLE_TALK_BASE_LOGGING_H_
#define JINGLE_TALK_BASE_LOGGING_H_

#include <functional>
#include <sstream>
#include <string>

namespace talk_base {

enum LoggingSeverity { LS_VERBOSE = 0, LS_INFO = 1, LS_WARNING = 2, LS_ERROR = 3, LS_NONE = 4 };

class LogMessage {
 public:
  using Sink = std::function<void(LoggingSeverity, const std::string& line)>;

  LogMessage(const char* file, int line, LoggingSeverity severity);
  ~LogMessage();  // writes the line
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;

  std::ostream& stream() { return stream_; }

  static bool Loggable(LoggingSeverity severity);
  // Lines of lower severity are dropped. LS_NONE silences everything.
  static void SetMinLevel(LoggingSeverity severity);
  static LoggingSeverity GetMinLevel();
  // Receives every written line instead of stderr; an empty sink restores
  // stderr. Returns the previous sink.
  static Sink SetSinkForTesting(Sink sink);

 private:
  LoggingSeverity severity_;
  std::ostringstream stream_;
};

namespace internal {
// Swallows the stream expression so the macro is one statement.
struct LogVoidify {
  void operator&(std::ostream&) {}
};
}  // namespace internal

}  // namespace talk_base

#define JINGLE_LOG(sev)                                          \
  !::talk_base::LogMessage::Loggable(::talk_base::sev)           \
      ? (void)0                                                  \
      : ::talk_base::internal::LogVoidify() &                    \
            ::talk_base::LogMessage(__FILE__, __LINE__, ::talk_base::sev).stream()

#ifndef LOG
#define LOG(sev) JINGLE_LOG(sev)
#endif

#endif  // JINGLE_TALK_BASE_LOGGING_H_
