#include "JoinSplittedFile.h"

#include "Log.h"
#include "MD5.h"
#include "engine/core/FileUtils.h"

namespace velmo {

JoinSplittedFile* JoinSplittedFile::getInstance() {
  static JoinSplittedFile instance;
  return &instance;
}

std::string JoinSplittedFile::cacheFileName(const std::string& key) { return md5(key) + ".vimg"; }

void JoinSplittedFile::joinWebPages(const std::vector<std::string>& partUrls, const std::string& joinedName,
                                    const Callback& callback) {
  auto report = [&callback](bool ok, const std::string& path) {
    if (callback) callback(ok, path);
  };
  if (partUrls.empty()) {
    report(false, "");
    return;
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string folder = files->getWritablePath();
  std::vector<unsigned char> joined;
  for (const std::string& url : partUrls) {
    const std::string partPath = folder + cacheFileName(url);
    if (!files->isFileExist(partPath)) {
      report(false, "");
      return;
    }
    const std::vector<unsigned char> part = files->getDataFromFile(partPath);
    joined.insert(joined.end(), part.begin(), part.end());
  }
  const std::string path = folder + cacheFileName(joinedName);
  if (!files->writeDataToFile(joined, path)) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "Could NOT write file : %s", path.c_str());
    report(false, "");
    return;
  }
  Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Wrote WebPage file : %s", path.c_str());
  report(true, path);
}

}  // namespace velmo
