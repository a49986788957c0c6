#pragma once
// Sends a mail with files of the app attached: the host packs the files into
// one archive "AppState.zip", then opens a mail with that archive. Both steps
// are static methods of the host's device class ("zip" and "WriteEmailTo");
// packing, where the archive goes and the mail itself are the host's work.
// Nothing reports whether either step succeeded.
//
// Attachments are confined to the writable folder: a relative path without
// ".." parts is taken inside it (the host receives the full path), an
// absolute one only when it lies inside it; any other path is left out of the
// archive and logged.
//
// Runs on the caller's thread; no state.

#include <string>
#include <vector>

namespace velmo {

class MailSenderAndr {
 public:
  static constexpr const char* kArchiveName = "AppState.zip";

  // The three texts go unchanged, in order, as the first three arguments of
  // the host's "WriteEmailTo"; the archive name is the fourth.
  static void WriteEmailTo(const std::string& first, const std::string& second, const std::string& third,
                           const std::vector<std::string>& files);

  // The full path of an attachment inside `writableFolder`, or "" when the
  // path may not be attached (empty, a ".." part, absolute elsewhere).
  static std::string attachablePath(const std::string& path, const std::string& writableFolder);
};

// The host's "zip" with the files and the archive name; nothing when the
// host lacks the method.
void zipFilesJNI(const std::vector<std::string>& files, const std::string& archiveName);
// The host's four-text "WriteEmailTo"; nothing when the host lacks the method.
void sendMailJNI(const std::string& first, const std::string& second, const std::string& third,
                 const std::string& fourth);

}  // namespace velmo
