/*
 * Runs the server tool through the shell to start and stop a server whose files all live in one
 * temporary folder. The folder path ties the calls together: Start creates it, NewFolder adds to
 * it and Stop deletes it. Start begins with Stop, so a set-up can be started again at any time.
 */
#include "ServerSetup.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rummy_test {

namespace {

std::string Tool() { return std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/xmpp_server.py"; }

}  // namespace

std::string MakeTempFolder(const std::string& prefix) {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return std::string();
  return pattern + "/";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ServerSetup::Start(const std::string& prefix, const std::vector<std::string>& accounts,
                        const std::string& scenario) {
  Stop();
  dir_ = MakeTempFolder(prefix);
  if (dir_.empty()) {
    why_ = "no temp folder for the server set-up";
    return false;
  }
  std::string command = "/usr/bin/python3 " + Tool() + " start --dir " + dir_ + "srv";
  for (const std::string& account : accounts) command += " --account " + account;
  if (!scenario.empty()) command += " --scenario " + scenario;
  command += " > " + dir_ + "start.out 2>&1";
  started_ = std::system(command.c_str()) == 0;
  // Set before the check and cleared only at the end, since started() needs an empty why_. The
  // folder is kept on failure so that start.out can be read until the next Stop().
  why_ = "the server set-up did not start; see " + dir_ + "start.out";
  if (!started_) return false;
  if (!env_.Load(dir_ + "srv/xmpp-env.json") || (!scenario.empty() && !env_.HasGameService())) {
    why_ = "the server set-up wrote no usable " + dir_ + "srv/xmpp-env.json";
    return false;  // started_ stays set: Stop() still stops what runs
  }
  why_.clear();
  return true;
}

void ServerSetup::Stop() {
  // Tests the flag, not started(), which is false when the environment file was unusable though
  // the server runs.
  if (started_) {
    const std::string command = "/usr/bin/python3 " + Tool() + " stop --dir " + dir_ + "srv > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "stopping the server set-up failed\n");
    started_ = false;
  }
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  dir_.clear();
  env_ = XmppTestEnv();
  folders_ = 0;
}

std::string ServerSetup::NewFolder(const std::string& name) {
  if (dir_.empty()) return std::string();
  // One counter serves all names: "a" then "b" gives "a-0/" and "b-1/".
  const std::string folder = dir_ + name + "-" + std::to_string(folders_++) + "/";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return ec ? std::string() : folder;
}

}  // namespace rummy_test
