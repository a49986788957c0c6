#include "host/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "host/HostLog.h"

extern char** environ;

namespace host {
namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size() ||
        std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i])) {
      return false;
    }
  }
  return true;
}

bool named(const char* value) { return value != nullptr && *value != '\0'; }

std::mutex& starterMutex() {
  static std::mutex m;
  return m;
}

CommandStarter& starter() {
  static CommandStarter held;
  return held;
}

}  // namespace

std::vector<std::string> desktopOpenCommand(const std::string& address, const char* display,
                                            const char* waylandDisplay) {
  if (!named(display) && !named(waylandDisplay)) return {};
  if (!startsWithNoCase(address, "http://") && !startsWithNoCase(address, "https://")) return {};
  if (address.find('\0') != std::string::npos) return {};
  return {"xdg-open", address};
}

bool startDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  const int failed = ::posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
  if (failed != 0) {
    log(LogLevel::kWarning, "DesktopOpener: cannot start " + argv.front());
    return false;
  }
  // The opener may wait for the browser; its exit is collected here so no
  // finished child is left behind.
  std::thread([child] {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void setCommandStarterForTesting(CommandStarter replacement) {
  std::lock_guard<std::mutex> lock(starterMutex());
  starter() = std::move(replacement);
}

bool openOnDesktop(const std::string& address) {
  const std::vector<std::string> command =
      desktopOpenCommand(address, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  if (command.empty()) return false;
  CommandStarter run;
  {
    std::lock_guard<std::mutex> lock(starterMutex());
    run = starter();
  }
  return run ? run(command) : startDetached(command);
}

}  // namespace host
