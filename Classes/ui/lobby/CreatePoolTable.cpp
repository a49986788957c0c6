/*
 * Shows the layer where a player sets up a pool game: a player count from radio buttons, a buy-in
 * level from a slider, then a join button. onEnter rebuilds all the children, handing a y
 * coordinate down from the titles to the rows below. The radio and slider callbacks keep the
 * chosen count, level index and win amount in members, which the join step and the confirmation
 * dialog read later. The level list is fetched from the application anew at each use, so a stored
 * index is checked or adjusted against the current list before it is used.
 */
#include "CreatePoolTable.h"

#include <cstdio>
#include <map>

#include "Classes/app/MoneyFormat.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LevelSliderRules.h"
#include "LobbyWidgets_internal.h"
#include "RadioButton.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/TableConfirmationStruct.h"
#include "xmpp/records/TournamentLevelsListStruct.h"

using namespace lobby::internal;

namespace {

const engine::Color4B kGreen(185, 238, 1, 255);
const engine::Color4B kGrey(127, 127, 127, 255);
constexpr const char* kBold = "helvetica-bold.ttf";

// The application's own answer wins; the shape of the visible area decides only when there is no
// application object.
bool portraitMode() {
  const LobbyFace* current = app();
  return current ? current->isPortraitMode() : ScreenContext::isPortrait();
}

// Without an application the balance counts as 0, so a level with a positive buy-in then shows as
// unaffordable.
double myMoney() {
  const LobbyFace* current = app();
  return current ? current->getMyMoneyInint() : 0;
}

// "%f" writes six decimals, so 250 becomes "250.000000", which is why callers pass the text on to
// a money formatter. snprintf cuts an overlong number to the buffer instead of writing past it.
std::string fixed(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  return buffer;
}

}  // namespace

// Returns an autoreleased layer, so the caller must add it to a parent or retain it to keep it
// alive. A failed init deletes the object here and gives null.
CreatePoolTable* CreatePoolTable::createLayer(const std::string& poolType) {
  auto* layer = new CreatePoolTable();
  if (!layer->initWithPoolType(poolType)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Sets up only the backdrop and the pool type; the widgets wait for onEnter. Alpha 220 of 255 lets
// about 14% of the scene behind show through.
bool CreatePoolTable::initWithPoolType(const std::string& poolType) {
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  if (!initWithColor(engine::Color4B(0, 0, 0, 220), window.width, window.height)) return false;
  poolType_ = poolType;
  return true;
}

// No application, no map, an unknown pool type and a null entry all give an empty list, so callers
// have one case to handle. The result is a copy, so references into it last as long as the
// caller's own vector.
std::vector<Zuver_Ediriz::TournamentLevelsStruct> CreatePoolTable::levels() const {
  const LobbyFace* current = app();
  const LobbyFace::PoolLevelMap* map = current ? current->getPoolLevelMap() : nullptr;
  if (!map) return {};
  auto found = map->find(poolType_);
  return found != map->end() && found->second ? found->second->levels : std::vector<Zuver_Ediriz::TournamentLevelsStruct>();
}

// Runs on each entry and starts from nothing, so coming back to the layer does not add a second
// set of widgets.
void CreatePoolTable::onEnter() {
  LayerColor::onEnter();
  removeAllChildrenWithCleanup(true);
  // These point at children that were just removed. They must be null before the builders run,
  // because the callbacks use null to tell that a widget is absent.
  buyInValue_ = winValue_ = winTitle_ = buyInTitle_ = nullptr;
  marker_ = nullptr;
  winAmountPerPlayer_ = 0;
  playerCount_ = -1;
  visibleSize_ = ScreenContext::visibleSize();
  // addTitles takes y by reference and moves it down. The two rows after it take it by value, so
  // both start from the same line.
  float y = 0;
  addTitles(y);
  addPlayerOptions(y);
  addBuyInRow(y);
  addButtons();
  // The sublayer state is reset before close, since close may destroy this layer.
  onKeyRelease(this, [this](bool backKey) {
    if (!backKey) return;
    if (LobbyFace* current = app()) current->setLayerState(appcore::kNoSubLayer);
    close();
  });
  swallowAllTouches(this);
  // A confirmation the application still holds is shown again on entry. This comes after the rows
  // are built because the dialog uses the level index and player count that they set.
  const LobbyFace* current = app();
  if (const Zuver_Ediriz::TableConfirmationStruct* kept = current ? current->getTableConfirmation() : nullptr) {
    onConfirmationRecieved(kept->heading, kept->msg, kept->point, kept->level);
  }
}

// Pairs with onEnter, which sets up the key and touch handling again on each entry.
void CreatePoolTable::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  LayerColor::onExit();
}

// Each row lowers y by a multiple of its own height, so the spacing follows the font sizes. With a
// visible height of 1000 in portrait the title sits at 800, and the balance line one title height
// below it.
void CreatePoolTable::addTitles(float& y) {
  const bool portrait = portraitMode();
  engine::Label* title = label("SET POOL RUMMY", kBold, ScreenContext::veryVeryLarge());
  if (!title) return;
  title->setTextColor(kGreen);
  title->setPosition(0.5f * visibleSize_.width, (portrait ? 0.8f : 0.88f) * visibleSize_.height);
  addChild(title);
  y = title->getPositionY() - title->getContentSize().height;
  engine::Label* have = label(" YOU HAVE ", kBold, ScreenContext::regular());
  const LobbyFace* current = app();
  engine::Label* money = label(withCurrency(current ? current->getMyMoney() : ""), kBold, ScreenContext::regular());
  if (have && money) {
    have->setTextColor(kGreen);
    // The two labels are centred as one run. With widths 120 and 80 the run starts 100 left of the
    // middle, and the money starts 120 after that.
    const float width = have->getContentSize().width + money->getContentSize().width;
    have->setAnchorPoint(engine::Vec2(0, 0.5f));
    money->setAnchorPoint(engine::Vec2(0, 0.5f));
    have->setPosition(visibleSize_.width / 2 - width / 2, y);
    money->setPosition(have->getPositionX() + have->getContentSize().width, y);
    addChild(have);
    addChild(money);
    y -= 1.5f * have->getContentSize().height;
  }
  if (engine::Label* players = label("PLAYERS", kBold, ScreenContext::regular())) {
    players->setTextColor(kGreen);
    players->setPosition(visibleSize_.width / 2, y);
    addChild(players, 0, kPlayersTitleTag);
    y -= (portrait ? 1.5f : 1.85f) * players->getContentSize().height;
  }
}

void CreatePoolTable::addPlayerOptions(float y) {
  const bool portrait = portraitMode();
  engine::Scale9Sprite* base = ninePatch("PoolTable_slider_base.png");
  // An empty sprite stands in for a missing image, because the scroll view needs a parent and
  // addBuyInRow finds this node by tag to read its height.
  if (!base) base = engine::Scale9Sprite::create();
  base->setOpacity(0);
  const engine::Size size(visibleSize_.width * (portrait ? 0.4f : 0.3f), visibleSize_.height * (portrait ? 0.06f : 0.1f));
  base->setContentSize(size);
  base->setPosition(visibleSize_.width / 2, y);
  addChild(base, 1, kOptionsBaseTag);
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  scroll->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  scroll->setScrollBarEnabled(false);
  scroll->setContentSize(engine::Size(size.width, 0.96f * size.height));
  scroll->setPosition(engine::Vec2(0, 0.02f * size.height));
  base->addChild(scroll);
  GameHelper::logCrash("CREATE POOL TABLE", poolType_);

  const LobbyFace* current = app();
  // Passing the counts through a set sorts them and drops duplicates before they become options.
  const std::vector<int> allowed = current ? current->getNoOfPlayersForPool(poolType_) : std::vector<int>();
  const LevelSliderRules::PlayerOptions options =
      LevelSliderRules::playerOptions(std::set<int>(allowed.begin(), allowed.end()));
  // Must be set before addBuyInRow, whose first slider callback multiplies the win amount by it.
  playerCount_ = options.playerCount;
  float x = 0.2f * size.width + 10;
  engine::Node* first = nullptr;
  for (std::size_t i = 0; i < options.texts.size(); ++i) {
    const std::string text = options.texts[i];
    engine::Label* caption = label(text, kBold, ScreenContext::regular());
    RadioButton* button = RadioButton::create();
    if (!caption || !button) continue;
    caption->setAnchorPoint(engine::Vec2(0, 0.5f));
    caption->setPosition(x, size.height / 2);
    scroll->addChild(caption);
    button->loadTextures("poolTable_radio_btn_base.png", "poolTable_radio_btn_base.png", "poolTable_radio_btn_base.png");
    button->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The gap before the button is one more caption width. A caption 60 wide at x 100 puts its
    // button at 220; if that button is 30 wide, the next caption starts at 330.
    const float buttonX = x + caption->getContentSize().width + caption->getContentSize().width;
    button->setPosition(engine::Vec2(buttonX, size.height / 2));
    // The option text is captured by value, since the loop's string is gone by the time a touch
    // arrives.
    button->addTouchEventListener([this, text](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      numberOfPlayerToPlayWithButtonPressed(sender, type, text);
    });
    scroll->addChild(button, 0, static_cast<int>(i));
    if (!first) first = button;
    x = buttonX + button->getContentSize().width + 80;
  }
  // The inner width never drops below the visible width, so a short list of options still fills
  // the view.
  scroll->setInnerContainerSize(engine::Size(std::max(size.width, x), scroll->getContentSize().height));
  if (engine::Node* marker = picture("poolTable_radio_btn_fill.png")) {
    if (first) marker->setPosition(first->getPositionX() + first->getContentSize().width / 2, first->getPositionY());
    // The count serves as both z-order and tag. With three options the buttons have tags 0 to 2 at
    // z-order 0, and the marker gets 3 for both, so it draws above them.
    const int count = static_cast<int>(options.texts.size());
    scroll->addChild(marker, count, count);
    marker_ = marker;
  }
  // A single option leaves nothing to choose, so the row is hidden. It is not removed, because
  // addBuyInRow still subtracts its height and the layout below stays put.
  if (options.texts.size() == 1) {
    if (engine::Node* title = getChildByTag(kPlayersTitleTag)) title->setVisible(false);
    base->setVisible(false);
  }
}

void CreatePoolTable::addBuyInRow(float y) {
  const bool portrait = portraitMode();
  engine::Node* base = getChildByTag(kOptionsBaseTag);
  // y is still the line the options row was centred on, so that row's height comes off first.
  const float top = base ? y - base->getContentSize().height : y;
  const engine::Size span(visibleSize_.width * (portrait ? 0.88f : 0.8f), visibleSize_.height * (portrait ? 0.02f : 0.04f));
  const float left = (visibleSize_.width - span.width) / 2;
  buyInTitle_ = label("BUY IN ", "helvetica.ttf", ScreenContext::smaller());
  winTitle_ = label("Win Amount", "helvetica.ttf", ScreenContext::smaller());
  buyInValue_ = label("", kBold, ScreenContext::large());
  winValue_ = label("", kBold, ScreenContext::large());
  // The slider is created only after all four labels exist, which lets slideBarCB test one of them
  // and use the others unchecked.
  if (!buyInTitle_ || !winTitle_ || !buyInValue_ || !winValue_) return;
  buyInTitle_->setAnchorPoint(engine::Vec2(0, 0.5f));
  buyInTitle_->setPosition(left, top);
  winTitle_->setAnchorPoint(engine::Vec2(1, 0.5f));
  winTitle_->setPosition(left + span.width, top);
  buyInValue_->setAnchorPoint(engine::Vec2(0, 0.5f));
  buyInValue_->setPosition(left, top - 1.5f * buyInTitle_->getContentSize().height);
  winValue_->setAnchorPoint(engine::Vec2(1, 0.5f));
  winValue_->setPosition(left + span.width, buyInValue_->getPositionY());
  for (engine::Label* text : {buyInTitle_, winTitle_, buyInValue_, winValue_}) addChild(text, 1);

  engine::ui::Slider* slider = engine::ui::Slider::create();
  slider->loadBarTexture("PoolTable_slider_base.png");
  slider->loadSlidBallTextureNormal("poolTable_slider_scroller.png");
  slider->loadSlidBallTexturePressed("poolTable_slider_scroller.png");
  slider->loadProgressBarTexture("poolTable_slider_fill.png");
  slider->setScale9Enabled(true);
  slider->setCapInsets(engine::Rect(0, 0, 0, 0));
  slider->setContentSize(span);
  slider->setPosition(engine::Vec2(visibleSize_.width / 2, buyInValue_->getPositionY() -
                                                             buyInValue_->getContentSize().height - span.height));
  slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType type) { slideBarCB(sender, type); });
  addChild(slider, 1, kSliderTag);
  std::vector<double> buyIns;
  for (const auto& level : levels()) buyIns.push_back(appcore::readDecimal(level.buyin));
  slider->setPercent(LevelSliderRules::initialPercent(buyIns, myMoney()));
  // Called by hand so that the index, the labels and the win amount match the starting percent
  // before the player touches the slider.
  slideBarCB(slider, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
}

void CreatePoolTable::addButtons() {
  const bool portrait = portraitMode();
  if (engine::ui::Button* join = pictureButton("PoolTable_join_now_btn.png")) {
    join->setTitleText("JOIN NOW");
    join->setTitleFontName(kBold);
    join->setTitleFontSize(ScreenContext::veryVeryLarge());
    join->setPosition(engine::Vec2(0.5f * visibleSize_.width, (portrait ? 0.4f : 0.1f) * visibleSize_.height));
    // The scale has to be set before the information button is placed, because that position uses
    // the bounding box, which includes scaling. A join button 100 high counts as 130, putting the
    // other button 325 lower.
    if (portrait) join->setScale(1.3f);
    join->addClickEventListener([this](engine::Ref* sender) { joinNowButtonPressed(sender); });
    addChild(join, 2, kJoinTag);
    if (engine::ui::Button* info = pictureButton("information_btn.png")) {
      if (portrait) {
        info->setScale(1.2f);
        info->setPosition(engine::Vec2(visibleSize_.width / 2 - 10,
                                       join->getPositionY() - 2.5f * join->getBoundingBox().size.height));
      } else {
        info->setAnchorPoint(engine::Vec2(1, 0.5f));
        info->setPosition(engine::Vec2(visibleSize_.width - 10, 0.1f * visibleSize_.height));
      }
      info->addClickEventListener([this](engine::Ref* sender) { infoButtonPressed(sender); });
      addChild(info, 2, kInfoTag);
    }
  }
}

// Turns the slider's percent into a level and refreshes everything that depends on it. It runs
// once from addBuyInRow and then on each change.
void CreatePoolTable::slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type) {
  auto* slider = dynamic_cast<engine::ui::Slider*>(sender);
  if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !slider) return;
  const std::vector<Zuver_Ediriz::TournamentLevelsStruct> all = levels();
  const int count = static_cast<int>(all.size());
  selectedLevelIndex_ = static_cast<std::size_t>(LevelSliderRules::indexForPercent(slider->getPercent(), count));
  // With no levels the size is 0, so whatever index came back ends here. A negative one would
  // become a huge unsigned value and fail the same test.
  if (selectedLevelIndex_ >= all.size() || !buyInValue_) return;
  const Zuver_Ediriz::TournamentLevelsStruct& level = all[selectedLevelIndex_];
  buyInValue_->setString(LobbyFace::getMoneyInFormat(level.buyin));
  // Kept per player, so that a later change of player count can recompute the total without
  // looking up the level.
  winAmountPerPlayer_ = static_cast<float>(appcore::readDecimal(level.winamount));
  refreshWinValue();
  // A buy-in equal to the balance still counts as affordable. Grey is only a hint here;
  // joinNowButtonPressed makes the comparison again before it acts.
  const bool affordable = !(appcore::readDecimal(level.buyin) > myMoney());
  buyInValue_->setTextColor(affordable ? engine::Color4B::WHITE : kGrey);
  winValue_->setTextColor(affordable ? engine::Color4B::WHITE : kGrey);
  buyInTitle_->setTextColor(affordable ? kGreen : kGrey);
  winTitle_->setTextColor(affordable ? kGreen : kGrey);
}

// A count of -1 stands for "Any", where no total can be worked out, so the value is blank.
// Otherwise 45.5 per player with 2 players gives 91, which is then formatted as money.
void CreatePoolTable::refreshWinValue() {
  if (!winValue_) return;
  winValue_->setString(playerCount_ == -1 ? std::string()
                                          : LobbyFace::getMoneyInFormat(fixed(winAmountPerPlayer_ * static_cast<float>(playerCount_))));
}

void CreatePoolTable::numberOfPlayerToPlayWithButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                                            const std::string& option) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  // Only the release of a touch selects an option; press and move events are ignored.
  if (type != engine::ui::Widget::TouchEventType::ENDED || !button || !marker_) return;
  // Buttons are anchored at their left edge, so half the width is added to reach the centre.
  // Marker and buttons share the scroll view as parent, so the coordinates carry over directly.
  marker_->setPosition(button->getPositionX() + button->getContentSize().width / 2, button->getPositionY());
  // This branch returns early, so the journey call below is reached only with a specific number of
  // players. The title is hidden along with the blank value.
  if (option == "Any") {
    playerCount_ = -1;
    refreshWinValue();
    if (winTitle_) winTitle_->setVisible(false);
    return;
  }
  journey("Play_Now_Pool_Players_" + option);
  playerCount_ = LevelSliderRules::countOf(option);
  refreshWinValue();
  if (winTitle_) winTitle_->setVisible(true);
}

void CreatePoolTable::joinNowButtonPressed(engine::Ref*) {
  LobbyFace* current = app();
  const std::vector<Zuver_Ediriz::TournamentLevelsStruct> all = levels();
  if (!current || all.empty()) return;
  // The list may have changed length since the slider last moved, so the stored index goes through
  // joinIndex with the current size before it is used.
  selectedLevelIndex_ = static_cast<std::size_t>(
      LevelSliderRules::joinIndex(static_cast<int>(selectedLevelIndex_), static_cast<int>(all.size())));
  const Zuver_Ediriz::TournamentLevelsStruct& level = all[selectedLevelIndex_];
  // A level that costs more than the balance ends in an alert and closes the layer, with no table
  // request made.
  if (appcore::readDecimal(level.buyin) > myMoney()) {
    current->showGetChipsAlertWithMessage("You don't have sufficient chips to play on this level.", 2);
    current->setLayerState(appcore::kNoSubLayer);
    close();
    return;
  }
  std::string amount = fixed(appcore::readDecimal(level.buyin));
  LobbyFace::moneyInFormat(amount);
  // Unlike the refusal above, this leaves the layer in place, with its selection ready for
  // onConfirmationRecieved.
  current->tableJoinConfirmation("Pool201", amount, level.level);
  sendUserEvent("Play_Now_Pool_Join_Now_");
}

void CreatePoolTable::onConfirmationRecieved(const std::string& heading, const std::string& message, const std::string&,
                                             const std::string& level) {
  const std::vector<Zuver_Ediriz::TournamentLevelsStruct> all = levels();
  // The buy-in only completes the journey names below, so an index outside the list gives an empty
  // suffix and does not stop the dialog.
  const std::string buyIn = selectedLevelIndex_ < all.size() ? all[selectedLevelIndex_].buyin : std::string();
  // The seat is asked for with the kind and the player count chosen here ("" for "Any").
  const std::string poolType = poolType_;
  const std::string players = playerCount_ == -1 ? std::string() : std::to_string(playerCount_);
  // The callback captures copies and not this, and looks the application up again, so it still
  // works if the layer has gone before the player answers.
  PopUpDialog::createAndShowPopUpDialog(
      heading, message, "Confirm", "Cancel",
      [buyIn, level, poolType, players](int value) {
        LobbyFace* now = app();
        // Cleared whichever button was pressed; otherwise the next onEnter would show the answered
        // dialog again.
        if (now) now->clearTableConfirmation();
        // 2 is the Confirm answer, and any other value is treated as a cancel. Confirming with an
        // empty level stops before the events and the seat request.
        if (value == 2) {
          if (level.empty()) return;
          journey("Pool_Table_Rummy_Confirm_Table_Selection_" + buyIn);
          const std::map<std::string, std::string> launched = {{"value", "Yes"}};
          if (now) {
            now->sendEventsToAppsFlyerAndSingular("Game Launched", launched);
            now->logConfiguredEvent("gamelaunch", launched);
            now->joinPoolRummyTable(level, poolType, players, "lobby");
          }
        } else {
          journey("Pool_Table_Rummy_Cancel_Table_Selection_" + buyIn);
        }
      },
      kConfirmationTag);
}

// An index outside the current list sends nothing.
void CreatePoolTable::sendUserEvent(const std::string& prefix) {
  const std::vector<Zuver_Ediriz::TournamentLevelsStruct> all = levels();
  if (selectedLevelIndex_ < all.size()) journey(prefix + all[selectedLevelIndex_].buyin);
}

void CreatePoolTable::infoButtonPressed(engine::Ref*) {
  const LobbyFace* current = app();
  // The view factory is optional, so it is tested before the call.
  if (!current || !current->getLobbySeams().createInformationView) return;
  if (engine::Node* view = current->getLobbySeams().createInformationView("Pool Information", current->getPoolInfo(poolType_))) {
    // Order 10 puts the view above the buttons, which sit at 2.
    addChild(view, 10);
  }
}

// The parent may hold the last reference, so this can destroy the layer. Callers must not touch
// members afterwards, and those here make it their last step.
void CreatePoolTable::close() { removeFromParentAndCleanup(true); }
