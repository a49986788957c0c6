#pragma once
// CommonSettingLayer: the settings drawer of the lobby's side menu. A
// full-height screen on one section, chosen by name when it is made ("User
// Manual", "Settings" or "About"): a header with the section's title and a
// back button, a scrolling list of rows, and at the bottom a strip of the
// server's banners (CommonSettingLayer_Banners.cpp). Touching a row opens a
// page, the sound options, flips a stored option, expands the update row,
// offers a support mail or turns the lobby round.
//
// Main thread. The side menu adds it under tag 1004 at (its panel width, 0)
// with z-order 55; the drawer builds itself when it enters the scene and
// lays its content one screen width right of its origin, then slides left
// (action tag 12). The stored "common layer open" is true while it is open;
// a drawer built while it is true (after a lobby rebuild) is at its place at
// once. Tags: background 3456, header 544, row background 70, row text
// 10010, row toggle 10012, banner placeholder 2017, banner pages 207 (their
// items 2608 + arrival index, auto-turn action 2609).

#include <functional>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Ref;
class Sprite;
}  // namespace engine

class CommonSettingLayer : public engine::Layer,
                           public AppCommonSettingLayer,
                           public engine::extension::TableViewDataSource,
                           public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTag = 1004;
  static constexpr int kBackgroundTag = 3456;
  static constexpr int kHeaderTag = 544;
  static constexpr int kRowBackgroundTag = 70;
  static constexpr int kRowTextTag = 10010;
  static constexpr int kToggleTag = 10012;
  static constexpr int kSlideAction = 12;
  static constexpr int kPlaceholderTag = 2017;
  static constexpr int kPageViewTag = 207;
  static constexpr int kBannerItemTag = 2608;
  static constexpr int kAutoTurnAction = 2609;
  static constexpr const char* kOpenKey = "common layer open";

  // The game's pages the rows open, from the web side.
  enum class Page { kSupport, kPrivacyAndLegal, kLearnRummy, kFraudPrevention, kDeckShuffle, kProductSite };
  // What the drawer asks of rooms it cannot see; empty members do nothing,
  // answer "" or false.
  struct Hooks {
    std::function<std::string(Page page)> pageAddress;
    // processWebViewWithData(address, title, 1, "", false).
    std::function<void(const std::string& address, const std::string& title)> openPage;
    std::function<void(const std::string& address)> openWebOutside;
    // geturlWithSecuritySalt(address, "0", "0"): signed for the game's own hosts only.
    std::function<std::string(const std::string& address)> signAddress;
    std::function<bool()> isSendingEmailAllowed;
    std::function<std::string()> helpHeading;
    std::function<std::string()> supportMailBody;
    // The lobby turned round and rebuilt; empty: the application's
    // removeSceneAndUpdateOrientation.
    std::function<void()> switchOrientation;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& hooks();

  static CommonSettingLayer* createCommonSettingLayer(const std::string& section);
  ~CommonSettingLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "CommonSettingLayer"; }

  void addAllOptions();
  void slideSettingLayer();
  void backBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void accepttouchesonpopup();
  // Row actions.
  void card_grouping(engine::extension::TableViewCell* cell);
  void activity_Notification_Messages(engine::extension::TableViewCell* cell);
  void sound_Options(engine::Node* sender);
  void help_And_Support(engine::Node* sender);
  void privacy_and_legal(engine::Node* sender);
  void responsibleGaming(engine::Node* sender);
  void LearnRules(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void QuandreloFaq(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void HowWeProtect(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void HowWeShuffle(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void availiableBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  static void updateForGame();
  static void setSelected(engine::Sprite* toggle);
  static void setUnSelected(engine::Sprite* toggle);
  static void openWebView(const std::string& address, const std::string& title);
  static void sendUserJourneyEvent(const std::string& event);
  // 2 a header row of the drawer, 1 a title of the side menu, 0 any other text.
  static int isSection(const std::string& row);
  static bool isToggleButtonNeeded(const std::string& row);

  // The banner strip (CommonSettingLayer_Banners.cpp).
  void createTempPageView();
  void removeTempPageView();
  void updatePageView() override;
  void showPromotionBtn(engine::Sprite* banner, const std::string& action, int index);
  void createPromotionPageView(engine::Sprite* banner, int index);
  void allPromotionalSpriteDownloaded(int count);
  void promotionBtnPressed(engine::Ref* sender);
  void stopAtionOnPageView();

  const std::vector<std::string>& rows() const { return options; }
  const std::string& section() const { return sectionName; }
  engine::extension::TableView* table() const { return tableView; }
  const std::vector<std::string>& bannerActions() const { return bannerLinks; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

 private:
  explicit CommonSettingLayer(std::string section) : sectionName(std::move(section)) {}
  void build();
  float buildHeader(engine::Node* background);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void toggleVersionRow();
  void decorateRow(const std::string& row, engine::Node* background, engine::Node* text);
  void runRow(const std::string& row, engine::extension::TableViewCell* cell);
  engine::Node* background() const { return getChildByTag(kBackgroundTag); }
  engine::Node* pageView() const;

  engine::EventListenerTouchOneByOne* touchListener = nullptr;
  engine::Size visible;
  int rowCount = 0;
  int rowWidth = 0;
  int rowHeight = 100;
  int listHeight = 0;
  int textMargin = 80;
  engine::extension::TableView* tableView = nullptr;
  engine::EventListenerCustom* refusedSwitchListener = nullptr;  // owned by the dispatcher; removed here
  std::vector<std::string> options;
  std::string sectionName;
  bool versionRowShown = false;
  bool slideToggle = true;
  bool built = false;
  std::vector<std::string> bannerLinks;
};
