// Command line of the desktop app.
#pragma once

#include <string>

namespace rummy_tool {

struct RummyOptions {
    bool headless = false;
    // Negative: run until SIGINT or SIGTERM.
    double seconds = -1.0;
    bool help = false;
    // When set, the screen is written there as PNG once the run ends.
    std::string screenshot;
    // The XMPP server to log in to; empty: the offline tutorial table.
    std::string serverHost;
    int serverPort = 5222;
    // A PEM file of roots trusted beside the built-in ones for this run (a
    // local test authority); empty for none.
    std::string trustCa;
    // A folder searched before the shipped resources, so that its
    // config/builtin_settings.ini names the servers of a local deployment.
    std::string settings;
    // When set, no game runs: the screenshot gallery is written into that folder.
    std::string gallery;
    // Set when the command line does not parse; says what is wrong.
    std::string error;
};

RummyOptions parseRummyOptions(int argc, char** argv);
const char* rummyUsage();

}  // namespace rummy_tool
