#pragma once
// The game's application with its real screens, in-process, on a server
// set-up of tools/peers: the engine's stores in a sandbox, the placeholder
// art and sprite sheets, the test authority trusted, the session pointed at
// the set-up, and the stored account login a returning player has. The app
// is not launched (no splash, no deployment settings); the one launch seam
// the table needs on the way back to the lobby is filled as the launch fills it.
//
// Main thread only. One open at a time per process (the engine and its
// stores are process-wide). Close() (also the destructor) takes the table,
// the screens, the application and the session down in that order.

#include <memory>
#include <string>

#include "EngineSandbox.h"
#include "OnlineMainApp.h"
#include "XmppTestEnv.h"

class RummyApplication;

namespace e2e_client {

class ClientSession {
 public:
  ClientSession() = default;
  ~ClientSession() { Close(); }
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  // Opens the sandbox "<prefix>-XXXXXX", loads the art and finds the shipped
  // rules scripts (which rate and arrange the hand), installs the screens
  // on `app` (a plain RummyApplication when null) and starts the session on
  // `env`; false (with a test failure) when the sprite sheets are missing.
  bool Open(const std::string& prefix, const rummy_test::XmppTestEnv& env,
            std::unique_ptr<RummyApplication> app = nullptr);
  void Close();

  // Stores the account triple of `user` with `token` (valid for an hour),
  // as the web login leaves it, and starts the XMPP login; true once logged
  // in with my own information and the configuration in.
  bool LogInStored(const std::string& user, const std::string& token);

  RummyApplication* app() const { return app_.get(); }
  rummy_test::OnlineMainApp* session() const { return session_.get(); }
  const std::string& folder() const { return sandbox_.folder(); }

 private:
  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<RummyApplication> app_;
  bool open_ = false;
};

}  // namespace e2e_client
