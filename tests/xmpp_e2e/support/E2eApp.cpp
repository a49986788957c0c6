/*
 * Wraps the real RummyApplication in a subclass whose overrides call optional test hooks. The
 * session calls an override, which runs the hook before, after or in place of the base member; an
 * empty hook falls through to the base. E2eApp exposes the hooks by reference, while makeHooked()
 * fills them before the object is handed over.
 */
#include "E2eApp.h"

#include <utility>

#include "Classes/app/RummyApplication.h"
#include "xmpp/records/CPPInviteReceived.h"

namespace rummy_test {

// The application with each hooked member calling its hook, when set, in
// place of the application's own or beside it.
class E2eHookedApplication : public RummyApplication {
 public:
  void OnLoggedIn() override {
    if (hooks.onLoggedIn) hooks.onLoggedIn();
    RummyApplication::OnLoggedIn();
    // Runs once the application's own login work has returned, so this hook can look at its
    // results.
    if (hooks.afterLoggedIn) hooks.afterLoggedIn();
  }
  void OnStateChange() override {
    RummyApplication::OnStateChange();
    if (hooks.afterStateChange) hooks.afterStateChange();
  }
  void OnLoggedOut(int error, int subcode, bool actualLogout, bool checkMaintenance) override {
    if (hooks.onLoggedOut) hooks.onLoggedOut(error, subcode, actualLogout, checkMaintenance);
    RummyApplication::OnLoggedOut(error, subcode, actualLogout, checkMaintenance);
  }
  void OnGetPdmsSuccess(const Zuver_Ediriz::GamePdmsStruct* list) override {
    if (hooks.onGetPdmsSuccess) hooks.onGetPdmsSuccess(list);
    RummyApplication::OnGetPdmsSuccess(list);
  }
  void processAdminMsgData(std::shared_ptr<CPPAdminMessage> message) override {
    // The hook gets its own shared pointer; the move must stay after it, or the hook would receive
    // null.
    if (hooks.onProcessAdminMsgData) hooks.onProcessAdminMsgData(message);
    RummyApplication::processAdminMsgData(std::move(message));
  }
  void OnGetGiftStoreHashSuccess(const std::string& hash) override {
    if (hooks.insteadOfGetGiftStoreHashSuccess) {
      hooks.insteadOfGetGiftStoreHashSuccess(hash);
    } else {
      RummyApplication::OnGetGiftStoreHashSuccess(hash);
    }
  }
  void OnGetLeaderBoardSuccess(const Zuver_Ediriz::LeaderInfoStructList* list) override {
    if (hooks.insteadOfGetLeaderBoardSuccess) {
      hooks.insteadOfGetLeaderBoardSuccess(list);
    } else {
      RummyApplication::OnGetLeaderBoardSuccess(list);
    }
  }
  void OnGetInvitationListSuccess(std::vector<std::unique_ptr<CPPInviteReceived>> invitations) override {
    // The list holds unique pointers, so just one taker can have it: the hook or the application.
    if (hooks.insteadOfGetInvitationListSuccess) {
      hooks.insteadOfGetInvitationListSuccess(std::move(invitations));
    } else {
      RummyApplication::OnGetInvitationListSuccess(std::move(invitations));
    }
  }

  E2eAppHooks hooks;
};

// Delegates because the new object is needed twice, for the base class to own and for the hooks
// reference.
E2eApp::E2eApp() : E2eApp(new E2eHookedApplication()) {}

// The base is initialised first and takes ownership; the reference stays valid because the object
// itself does not move.
E2eApp::E2eApp(E2eHookedApplication* app)
    : AppUnderTest(std::unique_ptr<RummyApplication>(app)), hooks(app->hooks) {}

std::unique_ptr<AppUnderTest> E2eApp::makeHooked(E2eAppHooks hooks) {
  auto app = std::make_unique<E2eHookedApplication>();
  // Set now, because a plain AppUnderTest offers the caller no hooks member.
  app->hooks = std::move(hooks);
  return std::make_unique<AppUnderTest>(std::unique_ptr<RummyApplication>(std::move(app)));
}


}  // namespace rummy_test
