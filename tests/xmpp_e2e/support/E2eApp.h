#pragma once
// E2eApp: the application object of the end-to-end programs, reached as the
// tests reach it (AppUnderTest), with hooks on the members its session calls.
// A program that records what reaches the application sets the hooks its
// test needs; an unset hook leaves the application's own member, so an
// application with none set behaves as the plain one. Only E2eApp.cpp
// includes RummyApplication.h.
//
// Main thread only, as the application object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/SessionSeams.h"
#include "Classes/app/StoreSeams.h"
#include "tests/support/AppUnderTest.h"

class TableScreens;
struct CPPAdminMessage;
struct CPPInviteReceived;
namespace Zuver_Ediriz {
struct GamePdmsStruct;
struct LeaderInfoStructList;
}  // namespace Zuver_Ediriz

namespace rummy_test {

class E2eHookedApplication;  // E2eApp.cpp

// The hooks, each with its member's signature. The on... and after...
// hooks watch: the application's own member runs after (on...) or before
// (after...) them. The insteadOf... hooks replace the member.
struct E2eAppHooks {
  std::function<void()> onLoggedIn;
  std::function<void()> afterLoggedIn;
  std::function<void()> afterStateChange;
  std::function<void(int error, int subcode, bool actualLogout, bool checkMaintenance)> onLoggedOut;
  std::function<void(const Zuver_Ediriz::GamePdmsStruct* list)> onGetPdmsSuccess;
  std::function<void(std::shared_ptr<CPPAdminMessage> message)> onProcessAdminMsgData;
  std::function<void(const std::string& hash)> insteadOfGetGiftStoreHashSuccess;
  std::function<void(const Zuver_Ediriz::LeaderInfoStructList* list)> insteadOfGetLeaderBoardSuccess;
  std::function<void(std::vector<std::unique_ptr<CPPInviteReceived>> invitations)> insteadOfGetInvitationListSuccess;
};

class E2eApp : public AppUnderTest {
 public:
  // A hooked application with no hook set, made now and owned (the
  // process's delegate while it lives).
  E2eApp();

  // For a taker of a plain AppUnderTest (e2e_client::ClientOptions::app): one
  // owning a hooked application with `hooks` set.
  static std::unique_ptr<AppUnderTest> makeHooked(E2eAppHooks hooks);

  // The hooked application's own hooks; set them before the events they watch.
  E2eAppHooks& hooks;


 private:
  explicit E2eApp(E2eHookedApplication* app);  // takes it over
};

}  // namespace rummy_test
