// The support library's own readers, without a server: the environment file
// as the set-up tool writes it (with and without a game service), the
// service's stanza log while it is being written, and the sandbox's folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineSandbox.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "XmppTestEnv.h"
#include "engine/core/FileUtils.h"

namespace rummy_test {
namespace {

class E2eSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // File names are appended to dir_ directly, so the tests count on the folder name ending in a
    // separator.
    dir_ = MakeTempFolder("e2e-support-test");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of TearDown().
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. Writing the same name again replaces the old text.
    std::ofstream(dir_ + name, std::ios::binary) << text;
    return dir_ + name;
  }

  std::string dir_;
};

// Several keys are read under other names: c2s_port becomes port, component_domain becomes
// service_domain, and game_service.log becomes service_log.
TEST_F(E2eSupportTest, TheEnvironmentFileOfASetUpWithAGameServiceIsReadWhole) {
  const std::string path = Write("xmpp-env.json", R"({
    "host": "rummy.test", "server_host": "xmpp.rummy.test", "c2s_port": 40123, "ca": "/t/ca.pem",
    "component_domain": "game.rummy.test",
    "accounts": [{"user": "alice", "password": "alice-pw"}, {"user": "bob", "password": "bob-pw"}],
    "bad_cert_hosts": {"self_signed": "other.test", "wrong_host": "wrong.test"},
    "certs": {"self_signed": {"cert": "/t/other.pem", "key": "/t/other.key"}},
    "prosody": {"pid": 7, "config": "/t/prosody.cfg.lua"},
    "game_service": {"pid": 8, "log": "/t/service.jsonl", "scenario": "/t/s.json"}})");
  XmppTestEnv env;
  ASSERT_TRUE(env.Load(path));
  EXPECT_EQ(env.env_file, path);
  EXPECT_EQ(env.host, "rummy.test");
  EXPECT_EQ(env.server_host, "xmpp.rummy.test");
  EXPECT_EQ(env.port, 40123);
  EXPECT_EQ(env.ca, "/t/ca.pem");
  EXPECT_EQ(env.service_domain, "game.rummy.test");
  EXPECT_EQ(env.service_log, "/t/service.jsonl");
  EXPECT_EQ(env.prosody_config, "/t/prosody.cfg.lua");
  // The size is checked before the lookups, as operator[] on a map would add a missing user and
  // change the count.
  EXPECT_EQ(env.passwords.size(), 2u);
  EXPECT_EQ(env.passwords["bob"], "bob-pw");
  EXPECT_EQ(env.bad_cert_hosts["self_signed"], "other.test");
  // Only the certificate's path is kept here, not the key's path beside it.
  EXPECT_EQ(env.cert_files["self_signed"], "/t/other.pem");
  EXPECT_TRUE(env.HasGameService());
}

TEST_F(E2eSupportTest, ASetUpWithoutAGameServiceLoadsWithoutOne) {
  // The tool writes "game_service": null when it runs no scenario.
  XmppTestEnv env;
  ASSERT_TRUE(env.Load(Write("env.json", R"({"host": "rummy.test", "server_host": "xmpp.rummy.test",
      "c2s_port": 5, "ca": "/t/ca.pem", "component_domain": "game.rummy.test", "game_service": null})")));
  // The component domain is present in this file, so a domain alone does not count as a game
  // service.
  EXPECT_FALSE(env.HasGameService());
  // The accounts key is left out as well: it is optional and leaves an empty map.
  EXPECT_TRUE(env.passwords.empty());
}

// The cases show that the port and the authority are required, and that a port written as the
// string "5" is refused, not converted.
TEST_F(E2eSupportTest, AMissingOrIncompleteEnvironmentFileIsRefused) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"host\": "},
      {"no client port", R"({"host": "a", "server_host": "b", "ca": "c"})"},
      {"port not a number", R"({"host": "a", "server_host": "b", "ca": "c", "c2s_port": "5"})"},
      {"no authority", R"({"host": "a", "server_host": "b", "c2s_port": 5})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new object for each case, so no value from an earlier load can hide a missing key.
    XmppTestEnv env;
    EXPECT_FALSE(env.Load(Write("env.json", c.text)));
  }
  XmppTestEnv env;
  EXPECT_FALSE(env.Load(dir_ + "absent.json"));
}

TEST_F(E2eSupportTest, TheServiceLogYieldsItsStanzasAndSkipsEventsAndATornLastLine) {
  // Four lines: an event, two stanzas and one cut off in the middle of a key, as a reader meets it
  // while the service is still writing. Only the two stanzas may come back.
  const std::string path = Write("service.jsonl",
                                 "{\"event\": \"started\"}\n"
                                 "{\"dir\": \"in\", \"kind\": \"iq\", \"type\": \"set\", \"id\": \"q1\", \"from\": "
                                 "\"a@rummy.test/R\", \"to\": \"game.rummy.test\", \"ns\": \"rummy:iq:coupon\", "
                                 "\"xml\": \"<iq type='set' id='q1'><query xmlns='rummy:iq:coupon'><coupon_code>"
                                 "W500</coupon_code><accept/></query></iq>\"}\n"
                                 "{\"dir\": \"out\", \"kind\": \"iq\", \"type\": \"result\", \"id\": \"q1\"}\n"
                                 "{\"dir\": \"out\", \"kind\": \"iq\", \"ty");
  const std::vector<ServiceLogLine> lines = ServiceLog(path).Read();
  // Stops the test here on a wrong count, since both entries are indexed below.
  ASSERT_EQ(lines.size(), 2u);
  const ServiceLogLine& in = lines[0];
  EXPECT_EQ(in.dir + "|" + in.kind + "|" + in.type + "|" + in.id + "|" + in.from + "|" + in.to + "|" + in.ns,
            "in|iq|set|q1|a@rummy.test/R|game.rummy.test|rummy:iq:coupon");
  // Keys missing from a line read as empty strings, hence nothing after the last bar.
  EXPECT_EQ(lines[1].dir + "|" + lines[1].type + "|" + lines[1].from, "out|result|");
  EXPECT_EQ(QueryChildText(in, "rummy:iq:coupon", "coupon_code"), "W500");
  // The accept element has no text, so its presence is tested; QueryChildText() could not tell it
  // from a missing one.
  EXPECT_TRUE(QueryHasChild(in, "rummy:iq:coupon", "accept"));
  EXPECT_FALSE(QueryHasChild(in, "rummy:iq:coupon", "deny"));
  EXPECT_EQ(QueryChildText(in, "rummy:iq:other", "coupon_code"), "");  // no query in that namespace
  EXPECT_EQ(QueryChildText(lines[1], "rummy:iq:coupon", "coupon_code"), "");  // no xml at all

  ServiceLogLine found;
  // The incoming stanza comes first in the log, so a result in found shows that the predicate was
  // applied and the matching line copied out.
  EXPECT_TRUE(ServiceLog(path).WaitFor([](const ServiceLogLine& l) { return l.dir == "out"; }, &found));
  EXPECT_EQ(found.type, "result");
  // A log that does not exist yet reads as empty, not as an error.
  EXPECT_TRUE(ServiceLog(dir_ + "absent.jsonl").Read().empty());
}

TEST_F(E2eSupportTest, TheSandboxRemovesOnlyTheFolderItMade) {
  EngineSandbox sandbox;
  ASSERT_TRUE(sandbox.Open("e2e-support-sandbox"));
  // A copy, because the second Open() overwrites the sandbox's own string and the old path is
  // still needed to check its removal.
  const std::string own = sandbox.folder();
  EXPECT_TRUE(std::filesystem::is_directory(own));
  EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(), own);
  const std::string given = dir_ + "given/";
  std::filesystem::create_directories(given);
  // With a folder given, the prefix plays no part and nothing new is created.
  ASSERT_TRUE(sandbox.Open("unused", given));  // closes the first one
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(), given);
  sandbox.Close();
  // The given folder outlives Close() because the sandbox did not make it; TearDown() removes it
  // together with dir_.
  EXPECT_TRUE(std::filesystem::is_directory(given));
  EXPECT_TRUE(sandbox.folder().empty());
}

// Before a set-up has started, NewFolder() answers with an empty string, which callers can test
// for.
TEST(ServerSetupTest, NoFolderIsMadeBeforeTheSetUpStarts) {
  ServerSetup setup;
  EXPECT_FALSE(setup.started());
  EXPECT_EQ(setup.NewFolder("player"), "");
}

}  // namespace
}  // namespace rummy_test
