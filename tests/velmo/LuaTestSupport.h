#pragma once
// Test support of the script bridge: a fixture with a fresh writable folder
// and a fresh engine Lua state, and a fake web manager installed as the
// bridge's hooks (downloads are answered when the test says so).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <lua.hpp>

#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/lua/LuaEngine.h"

namespace velmo_lua_test {

// Holds downloads until finish() answers them; the cache file of a url is
// "<folder>cache_<n>.lua" once its download finished well.
class FakeWebManager {
 public:
  explicit FakeWebManager(std::string folder) : folder_(std::move(folder)) {}

  velmo::LuaBridgeHooks hooks() {
    velmo::LuaBridgeHooks h;
    h.getWebPage = [this](velmo::VRequest* request) {
      if (refuseDownloads) {
        delete request;
        return -1;
      }
      int id = nextId_++;
      request->requestId = id;
      pending_.emplace_back(request);
      downloads.push_back(request->url);
      return id;
    };
    h.cancelRequest = [this](int id) { cancelled.push_back(id); };
    h.isFileExist = [this](const std::string& url) { return std::filesystem::exists(cacheFile(url)); };
    h.getCompleteFileName = [this](const std::string& url, const std::string&) { return cacheFile(url); };
    h.uploadData = [this](velmo::VRequest* request) {
      uploads.push_back(*request);
      delete request;
    };
    h.sendLuaInfo = [this](const velmo::LuaObject& object, velmo::LuaBridgeHooks::PacketDone done) {
      packets.push_back(object);
      packetDone.push_back(std::move(done));
    };
    return h;
  }

  // Answers the oldest pending download of the url: on success the body is
  // written to the cache file first. False when none is pending.
  bool finish(const std::string& url, bool ok, const std::string& body = "") {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if ((*it)->url != url) continue;
      std::unique_ptr<velmo::VRequest> request(std::move(*it));
      pending_.erase(it);
      if (ok) std::ofstream(cacheFile(url)) << body;
      velmo::VResponse response;
      response.url = url;
      response.isError = !ok;
      response.requestId = request->requestId;
      if (request->callback) request->callback(&response);
      return true;
    }
    return false;
  }

  size_t pendingCount() const { return pending_.size(); }

  std::string cacheFile(const std::string& url) {
    auto found = files_.find(url);
    if (found == files_.end()) found = files_.emplace(url, folder_ + "cache_" + std::to_string(files_.size()) + ".lua").first;
    return found->second;
  }

  bool refuseDownloads = false;  // answer -1, as without network
  std::vector<std::string> downloads;
  std::vector<int> cancelled;
  std::vector<velmo::VRequest> uploads;
  std::vector<velmo::LuaObject> packets;
  std::vector<velmo::LuaBridgeHooks::PacketDone> packetDone;

 private:
  std::string folder_;
  int nextId_ = 1;
  std::vector<std::unique_ptr<velmo::VRequest>> pending_;
  std::map<std::string, std::string> files_;
};

class LuaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-lua-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
    folder_ = std::string(buffer.data()) + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::LuaEngine::getInstance()->reset();
    web_ = std::make_unique<FakeWebManager>(folder_);
    velmo::LuaHelper::setBridgeHooks(web_->hooks());
    velmo::LuaManager::destruct();
  }

  void TearDown() override {
    velmo::LuaManager::destruct();
    velmo::LuaHelper::setBridgeHooks({});
    web_.reset();
    engine::LuaEngine::end();
    engine::FileUtils::getInstance()->setWritablePath("");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  lua_State* L() { return engine::LuaEngine::getInstance()->getLuaState(); }

  // Runs Lua text in the shared state; fails the test on an error.
  void run(const std::string& code) {
    std::string message;
    ASSERT_EQ(engine::LuaEngine::getInstance()->executeString(code, &message), 0) << message;
  }

  // Writes a script file into the writable folder and returns its path.
  std::string writeScript(const std::string& name, const std::string& code) {
    std::string path = folder_ + name;
    std::ofstream(path) << code;
    return path;
  }

  // Loads the bridge's system functions into the state (as a load does).
  void registerSystemFunctions() {
    velmo::LuaHelper::registerCppFunction();
    velmo::LuaHelper::registerDbFunctions();
  }

  std::string folder_;
  std::unique_ptr<FakeWebManager> web_;
};

}  // namespace velmo_lua_test
