// The screens' installation wires the login web protocol into the
// application: the controller's port, the screens' submissions, the login
// screens' life-cycle hooks and the session-id request, keeping any hook or
// seam someone filled before; taking the screens back unwires them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/app/SessionSeams.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScreenHooks.h"
#include "tests/support/AppUnderTest.h"

namespace {

TEST(LoginWiringTest, InstallFillsOnlyTheEmptyHooksAndUninstallUnwires) {
  std::unique_ptr<rummy_test::AppUnderTest> made = rummy_test::AppUnderTest::make();
  rummy_test::AppUnderTest& app = *made;
  int ownDrops = 0;
  LifeCycleHooks hooks;
  hooks.dropLoginController = [&ownDrops] { ++ownDrops; };
  app.setLifeCycleHooks(hooks);
  std::string ownFields = "&own=1";
  appcore::SessionSeams seams;
  seams.loginDeviceFields = [&ownFields] { return ownFields; };
  app.setSessionSeams(seams);

  Screens::install(app.get());
  EXPECT_NE(LoginController::getAppPort(), nullptr);
  EXPECT_TRUE(LoginScreenHooks::get().submitEntry);
  EXPECT_TRUE(LoginScreenHooks::get().submitOtp);
  EXPECT_TRUE(app.getLifeCycleHooks().rebuildOtpPanel);
  EXPECT_TRUE(app.getLifeCycleHooks().showDisplayNameLayer);
  ASSERT_TRUE(app.getLifeCycleHooks().dropLoginController);
  app.getLifeCycleHooks().dropLoginController();
  EXPECT_EQ(ownDrops, 1);
  EXPECT_TRUE(app.getSessionSeams().postSessionIdRequest);
  ASSERT_TRUE(app.getSessionSeams().loginDeviceFields);
  EXPECT_EQ(app.getSessionSeams().loginDeviceFields(), "&own=1");

  // A second installation replaces the port rather than leaving two.
  Screens::install(app.get());
  EXPECT_NE(LoginController::getAppPort(), nullptr);

  Screens::uninstall(app.get());
  EXPECT_EQ(LoginController::getAppPort(), nullptr);
  EXPECT_FALSE(LoginScreenHooks::get().submitEntry);
}

}  // namespace
