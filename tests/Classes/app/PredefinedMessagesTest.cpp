// The predefined chat messages: the property-list file format, the list
// operations, and the application object's lists over a real file in the
// writable folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/PredefinedMessages.h"
#include "Classes/app/RummyApplication.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "xmpp/records/GamePdmsStruct.h"

namespace {

using List = std::vector<std::string>;

// Checks the predefined messages from the bottom up: the text format first, then the plain list
// operations, then RummyApplication with a real file. The application holds two lists, the
// player's own messages, which the file mirrors, and the shown list, which puts them before the
// server's. OnGetPdmsSuccess reads the file and rebuilds the shown list, while adding and removing
// change both lists and write the file. The file helpers of the later tests use the same reader
// and writer that the first tests check, so a format failure there can upset the later results
// too.
TEST(PredefinedMessagesFile, WrittenListsReadBackInOrderWithTheirExactBytes) {
  const List cases[] = {
      {},
      {"Well played"},
      {"Good luck!", " spaced  ", "", "a < b & c > d \"quoted\"", "नमस्ते", "Well played", "Well played"},
  };
  for (const List& messages : cases) {
    // The old entry shows that reading replaces the list instead of appending; for the empty case
    // the result must be empty too.
    List read{"left over"};
    ASSERT_TRUE(appcore::readPdmPlist(appcore::writePdmPlist(messages), &read));
    EXPECT_EQ(read, messages);
  }
}

TEST(PredefinedMessagesFile, TextsWithoutTheKeyOrNotADictionaryReadAsNoList) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The broken text has the right key and one complete string, yet it must fail as a whole: no
  // partial list is handed out.
  const Case cases[] = {
      {"empty (no file)", ""},
      {"not XML", "Well played"},
      {"broken XML", "<plist><dict><key>PDM_PLIST_KEY</key><array><string>x</array>"},
      {"another key", "<plist><dict><key>OTHER</key><array><string>x</string></array></dict></plist>"},
      {"the key without an array", "<plist><dict><key>PDM_PLIST_KEY</key><string>x</string></dict></plist>"},
      {"no dictionary", "<plist><array><string>x</string></array></plist>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List read{"left over"};
    EXPECT_FALSE(appcore::readPdmPlist(c.text, &read));
    // A failed read also empties the caller's list, so a caller that ignores the result does not
    // keep stale messages.
    EXPECT_TRUE(read.empty());
  }
}

TEST(PredefinedMessagesLists, MergeAppendsOnlyWhatEachListLacks) {
  List local{"b"};
  List shown{"s", "b"};
  // Each list is checked on its own. For local, which starts as b: a is added, b is there already,
  // the second a now is too, and c is added, giving b a c.
  appcore::mergeSavedPdms({"a", "b", "a", "c"}, &local, &shown);
  EXPECT_EQ(local, (List{"b", "a", "c"}));
  EXPECT_EQ(shown, (List{"s", "b", "a", "c"}));
  // Merging the same messages again must change nothing, which is what lets the file be read
  // repeatedly.
  appcore::mergeSavedPdms({"a", "b", "c"}, &local, &shown);
  EXPECT_EQ(local, (List{"b", "a", "c"}));
  EXPECT_EQ(shown, (List{"s", "b", "a", "c"}));
}

TEST(PredefinedMessagesLists, RemovalTakesTheLastOccurrenceOnly) {
  struct Case {
    List before;
    const char* message;
    bool removed;
    List after;
  };
  // From a b a the entry at index 2 goes, leaving a b. Matching is exact, so a different case or a
  // trailing space is another message, and a miss returns false with the list untouched.
  const Case cases[] = {
      {{"a", "b", "a"}, "a", true, {"a", "b"}},
      {{"a", "b"}, "c", false, {"a", "b"}},
      {{"a", "b"}, "A", false, {"a", "b"}},
      {{"a ", "a"}, "a", true, {"a "}},
      {{}, "a", false, {}},
  };
  for (const Case& c : cases) {
    List list = c.before;
    EXPECT_EQ(appcore::removeLastOccurrence(&list, c.message), c.removed);
    EXPECT_EQ(list, c.after);
  }
}

class PredefinedMessagesAppTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    // The host comes up before the application is created, and TearDown undoes the two in reverse.
    HostFixture::SetUp();
    app = std::make_unique<RummyApplication>();
  }
  void TearDown() override {
    app.reset();
    HostFixture::TearDown();
  }
  void writeFile(const List& messages) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // application reads it.
    std::ofstream(folder_ + "PDM_PLIST_NAME") << appcore::writePdmPlist(messages);
  }
  List fileList() const {
    // A missing file yields an empty text and so an empty list, the same result as a file holding
    // no messages. The extra parentheses below keep the line from being parsed as a function
    // declaration.
    std::ifstream in(folder_ + "PDM_PLIST_NAME");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    List read;
    appcore::readPdmPlist(text, &read);
    return read;
  }
  std::unique_ptr<RummyApplication> app;
};

TEST_F(PredefinedMessagesAppTest, ThePlayersMessagesComeFirstAndServerRepeatsStay) {
  writeFile({"mine"});
  // The record lives on the stack and is used for two calls, so the handler must not delete it.
  Zuver_Ediriz::GamePdmsStruct server;
  server.pdm = {"theirs", "mine"};
  app->OnGetPdmsSuccess(&server);
  EXPECT_EQ(app->getPdmsArray(), (List{"mine", "theirs", "mine"}));
  EXPECT_EQ(app->getLocalSavedPdms(), (List{"mine"}));

  // A later login rebuilds the shown list.
  server.pdm = {"new"};
  app->OnGetPdmsSuccess(&server);
  EXPECT_EQ(app->getPdmsArray(), (List{"mine", "new"}));
}

TEST_F(PredefinedMessagesAppTest, ReadingTwiceChangesNothingAndAMissingFileIsEmpty) {
  app->readLocallySavedPdms();
  EXPECT_TRUE(app->getPdmsArray().empty());
  writeFile({"one", "two"});
  app->readLocallySavedPdms();
  app->readLocallySavedPdms();
  EXPECT_EQ(app->getPdmsArray(), (List{"one", "two"}));
  EXPECT_EQ(app->getLocalSavedPdms(), (List{"one", "two"}));
}

// The file lies in the writable folder, where anything may be planted: a
// list nested 100,000 deep is read as no list by the read every login runs,
// and the server's list is shown.
TEST_F(PredefinedMessagesAppTest, AFileNestedTooDeepReadsAsNoListAtTheLogin) {
  std::string deep = "<plist><dict><key>PDM_PLIST_KEY</key><array>";
  // Openings and closings balance, so the text is well formed and its depth is the one thing that
  // can make it unreadable.
  for (int i = 0; i < 100000; ++i) deep += "<array>";
  deep += "<string>x</string>";
  for (int i = 0; i < 100000; ++i) deep += "</array>";
  deep += "</array></dict></plist>";
  std::ofstream(folder_ + "PDM_PLIST_NAME") << deep;
  Zuver_Ediriz::GamePdmsStruct server;
  server.pdm = {"theirs"};
  app->OnGetPdmsSuccess(&server);
  EXPECT_EQ(app->getPdmsArray(), (List{"theirs"}));
  EXPECT_TRUE(app->getLocalSavedPdms().empty());
}

TEST_F(PredefinedMessagesAppTest, AddingPutsTheMessageOnTopAndAtTheEndOfTheFile) {
  writeFile({"old"});
  Zuver_Ediriz::GamePdmsStruct server;
  server.pdm = {"theirs"};
  app->OnGetPdmsSuccess(&server);
  EXPECT_FALSE(app->isPdmExist("added"));
  app->pushDataIntoPdmArray("added");
  EXPECT_TRUE(app->isPdmExist("added"));
  EXPECT_FALSE(app->isPdmExist("Added"));
  EXPECT_TRUE(app->isPdmExist("theirs"));
  // The new message goes to the front of the shown list but to the end of the file.
  EXPECT_EQ(app->getPdmsArray(), (List{"added", "old", "theirs"}));
  EXPECT_EQ(fileList(), (List{"old", "added"}));

  // A restart reads the file back.
  app.reset();
  app = std::make_unique<RummyApplication>();
  app->readLocallySavedPdms();
  EXPECT_EQ(app->getLocalSavedPdms(), (List{"old", "added"}));
}

TEST_F(PredefinedMessagesAppTest, RemovingTakesTheLaterCopyAndWritesTheFileEvenWhenNothingMatched) {
  writeFile({"hi"});
  Zuver_Ediriz::GamePdmsStruct server;
  server.pdm = {"x", "hi"};
  app->OnGetPdmsSuccess(&server);  // shown: hi x hi
  // The shown list hi x hi loses its last entry, the server's copy, while the saved list loses its
  // own hi. The one still shown is therefore no longer in the file.
  app->popDataIntoPdmArray("hi");
  EXPECT_EQ(app->getPdmsArray(), (List{"hi", "x"}));
  EXPECT_TRUE(app->getLocalSavedPdms().empty());
  EXPECT_TRUE(fileList().empty());

  // With the file gone, finding it again below proves that a removal without a match still writes
  // it. It is opened directly because fileList cannot tell a missing file from an empty one.
  std::remove((folder_ + "PDM_PLIST_NAME").c_str());
  app->popDataIntoPdmArray("absent");
  EXPECT_EQ(app->getPdmsArray(), (List{"hi", "x"}));
  std::ifstream written(folder_ + "PDM_PLIST_NAME");
  EXPECT_TRUE(written.good());
}

TEST_F(PredefinedMessagesAppTest, IssueEntriesAreHeldOnceAndAnEmptyListSendsNothing) {
  app->sendIssueButtonsToServer();  // nothing recorded, no client: nothing happens
  app->setButtonWhichHaveIssue("pool::btn_bg.png");
  app->setButtonWhichHaveIssue("pool::btn_bg.png");
  app->setButtonWhichHaveIssue("https://static.example/pkg.zip");
  EXPECT_EQ(app->getButtonWhichHaveIssue(), (List{"pool::btn_bg.png", "https://static.example/pkg.zip"}));
  // Without a client the report waits; the list stays for the next one.
  app->sendIssueButtonsToServer();
  EXPECT_EQ(app->getButtonWhichHaveIssue().size(), 2u);
  // The server's answer, success or error, empties it.
  app->onIssueButtonsReported(false);
  EXPECT_TRUE(app->getButtonWhichHaveIssue().empty());
}

}  // namespace
