#pragma once
// The scripted HTTP/HTTPS test server (tools/peers/http_server.py) as a child
// process of a test: started with a scenario, waited for until it has written
// its info file (ports, CA), stopped and cleaned up in the destructor.
//
// The test program finds the server through the environment variable
// RUMMY_PEERS_DIR. Each peer gets a fresh state folder, so tests may run in
// parallel. Records of what the server received are read from its record
// file (one JSON object per line, written before the server replies).

#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace velmo_test {

// A loopback port nothing listens on: bound, read back, closed.
inline int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

class HttpPeer {
 public:
  // One request as the server recorded it.
  struct Record {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    std::map<std::string, std::string> headers;  // lower-case names
    std::map<std::string, std::string> form;     // parsed form fields, when a form was posted
  };

  // Starts the server; ok() tells whether it came up (error() says why not).
  explicit HttpPeer(const std::string& scenarioPath, double limitSeconds = 30.0) {
    const char* peers = std::getenv("RUMMY_PEERS_DIR");
    if (peers == nullptr || *peers == '\0') {
      error_ = "RUMMY_PEERS_DIR is not set";
      return;
    }
    char pattern[] = "/tmp/velmo-http-peer-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
      error_ = "cannot make a state folder";
      return;
    }
    stateDir_ = pattern;
    const std::string script = std::string(peers) + "/http_server.py";
    const std::string info = stateDir_ + "/info.json";
    std::vector<std::string> args = {"/usr/bin/python3", script, "--scenario", scenarioPath,
                                     "--state-dir", stateDir_ + "/state", "--info", info};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      pid_ = -1;
      error_ = "cannot start " + script;
      return;
    }
    waitForInfo(info, limitSeconds);
  }

  ~HttpPeer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    if (!stateDir_.empty()) std::filesystem::remove_all(stateDir_, ignored);
  }

  HttpPeer(const HttpPeer&) = delete;
  HttpPeer& operator=(const HttpPeer&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& httpUrl() const { return httpUrl_; }
  const std::string& httpsUrl() const { return httpsUrl_; }
  const std::string& wrongHostUrl() const { return wrongHostUrl_; }
  const std::string& caFile() const { return caFile_; }

  // From now on records() leaves out what was received so far (tests that
  // share one peer call it first).
  void skipExistingRecords() {
    std::ifstream in(recordsFile_);
    std::string line;
    skipped_ = 0;
    while (std::getline(in, line)) ++skipped_;
  }

  // Every request received with this path (all when empty), in order.
  std::vector<Record> records(const std::string& path = std::string()) const {
    std::vector<Record> found;
    std::ifstream in(recordsFile_);
    std::string line;
    for (std::size_t i = 0; i < skipped_ && std::getline(in, line); ++i) {
    }
    while (std::getline(in, line)) {
      rapidjson::Document doc;
      doc.Parse(line.c_str());
      if (doc.HasParseError() || !doc.IsObject()) continue;
      Record record;
      record.method = text(doc, "method");
      record.path = text(doc, "path");
      record.query = text(doc, "query");
      record.body = text(doc, "body");
      readObject(doc, "headers", &record.headers);
      readObject(doc, "form", &record.form);
      if (path.empty() || record.path == path) found.push_back(record);
    }
    return found;
  }

 private:
  static std::string text(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    return it->value.GetString();
  }

  static void readObject(const rapidjson::Value& object, const char* name, std::map<std::string, std::string>* out) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsObject()) return;
    for (auto m = it->value.MemberBegin(); m != it->value.MemberEnd(); ++m) {
      if (m->value.IsString()) (*out)[m->name.GetString()] = m->value.GetString();
    }
  }

  // The server writes the info file whole (rename), once it listens.
  void waitForInfo(const std::string& info, double limitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        error_ = "the HTTP peer exited before listening";
        return;
      }
      std::ifstream in(info);
      if (in) {
        std::stringstream all;
        all << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(all.str().c_str());
        if (!doc.HasParseError() && doc.IsObject()) {
          httpUrl_ = text(doc, "http_url");
          httpsUrl_ = text(doc, "https_url");
          wrongHostUrl_ = text(doc, "wrong_host_url");
          caFile_ = text(doc, "ca_file");
          recordsFile_ = text(doc, "records_file");
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "the HTTP peer did not start in time";
  }

  pid_t pid_ = -1;
  std::string stateDir_;
  std::string error_;
  std::string httpUrl_;
  std::string httpsUrl_;
  std::string wrongHostUrl_;
  std::string caFile_;
  std::string recordsFile_;
  std::size_t skipped_ = 0;
};

}  // namespace velmo_test
