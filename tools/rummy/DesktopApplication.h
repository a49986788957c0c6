// The desktop app's application object: with no server given, the first
// scene after the splash is the offline tutorial table (which needs no
// server and no account: a local guest sits at it; leaving it goes to the
// login screen, as for any logged-out player); given a server, the app logs
// in there as on a phone.
#pragma once

#include <string>

#include "Classes/app/RummyApplication.h"

namespace rummy_tool {

class DesktopApplication : public RummyApplication {
 public:
    // An empty host plays the offline tutorial table.
    DesktopApplication(std::string serverHost, int serverPort);

    void showStartingScene() override;

    // The guest's address at the offline tutorial table.
    static constexpr const char* kGuestAddress = "guest@tutorial.quandrelo.local/Rummy";

 private:
    void pointSessionAtServer();

    std::string serverHost_;
    int serverPort_;
    bool tutorialShown_ = false;
};

}  // namespace rummy_tool
