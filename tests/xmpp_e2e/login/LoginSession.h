#pragma once
// One real login of the game's XMPP client against the test server set-up
// of tools/peers (Prosody with the test authority): the environment file it
// writes, a socket that records the plain bytes the client writes (above
// TLS), and a pump on the calling thread run until the session opens or
// closes. Shared by the end-to-end tests and the login benchmark.

#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "OpenSSLAdapter.h"
#include "XmppClientConnection.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace rummy_test {

// What tools/peers/xmpp_server.py wrote into its environment file.
struct XmppTestEnv {
  std::string host;         // the XMPP domain
  std::string server_host;  // the name the server's certificate carries
  int port = 0;
  std::string ca;
  std::map<std::string, std::string> passwords;  // user -> password
  std::map<std::string, std::string> bad_cert_hosts;

  // Reads the file named by RUMMY_XMPP_ENV; false with `why` when missing.
  static bool Load(XmppTestEnv* env, std::string* why) {
    const char* path = std::getenv("RUMMY_XMPP_ENV");
    if (!path || !*path) {
      *why = "RUMMY_XMPP_ENV is not set (run through ctest, which starts the server)";
      return false;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (!in || doc.HasParseError() || !doc.IsObject() || !doc.HasMember("c2s_port")) {
      *why = std::string("no server set-up in ") + path;
      return false;
    }
    env->host = doc["host"].GetString();
    env->server_host = doc["server_host"].GetString();
    env->port = doc["c2s_port"].GetInt();
    env->ca = doc["ca"].GetString();
    for (const auto& account : doc["accounts"].GetArray()) {
      env->passwords[account["user"].GetString()] = account["password"].GetString();
    }
    for (const auto& entry : doc["bad_cert_hosts"].GetObject()) {
      env->bad_cert_hosts[entry.name.GetString()] = entry.value.GetString();
    }
    return true;
  }
};

// An XmppSocket that keeps a copy of every byte the client writes (the
// plain stream, before TLS).
class RecordingSocket : public buzz::AsyncSocket, public sigslot::has_slots<> {
 public:
  explicit RecordingSocket(const buzz::XmppClientSettings& settings, std::string* written)
      : inner_(settings), written_(written) {
    inner_.SignalConnected.connect(this, &RecordingSocket::OnConnected);
    inner_.SignalSSLConnected.connect(this, &RecordingSocket::OnSSLConnected);
    inner_.SignalClosed.connect(this, &RecordingSocket::OnClosed);
    inner_.SignalRead.connect(this, &RecordingSocket::OnRead);
    inner_.SignalError.connect(this, &RecordingSocket::OnError);
  }
  State state() override { return inner_.state(); }
  Error error() override { return inner_.error(); }
  int GetError() override { return inner_.GetError(); }
  bool Connect(const talk_base::SocketAddress& address) override { return inner_.Connect(address); }
  bool Read(char* data, size_t len, size_t* len_read) override {
    return inner_.Read(data, len, len_read);
  }
  bool Write(const char* data, size_t len) override {
    written_->append(data, len);
    return inner_.Write(data, len);
  }
  bool Close() override { return inner_.Close(); }
  bool StartTls(const std::string& domain) override { return inner_.StartTls(domain); }

 private:
  void OnConnected() { SignalConnected(); }
  void OnSSLConnected() { SignalSSLConnected(); }
  void OnClosed() { SignalClosed(); }
  void OnRead() { SignalRead(); }
  void OnError() { SignalError(); }

  buzz::XmppSocket inner_;
  std::string* written_;
};

// One login on the calling thread.
class LoginSession : public sigslot::has_slots<> {
 public:
  LoginSession() { buzz::XmppClientConnection::Configure(pump_.client()); }

  // TLS over OpenSSL trusting the system's roots and, when given, `ca`.
  static void SetUpTls(const std::string& ca) {
    talk_base::OpenSSLAdapter::Install();
    talk_base::InitializeSSL();
    talk_base::OpenSSLAdapter::RootCertificates roots;
    roots.extra_file = ca;
    talk_base::OpenSSLAdapter::SetRootCertificates(roots);
  }

  // The settings the game fills, for `user` on `xmpp_host`.
  static buzz::XmppClientSettings Settings(const XmppTestEnv& env, const std::string& user,
                                           const std::string& password,
                                           const std::string& xmpp_host) {
    buzz::XmppClientSettings s;
    s.user = user;
    s.host = xmpp_host;
    s.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl(password));
    s.resource = "Rummy";
    s.useTls = true;
    s.server = talk_base::SocketAddress(env.server_host, env.port);
    s.platform = "android";
    s.platform_store = "playstore_android";
    s.device_model = "Pixel 7";
    s.device_oem = "Google";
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

  buzz::XmppEngine::State state() { return pump_.client()->GetState(); }
  buzz::XmppClient* client() { return pump_.client(); }

  std::string written;  // the plain bytes the client wrote
  std::vector<int> states;

 private:
  template <class F>
  void PumpWhile(F more) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (more() && state() != buzz::XmppEngine::STATE_CLOSED &&
           std::chrono::steady_clock::now() < deadline) {
      thread_.ProcessMessages(5);
    }
  }
  void OnState(buzz::XmppEngine::State s) { states.push_back(s); }

  talk_base::PhysicalSocketServer socket_server_;
  talk_base::AutoThread thread_{&socket_server_};
  buzz::XmppPump pump_;
};

}  // namespace rummy_test
