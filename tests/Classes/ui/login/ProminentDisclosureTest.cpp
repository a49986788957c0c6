// The permission disclosure over the login screen: "Allow" remembers the
// answer and sends the install notice (the host's install notifier is
// called), "Deny" asks again and only a confirmed deny quits, the back key
// acts as "Deny", and the "Safe and Secure" panel closes on its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/login/ProminentDisclosure.h"
#include "Classes/ui/login/ProminentDisclosureSafeAndSecureLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

class ProminentDisclosureTest : public ScreenHarness {
 protected:
  static constexpr int kDisclosureTag = 77;

  void SetUp() override {
    ScreenHarness::SetUp();
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
  }
  void TearDown() override {
    ScreenHarness::TearDown();
    desktop_.reset();
    host::HostBridge::getInstance().clear();
  }
  // The install notices the host's notifier received.
  std::size_t installNotices() const {
    return desktop_->calls(host::classes::kInstallReferrer, "notifyInstall").size();
  }

  // Shows the disclosure as the application does: on the login screen at z-order 50.
  ProminentDisclosure* show() {
    runLogin();
    engine::Node* node = app_->getScreens()->createProminentDisclosure();
    if (node) sceneLayer()->addChild(node, 50, kDisclosureTag);
    return dynamic_cast<ProminentDisclosure*>(node);
  }
  ProminentDisclosure* disclosure() const { return dynamic_cast<ProminentDisclosure*>(child(kDisclosureTag)); }
  PopUpDialog* question() const { return dynamic_cast<PopUpDialog*>(child(ProminentDisclosure::kConfirmationTag)); }
  std::unique_ptr<host::DesktopHost> desktop_;
  bool accepted() const {
    return engine::UserDefault::getInstance()->getBoolForKey(ProminentDisclosure::kAcceptedKey, false);
  }
  engine::Node* panelPart(int tag) const { return driver_->findByTagPath("10/" + std::to_string(tag), disclosure()); }
};

TEST_F(ProminentDisclosureTest, AllowRemembersTheAnswerAndCloses) {
  ASSERT_NE(show(), nullptr);
  auto* explanation = dynamic_cast<engine::Label*>(panelPart(ProminentDisclosure::kExplanationTag));
  ASSERT_NE(explanation, nullptr);
  EXPECT_EQ(explanation->getString(),
            "Quandrelo, India's most trusted rummy platform needs access to your device information.");
  screenshot("login", "disclosure");
  EXPECT_EQ(installNotices(), 0u);
  driver_->tap(panelPart(ProminentDisclosure::kAllowButtonTag));
  EXPECT_TRUE(accepted());
  EXPECT_EQ(installNotices(), 1u);
  EXPECT_EQ(disclosure(), nullptr);
}

struct DenyCase {
  const char* name;
  int answer;  // 0: the question closed by the back key
  bool accepted;
  bool quits;
  bool stays;
};

class DenyTest : public ProminentDisclosureTest, public ::testing::WithParamInterface<DenyCase> {};

TEST_P(DenyTest, DenyAsksAgainBeforeQuitting) {
  const DenyCase& c = GetParam();
  ASSERT_NE(show(), nullptr);
  driver_->tap(panelPart(ProminentDisclosure::kDenyButtonTag));
  PopUpDialog* asked = question();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->getMessage(), "You are requesting to not accept required features. Do you still wish to Deny?");
  if (c.answer == 0) {
    driver_->pressBack();
  } else {
    driver_->tap(driver_->findByTagPath("10100/10101/2100/" + std::to_string(c.answer == 2 ? 2101 : 2102), asked));
  }
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(accepted(), c.accepted);
  EXPECT_EQ(installNotices(), c.accepted ? 1u : 0u);  // "No" accepts exactly as "Allow" does
  EXPECT_EQ(engine::Director::getInstance()->isEndRequested(), c.quits);
  EXPECT_EQ(disclosure() != nullptr, c.stays);
}

INSTANTIATE_TEST_SUITE_P(Disclosure, DenyTest,
                         ::testing::Values(DenyCase{"no_accepts", 2, true, false, false},
                                           DenyCase{"yes_quits", 1, false, true, true},
                                           DenyCase{"closed_keeps_waiting", 0, false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProminentDisclosureTest, TheBackKeyActsAsDeny) {
  ASSERT_NE(show(), nullptr);
  driver_->pressBack();
  ASSERT_NE(question(), nullptr);
  screenshot("login", "disclosure_deny_question");
  EXPECT_EQ(child(3211), question());
  // The login screen's own exit question did not open under it.
  int questions = 0;
  for (engine::Node* node : sceneLayer()->getChildren()) questions += dynamic_cast<PopUpDialog*>(node) ? 1 : 0;
  EXPECT_EQ(questions, 1);
}

TEST_F(ProminentDisclosureTest, TheSafeAndSecurePanelClosesOnItsOwn) {
  ProminentDisclosure* shown = show();
  ASSERT_NE(shown, nullptr);
  shown->whyDoWeNeedPermissionCallback();
  auto* safe = dynamic_cast<ProminentDisclosureSafeAndSecureLayer*>(
      shown->getChildByTag(ProminentDisclosure::kSafeAndSecureTag));
  ASSERT_NE(safe, nullptr);
  EXPECT_NE(driver_->findByTagPath("10/101/12", safe), nullptr);
  screenshot("login", "disclosure_safe_and_secure");
  // A tap on its panel keeps it; the back key closes it and only it.
  driver_->tap(driver_->findByTagPath("10", safe));
  ASSERT_NE(shown->getChildByTag(ProminentDisclosure::kSafeAndSecureTag), nullptr);
  driver_->pressBack();
  EXPECT_EQ(shown->getChildByTag(ProminentDisclosure::kSafeAndSecureTag), nullptr);
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(disclosure(), shown);

  shown->whyDoWeNeedPermissionCallback();
  driver_->tap(engine::Vec2(5, 5));  // outside its panel
  EXPECT_EQ(shown->getChildByTag(ProminentDisclosure::kSafeAndSecureTag), nullptr);

  shown->whyDoWeNeedPermissionCallback();
  driver_->tap(driver_->findByTagPath("10/101/12", shown->getChildByTag(ProminentDisclosure::kSafeAndSecureTag)));
  EXPECT_EQ(shown->getChildByTag(ProminentDisclosure::kSafeAndSecureTag), nullptr);
  EXPECT_EQ(disclosure(), shown);
}

}  // namespace
