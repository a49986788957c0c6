// The support mail with attachments over the desktop host: the archive step
// before the mail step, the attachments confined to the writable folder,
// UTF-8 paths, and a host without the archive method.
#include "velmo/MailSenderAndr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "VelmoHostFixture.h"
#include "host/HostClasses.h"

namespace {

using velmo_analytics_test::LogCapture;
namespace cls = host::classes;

class MailSenderAndrTest : public velmo_host_test::HostFixture {
 protected:
  std::vector<std::string> zipped() const {
    const auto calls = desktop_->calls(cls::kDeviceHelper, "zip");
    if (calls.size() != 1) return {"zip called " + std::to_string(calls.size()) + " times"};
    EXPECT_EQ(calls[0].args[1].asString(), "AppState.zip");
    return calls[0].args[0].asStringList();
  }
};

TEST_F(MailSenderAndrTest, TheFilesArePackedThenTheMailNamesTheArchive) {
  LogCapture log;
  velmo::MailSenderAndr::WriteEmailTo("support@x", "Subject", "Body", {"logs/a.txt", folder_ + "b.db"});
  EXPECT_EQ(zipped(), (std::vector<std::string>{folder_ + "logs/a.txt", folder_ + "b.db"}));
  const auto mails = desktop_->calls(cls::kDeviceHelper, "WriteEmailTo");
  ASSERT_EQ(mails.size(), 1u);
  std::vector<std::string> texts;
  for (const auto& arg : mails[0].args) texts.push_back(arg.asString());
  EXPECT_EQ(texts, (std::vector<std::string>{"support@x", "Subject", "Body", "AppState.zip"}));
  EXPECT_EQ(log.count("MailSenderAndr No of attached files: 2"), 1);
}

TEST_F(MailSenderAndrTest, AnEmptyListStillPacksAnEmptyArchiveAndOpensTheMail) {
  LogCapture log;
  velmo::MailSenderAndr::WriteEmailTo("a", "b", "c", {});
  EXPECT_EQ(zipped(), std::vector<std::string>{});
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "WriteEmailTo").size(), 1u);
  EXPECT_EQ(log.count("No of attached files: 0"), 1);
}

TEST_F(MailSenderAndrTest, PathsOutsideTheWritableFolderAreLeftOut) {
  LogCapture log;
  velmo::MailSenderAndr::WriteEmailTo("a", "b", "c",
                                      {"/etc/passwd", "../secret", "logs/../../x", folder_ + "../y", "", "ok.txt"});
  EXPECT_EQ(zipped(), std::vector<std::string>{folder_ + "ok.txt"});
  EXPECT_EQ(log.count("Attachment outside the writable folder left out"), 5);
  EXPECT_EQ(log.count("No of attached files: 1"), 1);
}

TEST_F(MailSenderAndrTest, TheAttachablePathRule) {
  const struct {
    std::string path, folder, full;
  } cases[] = {
      {"a.txt", "/w/", "/w/a.txt"},
      {"a.txt", "/w", "/w/a.txt"},
      {"d/a..b.txt", "/w/", "/w/d/a..b.txt"},
      {"/w/d/a.txt", "/w/", "/w/d/a.txt"},
      {"/w", "/w/", ""},
      {"/w/", "/w/", ""},
      {"/wx/a.txt", "/w/", ""},
      {"/w/../etc/passwd", "/w/", ""},
      {"..", "/w/", ""},
      {"d/..", "/w/", ""},
      {"", "/w/", ""},
      {"a.txt", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmo::MailSenderAndr::attachablePath(c.path, c.folder), c.full) << c.path << " in " << c.folder;
  }
}

TEST_F(MailSenderAndrTest, NonAsciiPathsReachTheHostAsUtf8) {
  velmo::MailSenderAndr::WriteEmailTo("a", "b", "c", {"journal-\xc3\xa9t\xc3\xa9-\xe0\xa4\xb0.txt"});
  EXPECT_EQ(zipped(), std::vector<std::string>{folder_ + "journal-\xc3\xa9t\xc3\xa9-\xe0\xa4\xb0.txt"});
}

TEST_F(MailSenderAndrTest, WithoutTheArchiveMethodTheMailIsStillOpened) {
  desktop_->removeMethod(cls::kDeviceHelper, "zip");
  LogCapture log;
  velmo::MailSenderAndr::WriteEmailTo("a", "b", "c", {"x.txt"});
  EXPECT_FALSE(log.mentions("Method Found"));
  EXPECT_EQ(desktop_->calls(cls::kDeviceHelper, "WriteEmailTo").size(), 1u);
}

}  // namespace
