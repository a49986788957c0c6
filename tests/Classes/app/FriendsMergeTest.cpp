// The friends push merged by the application object: the account's own
// entry, the guest's own entry and everyone else (who never replaces the
// player's own record, whatever the login kind); friends' status notices;
// vCards published and coming back; Facebook picture addresses; the
// friends-list popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/FriendsMerge.h"
#include "Classes/app/StringHelper.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/app/SocialTestSupport.h"
#include "xmpp/records/CPPFriendsList.h"
#include "xmpp/records/FriendInfo.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/session/CFriendStore.h"

namespace social_test {
namespace {

// Fills only the four fields the merge tests use; everything else in FriendInfo keeps its default.
// The id goes into fb_id, the key under which the tests later look the friend up in the store,
// while the address may be empty.
FriendInfo entry(const std::string& name, const std::string& id, const std::string& jid, const std::string& status) {
  FriendInfo info;
  info.name = name;
  info.fb_id = id;
  info.jabber_id = jid;
  info.status = status;
  return info;
}

// Pure rule test without a fixture. An entry is the player's own when its id equals the stored
// user id, or, for a guest login with no user id, when it equals the session's user. "guest_9"
// with the kind "FB" therefore ends as kOther although the session user matches.
TEST(FriendsMergeRulesTest, WhichEntryIsThePlayersOwn) {
  struct Row {
    const char* entryId;
    const char* userId;
    const char* loginKind;
    const char* xmppUser;
    appcore::FriendEntryKind kind;
  };
  using K = appcore::FriendEntryKind;
  const Row rows[] = {
      {"velmo7", "velmo7", "VelmoLogin", "velmo7", K::kOwnByUserId},
      {"asha", "velmo7", "VelmoLogin", "velmo7", K::kOther},  // an account login never takes others as its own
      {"guest_9", "", "GUEST", "guest_9", K::kGuestOwn},
      {"guest_9", "", "", "guest_9", K::kGuestOwn},        // an empty login kind logs in as a guest
      {"guest_9", "", "FB", "guest_9", K::kOther},         // not a guest login
      {"asha", "", "GUEST", "guest_9", K::kOther},
      {"", "", "GUEST", "", K::kOther},                     // no id is nobody's own
  };
  // Rows have no name, so the entry id and login kind are printed to tell which one failed.
  for (const Row& row : rows) {
    EXPECT_EQ(appcore::friendEntryKind(row.entryId, {row.userId, row.loginKind, row.xmppUser}), row.kind)
        << row.entryId << " " << row.loginKind;
  }
}

TEST(FriendsMergeRulesTest, FacebookPictureAddresses) {
  const std::string graph = "https://graph.test/";
  EXPECT_EQ(appcore::facebookPictureAddress(graph, "fb_31415@rummy.test"),
            "https://graph.test/31415/picture?width=200&height=200");
  EXPECT_EQ(appcore::facebookPictureAddress(graph, "31415@rummy.test"),
            "https://graph.test/31415@rummy.test/picture?width=200&height=200");
  // Shorter than the three-character prefix, so it must come back unchanged instead of being cut
  // past its end.
  EXPECT_EQ(appcore::facebookProfileId("fb"), "fb");
}

// The first flag allows notices, the second tells whether the friend was online before. A notice
// needs a real change, so online to online is silent, and an empty status never counts as going
// offline.
TEST(FriendsMergeRulesTest, StatusNotices) {
  EXPECT_TRUE(appcore::announcesStatusChange(true, false, "online"));
  EXPECT_TRUE(appcore::announcesStatusChange(true, true, "offline"));
  EXPECT_FALSE(appcore::announcesStatusChange(true, true, "online"));
  EXPECT_FALSE(appcore::announcesStatusChange(true, false, ""));
  EXPECT_FALSE(appcore::announcesStatusChange(false, false, "online"));
}

// Gives each test a fixed session user and short ways to push a list and to choose the login. The
// own record is not made here; tests that need one call ownRecord() or setMineInfo() themselves.
class FriendsMergeTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    // The vCard test relies on this name: a vCard whose fb_id is "velmo7" is taken as the player's
    // own, even though the own record carries the id "me".
    session_->app->GetClientSettings()->user = "velmo7";
  }
  // Takes the entries by value because the list only points at them and the merge empties that
  // vector. The caller's entries stay untouched, and both list and vector live just for this call.
  void merge(std::vector<FriendInfo> entries) {
    CPPFriendsList list;
    list.friends = &entries;
    app_->UpdateFriendsList(&list);
    EXPECT_TRUE(entries.empty());  // the pushed list is left empty
  }
  CFriendStore* store() { return session_->app->GetFriendStore(); }
  // Changes stored settings only and tells the application object nothing, so call it before the
  // push or vCard it is meant to affect.
  void login(const char* kind, const char* userId) {
    engine::UserDefault::getInstance()->setStringForKey("LoginKey", kind);
    engine::UserDefault::getInstance()->setStringForKey("", userId);
  }
};

// Runs one push per case against a fresh store and a fresh own record, then checks the own record,
// the stored screen name, the store's copy and the recorded calls.
TEST_F(FriendsMergeTest, TheThreeKindsOfEntry) {
  struct Case {
    const char* name;
    const char* loginKind;
    const char* userId;
    const char* xmppUser;
    const char* guestName;
    const char* guestPicture;
    // Expected.
    const char* mineName;  // the own record after the push
    // Only the account's own entry writes the screen name; the guest rows expect it to stay empty.
    const char* screenName;
    Log calls;  // the lobby's, the chat store's and the vCard publication, in order
  };
  // The file is written before any case runs, so the path kept as the guest's picture names
  // something that exists. The string must also outlive the table, which holds its c_str().
  const std::string picture = engine::FileUtils::getInstance()->getWritablePath() + "guest.png";
  engine::FileUtils::getInstance()->writeStringToFile("\x89PNG", picture);
  // The hex guest name 4173686121 reaches the vCard as "Asha!". Only a guest with a picture
  // publishes a vCard; without one the screen's avatar is refreshed instead, and another player's
  // entry causes no call at all.
  const Case cases[] = {
      {"the account's own entry", "VelmoLogin", "velmo7", "velmo7", "", "", "Me", "Me",
       {"screen updateChips", "screen avatar"}},
      {"the guest's own entry, name in hex, with a picture", "GUEST", "", "guest_9", "4173686121", picture.c_str(),
       "Me", "", {"vcard Asha! " + picture}},
      {"the guest without a picture", "GUEST", "", "guest_9", "Asha!", "", "Me", "", {"screen avatar"}},
      {"another player under an account login", "VelmoLogin", "velmo7", "velmo7", "", "", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    store()->ClearStore();
    showSocialScreen(appcore::SceneLayerKind::kLobby);
    login(c.loginKind, c.userId);
    // Cleared for every case, otherwise the "Me" stored by the first one would still be there when
    // the guest rows expect nothing.
    engine::UserDefault::getInstance()->setStringForKey("UserScreenName", "");
    engine::UserDefault::getInstance()->setStringForKey("guest_name", c.guestName);
    engine::UserDefault::getInstance()->setStringForKey("GuestAvatarImageKey", c.guestPicture);
    session_->app->GetClientSettings()->user = c.xmppUser;
    // Starts each case from a record with id "me" and no name, which is what must still be found
    // when the entry belongs to someone else.
    ownRecord();
    // An empty expected name doubles as the mark of the foreign entry. The id follows from it:
    // "asha" there, "guest_9" for the guest rows, "velmo7" for the account row.
    const bool another = std::string(c.mineName).empty();
    const std::string id = another ? "asha" : (std::string(c.loginKind) == "GUEST" ? c.xmppUser : c.userId);
    merge({entry("Me", id, std::string(id) + "@rummy.test", "online")});

    ASSERT_NE(app_->getMineInfo(), nullptr);
    EXPECT_EQ(app_->getMineInfo()->GetFriendName(), c.mineName);
    EXPECT_EQ(app_->getMineInfo()->GetFriendId(), another ? "me" : id);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("UserScreenName"), c.screenName);
    // The store holds a record of its own for the entry, never the own record itself.
    ASSERT_NE(store()->GetFriend(id), nullptr);
    EXPECT_NE(store()->GetFriend(id), app_->getMineInfo());
    // The log is read by prefix, so screen lines come first and vCard lines after them, whatever
    // their interleaving was; rows in the table must be written in that order.
    Log calls = logOf("screen");
    for (const std::string& line : logOf("vcard")) calls.push_back(line);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(FriendsMergeTest, EveryOtherEntryUnderAnAccountLoginLeavesTheOwnRecord) {
  login("VelmoLogin", "velmo7");
  ownRecord();
  // Kept as a pointer so that the comparison after the push proves the record was not swapped for
  // an equal one.
  const CFriend* mine = app_->getMineInfo();
  merge({entry("Asha", "asha", "asha@rummy.test", "online"), entry("Ravi", "ravi", "ravi@rummy.test", "offline")});
  EXPECT_EQ(app_->getMineInfo(), mine);
  EXPECT_EQ(app_->getMineInfo()->GetFriendId(), "me");
  EXPECT_EQ(store()->size(), 2u);
}

// The store's earlier status decides. Asha goes from offline to online and is announced; Ravi
// stays online, and his second entry with an empty status is ignored, so one line results from
// three entries.
TEST_F(FriendsMergeTest, AFriendsNewStatusIsAnnouncedWhileActivityNoticesAreOn) {
  login("VelmoLogin", "velmo7");
  merge({entry("Asha", "asha", "asha@rummy.test", "offline"), entry("Ravi", "ravi", "ravi@rummy.test", "online")});
  EXPECT_TRUE(logOf("top").empty());  // first sight: nothing to compare with
  merge({entry("Asha", "asha", "asha@rummy.test", "online"), entry("Ravi", "ravi", "ravi@rummy.test", "online"),
         entry("Ravi", "ravi", "ravi@rummy.test", "")});
  EXPECT_EQ(logOf("top"), Log{"top Asha is online"});
  session_->app->m_notificationActivityEnabled = false;
  merge({entry("Asha", "asha", "asha@rummy.test", "offline")});
  // The log is never cleared in this test, so the same single line means that the push with
  // notices off added nothing.
  EXPECT_EQ(logOf("top"), Log{"top Asha is online"});
  // A contact without an address keeps the pushed name.
  merge({entry("Meera M", "fb_77", "", "offline")});
  // With no address the friend is still filed under its fb_id, so the lookup works.
  ASSERT_NE(store()->GetFriend("fb_77"), nullptr);
  EXPECT_EQ(store()->GetFriend("fb_77")->GetFriendName(), "Meera M");
}

// Each vCard is a newly allocated object that the test neither reads nor frees after handing it
// over, so a new one is made for every call.
TEST_F(FriendsMergeTest, VcardsThatComeBack) {
  login("GUEST", "");
  ownRecord();
  merge({entry("Asha", "asha", "asha@rummy.test", "online")});
  // Another player's vCard: picture and name.
  auto* theirs = new VCardInfoStrt();
  theirs->fb_id = "asha";
  theirs->photoPath = "/pics/asha";
  theirs->NICKNAME = "Asha K";
  app_->OnVcardInfoSuccess(theirs);
  EXPECT_EQ(store()->GetFriend("asha")->GetAvatarImagePath(), "/pics/asha");
  EXPECT_EQ(store()->GetFriend("asha")->GetFriendName(), "Asha K");
  // The own vCard of a guest: picture and name.
  auto* mine = new VCardInfoStrt();
  mine->fb_id = "velmo7";
  mine->photoPath = "/pics/me";
  mine->NICKNAME = "Guest Star";
  app_->OnVcardInfoSuccess(mine);
  EXPECT_EQ(app_->getMineInfo()->GetAvatarImagePath(), "/pics/me");
  EXPECT_EQ(app_->getMineInfo()->GetFriendName(), "Guest Star");
  // An account's own vCard changes the picture only.
  login("VelmoLogin", "velmo7");
  mine = new VCardInfoStrt();
  mine->fb_id = "velmo7";
  mine->photoPath = "/pics/me2";
  mine->NICKNAME = "Other";
  app_->OnVcardInfoSuccess(mine);
  EXPECT_EQ(app_->getMineInfo()->GetAvatarImagePath(), "/pics/me2");
  // The name left by the guest's vCard above is what must survive here; "Other" is ignored while
  // the picture path changes.
  EXPECT_EQ(app_->getMineInfo()->GetFriendName(), "Guest Star");
  // An unknown friend's vCard changes nothing; the table still hears of it.
  seatAtTable();
  // Counted after seating, so anything that seating queued is left out and exactly one new message
  // is the vCard's.
  const std::size_t before = uiQueue().size();
  auto* unknown = new VCardInfoStrt();
  unknown->fb_id = "nobody";
  app_->OnVcardInfoSuccess(unknown);
  EXPECT_EQ(uiQueue().size(), before + 1);
}

TEST_F(FriendsMergeTest, AvatarsAndTheFriendsListPopup) {
  // The address is set first because picture links are built by appending to it, which is why it
  // ends in a slash.
  app_->setFacebookGraphAddress("https://graph.test/");
  EXPECT_EQ(app_->getUrlForFbAvatar("fb_42@rummy.test"), "https://graph.test/42/picture?width=200&height=200");
  EXPECT_EQ(app_->getCachedPlayerAvatar("fb_42@rummy.test"), "player_male.png");  // never fetched
  // A guest is asked to log in with Facebook.
  app_->setMineInfo(std::make_unique<CFriend>("", "guest_9", "guest_9@rummy.test/Rummy", "offline"));
  // The popup replaces the list, so no friends-list layer may exist afterwards.
  app_->showFriendList();
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|To Invite Friends, Please Login With Facebook.|3211"});
  EXPECT_EQ(app_->getFriendListLayer(), nullptr);
}

// The player appears twice, as the own record and as a separate store entry with the same id and
// address, so leaving the player out cannot depend on comparing pointers.
TEST_F(FriendsMergeTest, TheScreensSeeTheStoresFriendsButThePlayer) {
  app_->setMineInfo(std::make_unique<CFriend>("Me", "me", "fb_me@rummy.test/Rummy", "online"));
  store()->AddFriend(std::make_unique<CFriend>("Me", "me", "fb_me@rummy.test/Rummy", "online"));
  store()->AddFriend(std::make_unique<CFriend>("Asha", "11", "fb_11@rummy.test/Rummy", "online"));
  store()->AddFriend(std::make_unique<CFriend>("Bala", "12", "", "offline"));  // does not play
  struct Case {
    const char* search;
    std::vector<std::string> rows;  // name|address|online
  };
  // The search ignores case, as "ash" finds "Asha", and an empty search returns everyone but the
  // player. Rows are compared as a whole vector, so order and number count too.
  const Case cases[] = {
      {"", {"Asha|fb_11@rummy.test|1", "Bala||0"}},
      {"ash", {"Asha|fb_11@rummy.test|1"}},
      {"zz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    std::vector<std::string> rows;
    for (const auto& f : app_->getFriendsMatching(c.search)) {
      rows.push_back(f.name + "|" + f.address + "|" + (f.online ? "1" : "0"));
    }
    EXPECT_EQ(rows, c.rows);
  }
}

}  // namespace
}  // namespace social_test
