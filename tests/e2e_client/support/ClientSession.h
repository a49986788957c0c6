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
#include "tests/support/AppUnderTest.h"

namespace e2e_client {

// What Open sets up besides the sandbox, the art, the screens and the session.
struct ClientOptions {
  std::string prefix;           // the sandbox folder is "<prefix>-XXXXXX"
  int port = 0;                 // the port the session dials (a relay's); 0: the set-up's own
  bool rulesScripts = true;     // false: the shipped rules scripts (which rate and arrange the hand) are not found
  std::unique_ptr<rummy_test::AppUnderTest> app;  // a plain RummyApplication when null
};

class ClientSession {
 public:
  ClientSession() = default;
  ~ClientSession() { Close(); }
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  // Opens the sandbox, loads the art, installs the screens on the options'
  // application and starts the session on `env`; false with the reason in
  // `why` when the sandbox or a sprite sheet is missing. Needs no GoogleTest.
  bool Open(ClientOptions options, const rummy_test::XmppTestEnv& env, std::string* why);
  // The same with every option on and a plain application; a test failure
  // instead of a reason.
  bool Open(const std::string& prefix, const rummy_test::XmppTestEnv& env);
  void Close();

  // Stores the account triple of `user` with `token` (valid for an hour),
  // as the web login leaves it, and starts the XMPP login; the caller plays
  // the engine until it is done.
  void StartStoredLogin(const std::string& user, const std::string& token);
  // StartStoredLogin, then true once logged in with my own information and
  // the configuration in.
  bool LogInStored(const std::string& user, const std::string& token);

  // The application object, reached as the tests do (its get() is the object).
  rummy_test::AppUnderTest* app() const { return app_.get(); }
  rummy_test::OnlineMainApp* session() const { return session_.get(); }
  const std::string& folder() const { return sandbox_.folder(); }

 private:
  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
  bool open_ = false;
};

}  // namespace e2e_client
