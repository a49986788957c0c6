#pragma once
// DevServerSwitch: the developer's server chooser on the login screen, a row
// of preset buttons that point the coming login at one pair of game (XMPP)
// server and login web server. The login screen adds it (tag 2200) only in
// builds made with the developer option RUMMY_DEVELOPER_BUILD.
//
// Main thread. The choice is stored under "loginserver", "loginport" and
// "logindomain" and becomes the screen's login domain. Live and Local also
// forget the stored login and log out. The development addresses are
// deployment settings: the defaults point at this machine.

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

  // A preset button's press (touch ended).
  void choose(int tag);
  int chosenTag() const { return chosen_; }
  const std::string& host() const { return host_; }
  const std::string& port() const { return port_; }

  std::string getDescription() const override { return "DevServerSwitch"; }

 private:
  DevServerSwitch() = default;
  void build();

  LoginScene* screen_ = nullptr;
  Servers servers_;
  int chosen_ = 0;
  std::string host_;
  std::string port_;
};
