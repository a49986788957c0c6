#pragma once
// What the lobby (MainScene) and its choosers use of areas built beside
// them: the in-app web pages, the tutorial screens, the session's state and
// the makers of other areas' screens (RummyApplication::setLobbySeams). Filled
// by whoever builds those areas (the screens' room at start); an empty seam
// does nothing, a question answers the default its line names, a maker gives
// null.
//
// Main thread. Namespace appcore: the application core's records.

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace appcore {

struct LobbySeams {
  // processWebViewWithData(address, title, kind, extra, signed): an in-app page.
  std::function<void(const std::string& address, const std::string& title, int kind, const std::string& extra,
                     bool signedPage)>
      openPage;
  // openWeb of the address signed with the promotional salt, empty title, "0", "0".
  std::function<void(const std::string& address)> openSignedPage;
  // geturlWithSecuritySalt(address, "0", "0"); empty: the address as it is.
  // The signed address is a secret: never log it.
  std::function<std::string(const std::string& address)> signAddress;
  std::function<void()> openKycWebPage;
  // The offline tutorial tables (13 and 21 cards).
  std::function<void()> showInteractiveTutorialGame;
  std::function<void()> show21InteractiveTutorialGame;
  // The XMPP client's state (0 none, 1 connecting, 2 logging in, 3 open,
  // 4 closed, -1 no login started); empty: the lobby shows a session text only
  // while logged in; -1: it shows none.
  std::function<int()> jabberState;
  // Tells the server the app was installed (CJabber::InstallNotify).
  std::function<void()> installNotify;
  // The tournament text of the last money update (kept by the session); empty: "".
  std::function<std::string()> tournamentInfoText;
  // Makers (autoreleased, not attached), or null: the 21-card tutorial
  // chooser, the rules page of a game type, an information view (title, text).
  std::function<engine::Node*()> createTwentyOneTutorialChooser;
  std::function<engine::Node*(const std::string& gameType)> createGameRulesLayer;
  std::function<engine::Node*(const std::string& title, const std::string& text)> createInformationView;
  // The 21-card rules page (getZiveziRule21RummyUrl) and the 21-card
  // information page (getLearn21RummyTutorialUrl): the page the
  // configuration names, else the game's built-in one; empty: the
  // configured page alone.
  std::function<std::string()> twentyOneRulesPage;
  std::function<std::string()> twentyOneInfoPage;
};

}  // namespace appcore
