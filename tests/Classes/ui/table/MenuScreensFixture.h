#pragma once
// The table screen's fixture for the menus and result screens: an
// application that records journey events (names unchanged), leaving,
// switching, the server's leave question and the loading messages, with
// helpers to find the menus' items, read button faces and answer the
// confirmation dialog (tag 3211).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "engine/gfx/Label.h"
#include "host/DesktopHost.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/Classes/ui/table/TableHudFixture.h"

namespace table_screen {

// What the menus and result screens asked of the application: the table
// buttons' calls, with journey event names unchanged, the server's leave
// question and the loading messages too.
struct MenuCalls : HudCalls {
  void recordFrom(table_test::TableApp& app) {
    HudCalls::recordFrom(app);
    table_test::TableHooks& hooks = app.hooks;
    hooks.addTableTypeAndChipsToEventName = [](const std::string& name) { return name; };
    hooks.askTableLeaveConfirmationNotifier = [this](const std::string& tableId) { calls.push_back("ask " + tableId); };
    hooks.showMessageDialogWithCancel = [this](const std::string& text, bool) { calls.push_back("message " + text); };
    hooks.showMessageDialog = [this](const std::string& text) { calls.push_back("message " + text); };
  }
};

class MenuScreensFixture : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app->get());
    app.reset();
    auto menuApp = signedInApp();
    menuCalls_.recordFrom(*menuApp);
    app = std::move(menuApp);
    Screens::install(app->get());
    // The desktop host answers number formats as a phone would (money texts).
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
  }

  void TearDown() override {
    TableScreenFixture::TearDown();
    desktop_.reset();
    host::HostBridge::getInstance().clear();
  }

  // The game layer's in-table menu (or the given menu layer).
  BackMenuLayer* menu() const {
    return layer() ? dynamic_cast<BackMenuLayer*>(layer()->getChildByTag(BackMenuLayer::kTag)) : nullptr;
  }
  engine::MenuItemSprite* item(int tag, BackMenuLayer* owner = nullptr) const {
    BackMenuLayer* from = owner ? owner : menu();
    engine::Node* column = from ? from->getChildByTag(BackMenuLayer::kMenuTag) : nullptr;
    return column ? dynamic_cast<engine::MenuItemSprite*>(column->getChildByTag(tag)) : nullptr;
  }
  static std::string faceText(engine::Node* face) {
    if (!face) return "<none>";
    for (engine::Node* child : face->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
  }
  // Opens the menu as the back button does and lets the items slide in.
  void openMenu() {
    ASSERT_NE(menu(), nullptr);
    menu()->onBackPressed();
    advance(BackMenuLayer::kSlideSeconds + 0.05);
  }
  PopUpDialog* dialog() const {
    engine::Node* own = app->getSceneLayer();
    return own ? dynamic_cast<PopUpDialog*>(own->getChildByTag(BackMenuLayer::kConfirmationTag)) : nullptr;
  }
  static engine::Node* findTag(engine::Node* root, int tag) {
    for (engine::Node* child : root->getChildren()) {
      if (child->getTag() == tag) return child;
      if (engine::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
  }
  std::string dialogText() const {
    auto* label = dialog() ? dynamic_cast<engine::Label*>(findTag(dialog(), PopUpDialog::kMessageLabelTag)) : nullptr;
    return label ? label->getString() : "<no dialog>";
  }
  void answer(int button) {
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(driver->tap(findTag(dialog(), button)));
    advance(0.05);
  }
  bool sent(const std::string& event) const {
    return std::find(calls_->events.begin(), calls_->events.end(), event) != calls_->events.end();
  }
  bool traced(const std::string& line) const {
    return std::find(app->trace.begin(), app->trace.end(), line) != app->trace.end();
  }
  bool called(const std::string& line) const {
    return std::find(calls_->calls.begin(), calls_->calls.end(), line) != calls_->calls.end();
  }

  MenuCalls menuCalls_;
  MenuCalls* calls_ = &menuCalls_;
  std::unique_ptr<host::DesktopHost> desktop_;
};

}  // namespace table_screen
