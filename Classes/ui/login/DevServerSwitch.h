#pragma once
// DevServerSwitch: the developer's server chooser on the login screen, a row
// of preset buttons that point the coming login at one pair of game (XMPP)
// server and login web server. The login screen adds it (tag 2200) only in
// builds made with the developer option RUMMY_DEVELOPER_BUILD.
//
// Beside the presets, a manual entry: a server box (27) and a port box (28)
// whose finished edits the screen hands back (takeBoxText), and SET (2203),
// which takes both, stores them and picks the login domain the host and port
// name (manualDomain).
//
// Main thread. The choice is stored under "loginserver", "loginport" and
// "logindomain" and becomes the screen's login domain. Live and Local also
// forget the stored login (the secret keys in the protected store) and log
// out. The development addresses are deployment settings: the defaults
// point at this machine.

#include <string>
#include <vector>

#include "engine/core/Node.h"

class LoginScene;

class DevServerSwitch : public engine::Node {
 public:
  struct Servers {
    std::string productionHost;
    std::string productionWeb;
    std::string developmentA = "127.0.0.1";
    std::string developmentB = "127.0.0.2";
    std::string presetP = "127.0.0.3";
    std::vector<std::string> developmentWeb = {"http://127.0.0.1:8081", "http://127.0.0.1:8082",
                                               "http://127.0.0.1:8083", "http://127.0.0.1:8084",
                                               "http://127.0.0.1:8085"};
  };
  struct Preset {
    const char* label;
    int tag;
    std::string host;
    std::string port;
    std::string web;
    bool clearsSession;
    bool logsOut;
    bool storesDomain;
  };

  // The switch for the screen (borrowed: the switch is its child).
  static DevServerSwitch* create(LoginScene* screen, const Servers& servers);
  // The eight presets in creation order.
  static std::vector<Preset> presets(const Servers& servers);

  static constexpr int kServerBoxTag = 27;
  static constexpr int kPortBoxTag = 28;
  static constexpr int kSetButtonTag = 2203;

  // A preset button's press (touch ended).
  void choose(int tag);

  // ---- Manual entry (DevServerSwitch_Manual.cpp) ----
  // Stores the current host, port and login domain, then shows the two
  // boxes with the stored server and port, and SET.
  void createServerAndPortEditBox();
  // SET (on the released touch): the boxes' host and port, the session id
  // forgotten, both stored, the login domain chosen, every preset grey.
  void setManualBtnPressed();
  // A finished edit of the server or port box becomes the host or port.
  void takeBoxText(const engine::Node* box, const std::string& text);
  // The login domain for a manually entered host and port: development A
  // with 5222 or 9222 and development B with 4222 or 3222 name their web
  // servers, another port on those hosts keeps the current domain, any other
  // host gives the production web server.
  static std::string manualDomain(const Servers& servers, const std::string& host, const std::string& port,
                                  const std::string& currentDomain);
  int chosenTag() const { return chosen_; }
  const std::string& host() const { return host_; }
  const std::string& port() const { return port_; }

  std::string getDescription() const override { return "DevServerSwitch"; }

 private:
  DevServerSwitch() = default;
  void build();
  // The chosen preset in the saved colour, the others grey (0: all grey).
  void paintPresets(int chosenTag);

  LoginScene* screen_ = nullptr;
  Servers servers_;
  int chosen_ = 0;
  std::string host_;
  std::string port_ = "5222";
};
