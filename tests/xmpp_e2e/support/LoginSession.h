#pragma once
// One real login of the game's XMPP client at kit level (a buzz::XmppPump
// with the game's login: STARTTLS, SASL PLAIN with the device fields) on the
// calling thread, with the plain bytes the client writes recorded, and a pump
// of the calling thread run until the session opens or closes.
//
// Calling thread only: the client, its tasks and its socket live on the
// thread that made this object; they run only while Run(), Disconnect() or
// Pump() pump it. Header-only (the login benchmark uses it too).

#include <chrono>
#include <string>
#include <vector>

#include "RecordingSocket.h"
#include "TestTls.h"
#include "xmpp/login/XmppClientConnection.h"
#include "XmppTestEnv.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace rummy_test {

class LoginSession : public sigslot::has_slots<> {
 public:
  LoginSession() { buzz::XmppClientConnection::Configure(pump_.client()); }

  // TLS over OpenSSL trusting the built-in roots and, when given, `ca`.
  static void SetUpTls(const std::string& ca) { TrustRoots(ca); }

  // The settings the game fills, for `user` on `xmpp_host`.
  static buzz::XmppClientSettings Settings(const XmppTestEnv& env, const std::string& user,
                                           const std::string& password, const std::string& xmpp_host) {
    buzz::XmppClientSettings s;
    s.user = user;
    s.host = xmpp_host;
    s.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl(password));
    s.resource = "Rummy";
    s.useTls = true;
    s.server = talk_base::SocketAddress(env.server_host, env.port);
    s.platform = "android";
    s.platform_store = "playstore_android";
    s.device_model = "Kestrel 7";
    s.device_oem = "Fernwick";
    s.device_osver = "14";
    s.networkType = "WIFI";
    s.version = "4.2.1";
    s.deviceid = "dev-1234";
    s.path = "/data/app/rummy";
    s.mac_add = "02:00:00:00:00:00";
    s.adv_id = "";  // not known yet
    s.deviceid2 = "a1b2c3";
    s.packageName = "com.example.rummy";
    return s;
  }

  // Logs in and pumps until the session is open or closed (or 20 s pass).
  buzz::XmppEngine::State Run(const buzz::XmppClientSettings& settings) {
    pump_.client()->SignalStateChange.connect(this, &LoginSession::OnState);
    pump_.DoLogin(settings, new RecordingSocket(settings, &written), nullptr);
    PumpWhile([this] { return state() != buzz::XmppEngine::STATE_OPEN; });
    return state();
  }
  // Closes the stream and pumps until the client saw the close.
  void Disconnect() {
    pump_.DoDisconnect();
    PumpWhile([] { return true; });
  }
  // Runs the client's socket and tasks for up to `ms` milliseconds.
  void Pump(int ms = 5) { thread_.ProcessMessages(ms); }

  // Sends an empty query in `ns` to the game service at `serviceDomain` (a
  // scripted service's cue for the pushes that wait on it); true once it is
  // written out.
  bool AskService(const std::string& serviceDomain, const std::string& ns) {
    return client()->SendRaw("<iq type='get' id='ask" + std::to_string(++asked_) + "' to='" + serviceDomain +
                             "'><query xmlns='" + ns + "'/></iq>") == buzz::XMPP_RETURN_OK;
  }

  buzz::XmppEngine::State state() { return pump_.client()->GetState(); }
  buzz::XmppClient* client() { return pump_.client(); }

  std::string written;  // the plain bytes the client wrote
  std::vector<int> states;

 private:
  template <class F>
  void PumpWhile(F more) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (more() && state() != buzz::XmppEngine::STATE_CLOSED && std::chrono::steady_clock::now() < deadline) {
      Pump();
    }
  }
  void OnState(buzz::XmppEngine::State s) { states.push_back(s); }

  int asked_ = 0;
  talk_base::PhysicalSocketServer socket_server_;
  talk_base::AutoThread thread_{&socket_server_};
  buzz::XmppPump pump_;
};

}  // namespace rummy_test
