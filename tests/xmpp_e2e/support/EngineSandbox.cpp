/*
 * Switches the process-wide stores to a test folder and back. Open() sets the path before
 * reloading the stores, so they read from the new folder; Close() undoes this and deletes only a
 * folder made here.
 */
#include "EngineSandbox.h"

#include <filesystem>

#include "ServerSetup.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/talk_base/SocketAddress.h"

namespace rummy_test {

bool EngineSandbox::Open(const std::string& prefix, const std::string& folder) {
  // Ends any earlier use first, while folder_ and owned_ still describe it.
  Close();
  owned_ = folder.empty();
  folder_ = owned_ ? MakeTempFolder(prefix) : folder;
  if (folder_.empty()) return false;
  engine::FileUtils::getInstance()->setWritablePath(folder_);
  engine::UserDefault::getInstance()->reloadForTesting();
  engine::SecureStore::getInstance()->reloadForTesting();
  talk_base::SocketAddress::clearCache();
  open_ = true;
  return true;
}

void EngineSandbox::Close() {
  if (open_) {
    engine::Director::getInstance()->resetForTesting();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    open_ = false;
  }
  if (owned_ && !folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Clearing both makes a second Close(), such as the destructor's, do nothing.
  folder_.clear();
  owned_ = false;
}

}  // namespace rummy_test
