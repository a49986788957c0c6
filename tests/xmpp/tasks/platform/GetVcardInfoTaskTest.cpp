// The game's vCards: the fetch and store requests, and how replies update
// the record and write pictures (only under plain file names).
#include "xmpp/tasks/platform/GetVcardInfoTask.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

namespace fs = std::filesystem;
using buzz::GetVcardInfoTask;
using gametest::Golden;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GetVcardInfoTaskTest : public gametest::GameTaskTest {
 protected:
  void SetUp() override {
    GameTaskTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "vcardtestXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    GameTaskTest::TearDown();
  }
  // Sends `info` (fetch or store) to the game service, feeds `reply_body` as
  // a reply to "me@localhost/Rummy" and returns the record the callback got.
  std::unique_ptr<VCardInfoStrt> RoundTrip(VCardInfoStrt* info, bool store, const std::string& reply_type,
                                           const std::string& reply_body) {
    auto* task = new GetVcardInfoTask();
    const buzz::Jid to(gametest::kServiceDomain);
    EXPECT_EQ(store ? task->SendSetVcard(info, to) : task->SendGetVcard(info, to), buzz::XMPP_RETURN_OK);
    std::unique_ptr<VCardInfoStrt> got;
    bool ok = false;
    task->callback = [&](bool success, VCardInfoStrt* record) {
      ok = success;
      got.reset(record);
    };
    task->Start();
    Pump();
    Feed("<iq type='" + reply_type + "' id='" + task->packet_id() +
         "' from='game.localhost' to='me@localhost/Rummy'>" + reply_body + "</iq>");
    EXPECT_EQ(RunMain(), 1u);
    EXPECT_EQ(ok, reply_type == "result");
    return got;
  }
  std::string dir_;
};

TEST_F(GetVcardInfoTaskTest, FetchRequest) {
  GetVcardInfoTask with_domain;
  auto* info = new VCardInfoStrt();
  info->fb_id = "1234";
  info->domain = "fb";
  EXPECT_EQ(with_domain.SendGetVcard(info, buzz::Jid(gametest::kServiceDomain)), buzz::XMPP_RETURN_OK);
  EXPECT_FALSE(with_domain.isSet());
  EXPECT_EQ(Golden(with_domain),
            "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"velmo:game:vcards\"><domain>fb</domain><fb_id>1234</fb_id></query></iq>");
  GetVcardInfoTask plain;
  auto* bare = new VCardInfoStrt();
  bare->fb_id = "9";
  plain.SendGetVcard(bare, buzz::Jid(gametest::kServiceDomain));
  EXPECT_EQ(Golden(plain),
            "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"velmo:game:vcards\"><fb_id>9</fb_id></query></iq>");
  EXPECT_EQ(plain.SendGetVcard(nullptr, buzz::Jid()), buzz::XMPP_RETURN_BADARGUMENT);
}

TEST_F(GetVcardInfoTaskTest, StoreRequestEncodesThePictureOrKeepsGivenBase64) {
  static const char kPng[] = {'\x89', 'P', 'N', 'G', '\0', '\x01', 'x'};
  struct Case {
    const char* data;
    std::size_t length;
    std::string binval, nickname, expected_photo, expected_nick;
  };
  const std::vector<Case> cases = {
      {kPng, sizeof kPng, "ignored", "Ann", "iVBORwABeA==", "<NICKNAME>Ann</NICKNAME>"},
      {"abc", 0, "", "", "YWJj", ""},
      {nullptr, 0, "QUJD", "", "QUJD", ""},
  };
  for (const Case& c : cases) {
    GetVcardInfoTask task;
    auto* info = new VCardInfoStrt();
    info->fb_id = "77";
    info->photoData = c.data;
    info->photoDataLength = c.length;
    info->BINVAL = c.binval;
    info->NICKNAME = c.nickname;
    ASSERT_EQ(task.SendSetVcard(info, buzz::Jid(gametest::kServiceDomain)), buzz::XMPP_RETURN_OK);
    EXPECT_TRUE(task.isSet());
    EXPECT_EQ(Golden(task), "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
                            "xmlns=\"velmo:game:vcards\"><fb_id>77</fb_id><vcard><PHOTO><TYPE>png</TYPE><BINVAL>" +
                                c.expected_photo + "</BINVAL></PHOTO>" + c.expected_nick + "</vcard></query></iq>");
  }
}

TEST_F(GetVcardInfoTaskTest, SecondSendAfterStartIsRefused) {
  auto* task = new GetVcardInfoTask();
  task->SendGetVcard(new VCardInfoStrt(), buzz::Jid(gametest::kServiceDomain));
  task->Start();
  Pump();
  VCardInfoStrt kept;
  EXPECT_EQ(task->SendSetVcard(&kept, buzz::Jid(gametest::kServiceDomain)), buzz::XMPP_RETURN_BADSTATE);
}

TEST_F(GetVcardInfoTaskTest, FetchReplyWritesThePictureAsJpg) {
  auto* info = new VCardInfoStrt();
  info->photoPath = dir_;
  info->fb_id = "1234";
  auto got = RoundTrip(info, false, "result",
                       "<query xmlns='velmo:game:vcards'><NICKNAME>Bob</NICKNAME><vcard>aGVsbG8=</vcard></query>");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->NICKNAME, "Bob");
  EXPECT_EQ(got->photoPath, dir_ + "1234.jpg");
  EXPECT_EQ(ReadFile(dir_ + "1234.jpg"), "hello");
}

TEST_F(GetVcardInfoTaskTest, StoreReplyWritesThePictureUnderTheOwnIdAndType) {
  auto* info = new VCardInfoStrt();
  info->photoPath = dir_;
  info->fb_id = "77";
  auto got = RoundTrip(info, true, "result",
                       "<query xmlns='velmo:game:vcards'><vcard><PHOTO><TYPE>png</TYPE><BINVAL>aGk=</BINVAL>"
                       "</PHOTO></vcard></query>");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->photoPath, dir_ + "me.png");
  EXPECT_EQ(ReadFile(dir_ + "me.png"), "hi");
}

TEST_F(GetVcardInfoTaskTest, RepliesThatWriteNothing) {
  struct Case {
    bool store;
    std::string type, body;
  };
  const std::vector<Case> cases = {
      {false, "result", ""},
      {false, "result", "<query xmlns='velmo:game:vcards'><vcard/></query>"},
      {false, "error", "<error code='404'/>"},
      {true, "result", "<query xmlns='velmo:game:vcards'><vcard/></query>"},
      {true, "result", "<query xmlns='velmo:game:vcards'><vcard><PHOTO><TYPE>png</TYPE><BINVAL/></PHOTO></vcard>"
                       "</query>"},
      // A server type that would leave the folder, or is not a plain word.
      {true, "result", "<query xmlns='velmo:game:vcards'><vcard><PHOTO><TYPE>png/../../x</TYPE><BINVAL>aGk=</BINVAL>"
                       "</PHOTO></vcard></query>"},
      {true, "result", "<query xmlns='velmo:game:vcards'><vcard><PHOTO><BINVAL>aGk=</BINVAL></PHOTO></vcard></query>"},
  };
  for (const Case& c : cases) {
    auto* info = new VCardInfoStrt();
    info->photoPath = dir_;
    info->fb_id = "5";
    info->NICKNAME = "keep";
    auto got = RoundTrip(info, c.store, c.type, c.body);
    ASSERT_TRUE(got) << c.body;
    EXPECT_EQ(got->photoPath, dir_) << c.body;
    EXPECT_EQ(got->NICKNAME, "keep") << c.body;
    EXPECT_TRUE(fs::is_empty(dir_)) << c.body;
  }
}

TEST_F(GetVcardInfoTaskTest, FetchForAnIdThatIsNotAPlainNameWritesNothing) {
  auto* info = new VCardInfoStrt();
  info->photoPath = dir_;
  info->fb_id = "../escape";
  auto got = RoundTrip(info, false, "result", "<query xmlns='velmo:game:vcards'><vcard>aGk=</vcard></query>");
  EXPECT_EQ(got->photoPath, dir_);
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_FALSE(fs::exists(fs::path(dir_).parent_path().parent_path() / "escape.jpg"));
}

}  // namespace
