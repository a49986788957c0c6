#pragma once
// One set-up of tools/peers (Prosody with the test authority and the scripted
// game service playing lobby.json) for this program, and the game service's
// stanza log read back as records.
//
// Main thread of the test program (or of the invitee child, which only reads
// the environment file). Start() runs the set-up tool and blocks until it has
// written its environment file; Stop() ends what Start() started.

#include <string>
#include <vector>

namespace lobby_e2e {

// What the set-up tool wrote into DIR/xmpp-env.json.
struct ServerInfo {
  std::string envFile;        // path of the environment file itself
  std::string host;           // XMPP domain ("rummy.test")
  std::string serverHost;     // name to connect to and check the certificate against
  int port = 0;               // client port
  std::string ca;             // PEM file of the test authority
  std::string serviceDomain;  // the game service ("game.rummy.test")
  std::string serviceLog;     // JSON lines of every stanza the service saw

  // Reads `path`; false when it is missing or incomplete.
  bool Load(const std::string& path);
};

// One line of the game service's log.
struct LoggedStanza {
  std::string dir;  // "in" (received) or "out" (sent)
  std::string kind, type, id, from, to, ns, xml;
};

// The stanzas logged so far (events and unreadable lines left out).
std::vector<LoggedStanza> ReadServiceLog(const std::string& path);

// The body text of the first `name` child of the stanza's query in `ns`;
// empty when the stanza, its query or the child is missing.
std::string QueryChildText(const LoggedStanza& stanza, const std::string& ns, const std::string& name);
// Whether the stanza's query in `ns` has a `name` child.
bool QueryHasChild(const LoggedStanza& stanza, const std::string& ns, const std::string& name);

// A fresh folder under the system's temp folder, with a trailing '/';
// empty on failure.
std::string MakeTempFolder(const std::string& prefix);

class LobbyServer {
 public:
  // The accounts of this program: the player and the invited friend
  // (Facebook logins "fb_<id>" with their tokens as passwords).
  static constexpr const char* kPlayerId = "3101";
  static constexpr const char* kPlayerToken = "fbtok-asha";
  static constexpr const char* kFriendId = "3102";
  static constexpr const char* kFriendToken = "fbtok-ravi";

  ~LobbyServer() { Stop(); }

  // Starts the set-up in a fresh temp folder; false with why() when it did not.
  bool Start();
  void Stop();

  const ServerInfo& info() const { return info_; }
  const std::string& why() const { return why_; }
  // A fresh folder inside the set-up's temp folder (removed by Stop()).
  std::string NewFolder(const std::string& name);

 private:
  std::string dir_;
  ServerInfo info_;
  std::string why_;
  bool started_ = false;
  int folders_ = 0;
};

}  // namespace lobby_e2e
