// MailSenderAndr: the attachments' confinement and the two host steps.

#include "MailSenderAndr.h"

#include <utility>

#include "JniHelper.h"
#include "Log.h"
#include "engine/core/FileUtils.h"
#include "host/HostClasses.h"

namespace velmo {

namespace {

constexpr const char* kLogTag = "MailSenderAndr";
constexpr const char* kZipSignature = "([Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kMailSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// True when some "/"-separated part of the path is "..".
bool hasParentPart(const std::string& path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string MailSenderAndr::attachablePath(const std::string& path, const std::string& writableFolder) {
  if (path.empty() || writableFolder.empty() || hasParentPart(path)) return std::string();
  std::string folder = writableFolder;
  if (folder.back() != '/') folder += '/';
  if (path.front() != '/') return folder + path;
  if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) return path;
  return std::string();
}

void MailSenderAndr::WriteEmailTo(const std::string& first, const std::string& second, const std::string& third,
                                  const std::vector<std::string>& files) {
  const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
  std::vector<std::string> attached;
  for (const std::string& file : files) {
    std::string full = attachablePath(file, folder);
    if (full.empty()) {
      Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "Attachment outside the writable folder left out: %s",
                                   file.c_str());
      continue;
    }
    attached.push_back(std::move(full));
  }
  Log::getInstance()->writeLog(Log::LOG_INFO2, kLogTag, "No of attached files: %zu", attached.size());
  zipFilesJNI(attached, kArchiveName);
  sendMailJNI(first, second, third, kArchiveName);
}

void zipFilesJNI(const std::vector<std::string>& files, const std::string& archiveName) {
  const char* cls = host::classes::kDeviceHelper;
  if (!host::HostBridge::getInstance().hasMethod(cls, "zip", kZipSignature)) return;
  Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "%s", "Method Found");
  jni::callVoid(cls, "zip", kZipSignature, {host::Value(host::StringList(files)), host::Value(archiveName)});
}

void sendMailJNI(const std::string& first, const std::string& second, const std::string& third,
                 const std::string& fourth) {
  jni::callVoid(host::classes::kDeviceHelper, "WriteEmailTo", kMailSignature,
                {host::Value(first), host::Value(second), host::Value(third), host::Value(fourth)});
}

}  // namespace velmo
