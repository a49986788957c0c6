/*
 * Gates the installer behind a check made by the host through JNI: the file must exist, then pass,
 * and only then is it handed over.
 */
#include "UpdatePackage.h"

#include "engine/core/FileUtils.h"
#include "host/HostClasses.h"
#include "velmo/GameHelper.h"
#include "velmo/JniHelper.h"
#include "velmo/Log.h"

namespace {

constexpr const char* kLogTag = "UpdatePackage";

}  // namespace

bool UpdatePackage::installIfVerified(const std::string& path) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (path.empty() || !files->isFileExist(path)) return false;
  GameHelper::logCrash(kLogTag, "verify package");
  // The trailing false is the fallback answer, so a check that cannot run counts as failed.
  const bool verified =
      velmo::jni::callBool(host::classes::kActivity, kVerifyMethod, kVerifySignature, {path}, false);
  if (!verified) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "%s", "the update package failed its check and was deleted");
    files->removeFile(path);
    return false;
  }
  GameHelper::install_Apk(path);
  return true;
}
