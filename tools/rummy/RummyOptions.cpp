/*
 * Turns the argument list into a RummyOptions in one pass from left to right, beginning with the
 * defaults of the struct. The first argument that does not parse sets the error text and ends the
 * pass, so the caller has to look at the error before using other fields. Options with a value
 * check the next argument first and then step over it.
 */
#include "RummyOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rummy_tool {

namespace {

// Accepts the text only when all of it is one finite number of 0 or more: "2.5" passes, "5s",
// "inf" and "-1" do not. Negative input is refused because a negative value in the options means a
// run without a time limit. The target is written on success only.
bool parseSeconds(const char* text, double* seconds) {
    // strtod sets errno on a range error but does not clear it, so a value left by an earlier call
    // would reject good input.
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(value) || value < 0) return false;
    *seconds = value;
    return true;
}

// "HOST" or "HOST:PORT" (port 1 to 65535).
bool parseServer(const char* text, std::string* host, int* port) {
    // Splits at the last colon: "lan:5223" gives host lan and port 5223. Without a colon the port
    // keeps the value the caller had, 5222 from the defaults. The host is written before the port
    // is checked, so after a false return it may already have changed.
    const std::string value(text);
    const std::size_t colon = value.rfind(':');
    *host = value.substr(0, colon);
    if (host->empty()) return false;
    if (colon == std::string::npos) return true;
    const std::string digits = value.substr(colon + 1);
    // Five digits at most keep atoi from overflowing, and the digit test refuses the signs and
    // blanks atoi would accept. 99999 gets past this line and fails the range test below.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const int number = std::atoi(digits.c_str());
    if (number < 1 || number > 65535) return false;
    *port = number;
    return true;
}

}  // namespace

RummyOptions parseRummyOptions(int argc, char** argv) {
    RummyOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Help does not end the pass, so a bad argument after it still sets the error as well.
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(arg, "--seconds") == 0) {
            // The bounds test comes first, so no argument past the end is parsed. i moves on only
            // after success.
            if (i + 1 >= argc || !parseSeconds(argv[i + 1], &options.seconds)) {
                options.error = "--seconds needs a number of seconds (0 or more)";
                return options;
            }
            ++i;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            // An empty value is refused because an empty string in the options means that the
            // option was not given. The same holds for the gallery, trust-ca and settings values
            // below.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                options.error = "--screenshot needs a file name";
                return options;
            }
            options.screenshot = argv[++i];
        } else if (std::strcmp(arg, "--gallery") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                options.error = "--gallery needs a folder";
                return options;
            }
            options.gallery = argv[++i];
        } else if (std::strcmp(arg, "--trust-ca") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                options.error = "--trust-ca needs a PEM file";
                return options;
            }
            options.trustCa = argv[++i];
        } else if (std::strcmp(arg, "--settings") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                options.error = "--settings needs a folder";
                return options;
            }
            options.settings = argv[++i];
        } else if (std::strcmp(arg, "--server") == 0) {
            if (i + 1 >= argc || !parseServer(argv[i + 1], &options.serverHost, &options.serverPort)) {
                options.error = "--server needs HOST or HOST:PORT";
                return options;
            }
            ++i;
        } else {
            // Arguments are compared whole, so a bare word and a joined form such as "--seconds=5"
            // both end up here.
            options.error = std::string("unknown option: ") + arg;
            return options;
        }
    }
    return options;
}

// Returns a string literal, which the caller must not free. The text is not derived from the
// parser, so a new option has to be added in both places.
const char* rummyUsage() {
    return "usage: rummy [--server HOST[:PORT] [--trust-ca PEM] [--settings DIR]] [--headless]\n"
           "             [--seconds N]\n"
           "             [--screenshot FILE] [--help]\n"
           "       rummy --gallery DIR\n"
           "  --server HOST[:PORT]  log in to that XMPP server (port 5222 by default); without it\n"
           "                     the app plays the offline tutorial table, which needs no server\n"
           "  --trust-ca PEM     also trust the roots in PEM (a local test authority) for this run's\n"
           "                     XMPP login, and only them for its web requests; certificates are\n"
           "                     still checked\n"
           "  --settings DIR     read config/builtin_settings.ini from DIR first (a local deployment)\n"
           "  --headless         no window; with --seconds, runs N seconds of virtual time at once\n"
           "  --seconds N        stop after N seconds and print the scene tree\n"
           "  --screenshot FILE  when the run ends, write what the screen shows to FILE (PNG)\n"
           "  --gallery DIR      write a screenshot of every screen and dialog, with sample data,\n"
           "                     into DIR with an index.html showing them all, then exit\n"
           "  --help             this text\n"
           "Without --seconds the app runs until SIGINT or SIGTERM (or the window closes).\n"
           "A window opens when a display is there, unless --headless is given.\n";
}

}  // namespace rummy_tool
