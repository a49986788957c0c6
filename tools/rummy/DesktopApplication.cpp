#include "DesktopApplication.h"

#include <memory>
#include <utility>

#include "jingle/buzz/XmppClientSettings.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CMainApp.h"

namespace rummy_tool {

DesktopApplication::DesktopApplication(std::string serverHost, int serverPort)
    : serverHost_(std::move(serverHost)), serverPort_(serverPort) {}

void DesktopApplication::showStartingScene() {
    // The splash's hand-over plays the tutorial; a later call (a login
    // finished on the web server) chooses as the app does.
    if (serverHost_.empty() && !tutorialShown_) {
        tutorialShown_ = true;
        if (!getMineInfo()) {
            setMineInfo(std::make_unique<CFriend>("Guest", "", kGuestAddress, ""));
            setMyName("Guest");
        }
        showInteractiveTutorialGame();
        return;
    }
    pointSessionAtServer();
    RummyApplication::showStartingScene();
}

// The launch made the session from the deployment's settings; the server
// given on the command line replaces their host and port.
void DesktopApplication::pointSessionAtServer() {
    CMainApp* session = getSession();
    if (!session) return;
    CMainApp::Config config = session->GetConfig();
    config.serverHost = serverHost_;
    config.serverPort = serverPort_;
    session->SetConfig(config);
    if (buzz::XmppClientSettings* settings = session->GetClientSettings()) {
        settings->server = talk_base::SocketAddress(serverHost_, serverPort_);
    }
}

}  // namespace rummy_tool
