#pragma once
// The desktop's own opener of addresses, as a phone hands an address to its
// browser: `xdg-open` with the address as its only argument, started without
// a shell, and only when a display is there to show the page.
//
// Threads: any thread.

#include <functional>
#include <string>
#include <vector>

namespace host {

// The command that hands the address to the desktop's opener: {"xdg-open",
// address} when a display is named (`display` or `waylandDisplay` not empty,
// the values of $DISPLAY and $WAYLAND_DISPLAY) and the address is a web
// address (it begins with "http://" or "https://", any case); else empty.
// Other schemes (files, the desktop's own launchers) are never handed on: the
// addresses come from pages and the server.
std::vector<std::string> desktopOpenCommand(const std::string& address, const char* display,
                                            const char* waylandDisplay);

// Starts the program of argv[0], found on PATH, with argv as its arguments
// (no shell), and reaps it on a thread of its own; false when it cannot start.
bool startDetached(const std::vector<std::string>& argv);

// What runs a command of desktopOpenCommand: startDetached unless a test set
// its own (null puts startDetached back).
using CommandStarter = std::function<bool(const std::vector<std::string>& argv)>;
void setCommandStarterForTesting(CommandStarter starter);

// Hands the address to the desktop's opener when desktopOpenCommand, with
// this process's environment, gives a command; true when one was started.
bool openOnDesktop(const std::string& address);

}  // namespace host
