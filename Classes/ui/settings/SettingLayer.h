#pragma once
// SettingLayer: the lobby's side menu: a panel sliding in from the right
// over a dimmed lobby, with a "Menu" header, a close button, a list of rows
// (user manual, settings, about, the channel link, the chat notice, logout)
// and the player's user id and app version at its foot. It closes by its
// close button, the back key, a touch left of the panel or a confirmed
// logout, sliding out and removing itself.
//
// Main thread. The lobby adds it at (visible width, 0) with tag 112 and
// z-order 50. The stored "Setting layer open" is true while it is open; a
// menu built while it is true (after a lobby rebuild) appears at once.
// In portrait on a phone with a notch the header grows by the top safe-area
// inset; the foot line and the rows stand above the bottom inset, and row
// texts and the close button keep clear of the side insets.
// Tags: dimming 980, panel 4536, header 544, close menu 540, row background
// 70, row text 10010, settings drawer 1004; the slide-out action 12.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class EventListenerTouchOneByOne;
class Ref;
}  // namespace engine

class SettingLayer : public engine::Layer,
                     public engine::extension::TableViewDataSource,
                     public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTag = 112;
  static constexpr int kDimTag = 980;
  static constexpr int kPanelTag = 4536;
  static constexpr int kHeaderTag = 544;
  static constexpr int kCloseTag = 540;
  static constexpr int kRowBackgroundTag = 70;
  static constexpr int kRowTextTag = 10010;
  static constexpr int kDrawerTag = 1004;
  static constexpr int kSlideOutAction = 12;
  static constexpr const char* kOpenKey = "Setting layer open";

  // What the menu asks of screens it cannot see; empty members do nothing.
  struct Hooks {
    // The settings drawer on a section ("User Manual", "Settings", "About"),
    // autoreleased, or null while there is none.
    std::function<engine::Node*(const std::string& section)> createDrawer;
    std::function<void()> openTelegram;  // the game's channel
  };
  static void setHooks(Hooks hooks);
  static const Hooks& installedHooks();

  static SettingLayer* createSettingLayer();
  static SettingLayer* create();
  ~SettingLayer() override;
  bool init() override;
  std::string getDescription() const override { return "SettingLayer"; }

  void menu_btnPressed(const std::string& section);
  void slideSettingLayer();
  void backButton(engine::Ref* sender);
  void logout(engine::Node* sender);
  void join_Telegram(engine::Node* sender);
  // The menu's actions that no row of the list is bound to: the rate
  // prompt, the game update (or "No update Available"), the update itself
  // (the store page outside the app on the store build, else the download),
  // the responsible-gaming page, and an in-app page by the fixed-page road.
  void rate_us(engine::Node* sender);
  void game_update(engine::Node* sender);
  void updateForGame();
  void responsibleGaming(engine::Node* sender);
  void openWebView(const std::string& address, const std::string& title);
  void sendUserJourneyEvent(const std::string& event);
  const std::vector<std::string>& rows() const { return options; }
  engine::extension::TableView* table() const { return tableView; }
  engine::Node* panel() const { return getChildByTag(kPanelTag); }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

 private:
  SettingLayer() = default;
  void close();
  void addAllOptions();
  float buildFootLine(engine::Node* panel);
  float buildHeader(engine::Node* panel);
  void showCloseButton(engine::Node* header);
  void acceptTouchesOnPopUp();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  std::string footText() const;
  std::string idVersionRowText() const;

  engine::Size visible;
  bool slideToggle = true;
  std::vector<std::string> options;
  int rowCount = 0;
  int panelWidth = 0;
  int rowHeight = 80;
  int leftMargin = 80;
  engine::extension::TableView* tableView = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
};
