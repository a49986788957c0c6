// The player profile popup: building, the profile reply, the buttons and
// closing. The achievement rows are in NewPlayerInformationViewLayer_Achievements.cpp.
#include "NewPlayerInformationViewLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/PlayerInformationRules.h"
#include "Classes/ui/table/PlayerProfileRules.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "velmo/GameHelper.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/WebManager.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GamePlayerInfoStruct.h"

namespace {
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kCrumbKey = "NewPlayerInformationViewLayer";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kYellow(238, 233, 9, 255);
const engine::Color4B kGreen(6, 105, 6, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The parent keeps the label; the returned pointer serves for measuring or hiding it afterwards.
// Anchor and position are in the parent's space.
engine::Label* text(engine::Node& parent, const std::string& words, float size, const engine::Color4B& colour,
                    const engine::Vec2& anchor, const engine::Vec2& at, int tag = -1) {
  engine::Label* label = table_hud::textLabel(words, kFont, size, colour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent.addChild(label, 1, tag);
  return label;
}

engine::Node* nineSlice(const std::string& picture, const engine::Size& size) {
  Scale9SpriteBase* made = Scale9SpriteBase::scale9SpriteWithKey(picture);
  // An empty node stands in for a picture that cannot be made, so the children and tags hung on it
  // still work.
  engine::Node* node = made ? static_cast<engine::Node*>(made) : engine::Node::create();
  node->setContentSize(size);
  return node;
}

engine::Node* plainLayer(const engine::Size& size) {
  engine::Node* layer = engine::Node::create();
  layer->setContentSize(size);
  return layer;
}

// A one-item menu of two pictures standing at `centre`, hidden until the profile says otherwise.
engine::MenuItemSprite* menuButton(engine::Node& parent, const std::string& normal, const std::string& pressed,
                                   int tag, const std::function<void(engine::Ref*)>& callback) {
  // The tag goes on the menu but the item is returned: callers measure the item, then find the
  // menu by its tag to place or show it.
  auto* item = engine::MenuItemSprite::create(table_hud::picture(normal), table_hud::picture(pressed), callback);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setVisible(false);
  parent.addChild(menu, 2, tag);
  return item;
}
}  // namespace

// Looked up afresh on each call and tested for null by the callers, so the popup holds no pointer
// to the table.
TableFace* NewPlayerInformationViewLayer::application() { return TableFace::current(); }

// The popup comes back empty. onEnter builds the dialog, and only if setInnerPlayerInfoDialog has
// asked for it by then.
NewPlayerInformationViewLayer* NewPlayerInformationViewLayer::createPlayerInformationView() {
  auto* popup = new NewPlayerInformationViewLayer();
  if (!popup->init()) {
    // Not autoreleased yet, so it is deleted directly.
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  popup->visible = engine::Director::getInstance()->getVisibleSize();
  popup->setContentSize(popup->visible);
  return popup;
}

// Covers a popup destroyed without a last onExit: callbacks that still hold the token see that it
// is dead.
NewPlayerInformationViewLayer::~NewPlayerInformationViewLayer() { alive->SetNotAlive(); }

// The request ids are forgotten here, not cancelled, so this belongs before the first profile
// reply has started any downloads.
void NewPlayerInformationViewLayer::setInnerPlayerInfoDialog(bool inner, RummyPlayer* playerArg) {
  innerDialog = inner;
  player.reset(playerArg);
  pending.clear();
}

// Null when the dialog is not built or when either level lacks the tag. Callers that use the
// result untested check the background first.
engine::Node* NewPlayerInformationViewLayer::part(int sectionTag, int tag) const {
  engine::Node* background = getChildByTag(kBackgroundTag);
  engine::Node* section = background ? background->getChildByTag(sectionTag) : nullptr;
  return section ? section->getChildByTag(tag) : nullptr;
}

void NewPlayerInformationViewLayer::onEnter() {
  engine::Layer::onEnter();
  acceptTouchesOnPopUp();
  // A popup that enters the scene again keeps the dialog it already has instead of building a
  // second one over it.
  if (!getChildByTag(kBackgroundTag)) {
    addChild(engine::LayerColor::create({0, 0, 0, 180}, visible.width, visible.height), -1);
    if (innerDialog) createInnerPlayerInfoDialog();
  }
  dispatcher()->dispatchCustomEvent("ShowInformationViewLayer", this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Stopped before the key is looked at, so the release of any key ends here and not just that
    // of the back key.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) backButton(nullptr);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Leaving undoes what belongs to one stay in the scene: timers, downloads, the token and the
// profile. The dialog nodes and the player remain, so the popup could enter again.
void NewPlayerInformationViewLayer::onExit() {
  unscheduleAllCallbacks();
  velmo::WebManager* web = velmo::WebManager::getInstance();
  for (auto id = pending.rbegin(); id != pending.rend(); ++id) web->cancelRequest(*id);
  pending.clear();
  alive->SetNotAlive();
  // The old token stays dead for callbacks already handed out; a new one is needed so that
  // requests of a later stay are not taken for late ones.
  alive = talk_base::SafetyFlag::Create();
  // Without a profile the block and unblock buttons do nothing until another reply comes, and a
  // refusal closes the popup again.
  profile.reset();
  engine::Layer::onExit();
}

void NewPlayerInformationViewLayer::acceptTouchesOnPopUp() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claiming each touch, together with swallowing, keeps taps on the popup from reaching what lies
  // beneath it.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* background = getChildByTag(kBackgroundTag);
    // Both sides are in the popup's own space, as the background is its direct child. With no
    // background built, a tap anywhere closes the popup.
    if (background && background->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) return;
    // Removed after the touch's dispatch: the listener belongs to the popup.
    unschedule("schedulerToRemoveDialogue");
    scheduleOnce([this](float) { close(); }, 0, "closePopup");
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

// Builds the whole dialog with the seat's data and placeholders; updatePlayerInfoLayer later finds
// the pieces by tag and only changes their texts and visibility. The tags and the parent of each
// piece must therefore stay in step with that method.
void NewPlayerInformationViewLayer::createInnerPlayerInfoDialog() {
  const float W = visible.width, H = visible.height;
  engine::Node* background = nineSlice("9green.png", engine::Size(0.8f * W, 0.9f * H));
  background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  background->setPosition(engine::Vec2(W / 2, H / 2));
  addChild(background, 1, kBackgroundTag);
  const engine::Size B = background->getContentSize();
  showCloseButton();
  const int tags[] = {kTopTag, kMiddleTag, kBottomTag};
  for (int i = 0; i < 3; ++i) {
    engine::Node* section = plainLayer(engine::Size(B.width, B.height / 3));
    // Three equal bands counted from the top while y grows upwards: with a height of 600 the top
    // section starts at 400, the middle at 200 and the bottom at 0.
    section->setPosition(engine::Vec2(0, B.height * static_cast<float>(2 - i) / 3));
    background->addChild(section, 1, tags[i]);
  }
  // The dividers lie on the borders between the sections, at 400 and 200 for a height of 600, and
  // above the sections in z-order.
  for (float at : {2.0f / 3, 1.0f / 3}) {
    auto* line = engine::LayerColor::create({238, 233, 9, 255}, B.width, 2);
    line->setPosition(engine::Vec2(0, at * B.height));
    background->addChild(line, 2);
  }
  GameHelper::logCrash(kCrumbKey, "createInnerPlayerInfoDialog 1");
  buildTopSection(*background->getChildByTag(kTopTag));
  GameHelper::logCrash(kCrumbKey, "createInnerPlayerInfoDialog 2");
  buildListSection(*background->getChildByTag(kMiddleTag), kFirstHeaderTag, kFirstHeaderLabelTag, kFirstInfoTag,
                   kFirstRowBoxTag);
  buildListSection(*background->getChildByTag(kBottomTag), kSecondHeaderTag, kSecondHeaderLabelTag, kSecondInfoTag,
                   kSecondRowBoxTag);
  engine::Sprite* loading = table_hud::picture("loading.png");
  loading->setPosition(engine::Vec2(B.width / 2, B.height / 2));
  // Stands above all three sections while the profile is awaited. updatePlayerInfoLayer hides it
  // when the reply lists no achievements at all.
  background->addChild(loading, 5, kLoadingTag);
}

void NewPlayerInformationViewLayer::showCloseButton() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  if (!background) return;
  auto* item = engine::MenuItemSprite::create(table_hud::picture("cross.png"), table_hud::picture("crosspressed.png"),
                                              [this](engine::Ref* sender) { backButton(sender); });
  const engine::Size B = background->getContentSize(), I = item->getContentSize();
  item->setVisible(false);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  // Set in from the top right corner by two thirds of the item's size: an item 60 wide puts the
  // menu 40 from the right edge.
  menu->setPosition(engine::Vec2(B.width - I.width / 1.5f, B.height - I.height / 1.5f));
  background->addChild(menu, 1000, kCloseMenuTag);
}

void NewPlayerInformationViewLayer::buildTopSection(engine::Node& top) {
  const engine::Size T = top.getContentSize();
  TableFace* a = application();
  engine::Node* avatar = a && player ? a->getSpriteForId(player->getPlayerId()) : nullptr;
  // Without a table, a player or a known picture, a blank node of the same size keeps the place,
  // so the layout below does not change.
  if (!avatar) avatar = plainLayer(engine::Size(120, 120));
  const engine::Size natural = avatar->getContentSize();
  // Guards the divisions. The two axes are scaled apart, so a picture of 240 by 160 gets 0.5 and
  // 0.75 and fills the 120 square exactly.
  if (natural.width > 0 && natural.height > 0) {
    avatar->setScaleX(120 / natural.width);
    avatar->setScaleY(120 / natural.height);
  }
  avatar->setAnchorPoint(engine::Vec2(0, 1));
  avatar->setPosition(engine::Vec2(5, T.height - 5));
  top.addChild(avatar, 1);
  // The size after scaling, which the rest of the layout counts with; the content size measured
  // above is the one before scaling.
  const float avatarWidth = 120, avatarHeight = 120;
  auto* chat = menuButton(top, "newchat.png", "newchat_pressed.png", kChatTag, [this](engine::Ref* s) { chatButton(s); });
  auto* block = menuButton(top, "newblock.png", "newblock_pressed.png", kBlockTag, [this](engine::Ref* s) { blockButton(s); });
  auto* unblock = menuButton(top, "newunblock.png", "newunblock_pressed.png", kUnblockTag,
                             [this](engine::Ref* s) { unblockButton(s); });
  const float chatWidth = chat->getContentSize().width;
  // The button row hangs under the avatar. With T.height 250 and a chat picture 50 high, y is 250
  // - 5 - 120 - 30 = 95.
  const float y = T.height - 5 - avatarHeight - 0.6f * chat->getContentSize().height;
  top.getChildByTag(kChatTag)->setPosition(engine::Vec2(0.6f * chatWidth + 5, y));
  // With chat and block pictures both 60 wide, the chat menu is at 41 and this one at 113: 72
  // between them, which leaves a gap of 12.
  const float blockX = 1.2f * chatWidth + 5 + 0.6f * block->getContentSize().width;
  top.getChildByTag(kBlockTag)->setPosition(engine::Vec2(blockX, y));
  // Block and unblock share one place, since onGameChatSetAction shows one exactly when it hides
  // the other.
  top.getChildByTag(kUnblockTag)->setPosition(engine::Vec2(blockX, y));
  (void)unblock;
  const float crossWidth = table_hud::picture("cross.png")->getContentSize().width;
  const float left = avatarWidth + 10;
  const float larger = ScreenContext::larger();
  // The name may run from the avatar to one and a half cross widths before the right edge: with
  // T.width 800 and a cross 60 wide that is 800 - (130 + 90) = 580. Each candidate is measured as
  // a real label, so font and size here must match those of the name label below.
  const std::string name = appcore::getTrimmedStringToFitIn(
      player ? player->getPlayerName() : "", T.width - (left + 1.5f * crossWidth),
      [larger](const std::string& t) -> std::optional<float> {
        return table_hud::textLabel(t, kFont, larger, kWhite)->getContentSize().width;
      });
  engine::Label* nameLabel = text(top, name, larger, kYellow, {0, 1}, {left, T.height - 5}, kNameTag);
  // The labels are anchored at their top, so the bottom of one is the top of the next; level and
  // money move down by themselves when the name's font grows.
  const float levelTop = nameLabel->getPositionY() - nameLabel->getContentSize().height;
  engine::Label* caption = text(top, "Level ", ScreenContext::smallest(), kWhite, {0, 1}, {left, levelTop});
  text(top, player ? player->getPlayerLevel() : "", ScreenContext::smallest(), kYellow, {0, 1},
       {left + caption->getContentSize().width + 5, levelTop}, kLevelTag);
  text(top, a ? a->getMyMoneyInFormat() : "", ScreenContext::small(), kYellow, {0, 1},
       {left, levelTop - caption->getContentSize().height}, kMoneyTag);
  buildStatistics(top);
}

void NewPlayerInformationViewLayer::buildStatistics(engine::Node& top) {
  const engine::Size T = top.getContentSize();
  const float size = ScreenContext::smallest();
  // The size is provisional, as layOutStatistics fits the bar to its labels. The anchor at the
  // bottom centre keeps the bar centred when that width changes later.
  engine::Node* bar = nineSlice("9greenbar.png", engine::Size(10, 10));
  bar->setAnchorPoint(engine::Vec2(0.5f, 0));
  bar->setPosition(engine::Vec2(T.width / 2, 0));
  top.addChild(bar, 1, kStatsBarTag);
  // The four labels are all put at the origin here; layOutStatistics gives them their places. The
  // numbers are placeholders until updatePlayerInfoLayer writes the real ones.
  text(*bar, "Hands won : ", size, kWhite, {0, 0.5f}, {0, 0}, kHandsCaptionTag);
  text(*bar, "5", size, kYellow, {0, 0.5f}, {0, 0}, kHandsTag);
  text(*bar, "Won: ", size, kWhite, {0, 0.5f}, {0, 0}, kWonWordTag);
  text(*bar, "60000", size, kYellow, {0, 0.5f}, {0, 0}, kWonAmountTag);
  layOutStatistics(*bar);
  engine::Sprite* friends = table_hud::picture("friendsbar.png");
  friends->setAnchorPoint(engine::Vec2(1, 1));
  // Flush with the right edge, its top at half the section's height, and the caption below hangs
  // directly under it.
  friends->setPosition(engine::Vec2(T.width, T.height / 2));
  top.addChild(friends, 1, kFriendsBarTag);
  const engine::Size F = friends->getContentSize();
  text(*friends, "Friends : ", size, kWhite, {0, 0.5f}, {5 + F.width / 4, F.height / 2}, kFriendsLabelTag);
  text(top, "On Rummy", size, kYellow, {1, 1}, {T.width - 5, T.height / 2 - F.height});
}

// The four labels in one row from x = 10, each value touching its caption, 10 between the pairs.
void NewPlayerInformationViewLayer::layOutStatistics(engine::Node& bar) {
  // The order on screen, and the index i == 1 below relies on it: the gap comes after the second
  // label, where the first pair ends.
  const int order[] = {kHandsCaptionTag, kHandsTag, kWonWordTag, kWonAmountTag};
  float total = 0, height = 0;
  for (int tag : order) {
    const engine::Size size = bar.getChildByTag(tag)->getContentSize();
    total += size.width;
    height = std::max(height, size.height);
  }
  // The 30 is the margin of 10 at both ends plus the gap of 10. Widths 100, 20, 50 and 80 make a
  // bar of 280 with labels at 10, 110, 140 and 190, the last ending at 270. The cast drops a
  // fraction of the width.
  bar.setContentSize(engine::Size(static_cast<float>(static_cast<int>(total + 30)), height + 10));
  float x = 10;
  for (int i = 0; i < 4; ++i) {
    engine::Node* label = bar.getChildByTag(order[i]);
    label->setPosition(engine::Vec2(x, bar.getContentSize().height / 2));
    x += label->getContentSize().width + (i == 1 ? 10 : 0);
  }
}

void NewPlayerInformationViewLayer::buildListSection(engine::Node& section, int headerTag, int headerLabelTag,
                                                     int infoTag, int boxTag) {
  const engine::Size S = section.getContentSize();
  // A placeholder title that also sets the header's size. The title from the reply is later
  // written into this label alone, and the header keeps its size.
  engine::Label* label = table_hud::textLabel("Achievements", kFont, ScreenContext::small(), kGreen);
  const engine::Size L = label->getContentSize();
  engine::Node* header = nineSlice("9yellowblack.png", engine::Size(L.width + 50, L.height + 5));
  header->setAnchorPoint(engine::Vec2(0.5f, 1));
  header->setPosition(engine::Vec2(S.width / 2, S.height));
  label->setPosition(engine::Vec2(header->getContentSize().width / 2, header->getContentSize().height / 2));
  header->addChild(label, 1, headerLabelTag);
  section.addChild(header, 2, headerTag);
  // What is left below the header. The info text and the scrolling row share this space: with a
  // section of 200 and a header of 40 the row is 160 high and the text is centred at 80. Both
  // start hidden.
  const float under = S.height - header->getContentSize().height;
  engine::Label* info = text(section, "", ScreenContext::larger(), kYellow, {0.5f, 0.5f}, {S.width / 2, under / 2}, infoTag);
  info->setVisible(false);
  engine::ui::ScrollView* box = engine::ui::ScrollView::create();
  box->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  box->setContentSize(engine::Size(S.width, under));
  box->setVisible(false);
  section.addChild(box, 1, boxTag);
}

// Screens do not read the session's own record: my address is my seat's on
// the running table, and without a seat every player is another.
bool NewPlayerInformationViewLayer::isOtherPlayer() const {
  TableFace* a = application();
  const RummyPlayer* mine = a && a->getRummyGame() ? a->getRummyGame()->myPlayer() : nullptr;
  // False without a player, too, so an empty popup does not count as showing somebody else.
  return player && !(mine && table_widgets::samePlayer(player->getPlayerId(), mine->getPlayerId()));
}

void NewPlayerInformationViewLayer::updatePlayerInfoLayer(const Zuver_Ediriz::GamePlayerInfoStruct* record) {
  // A reply about somebody else (a seat tapped before this one) is not ours.
  if (!record || !player || !table_widgets::samePlayer(record->player, player->getPlayerId())) return;
  // A copy, because the caller keeps the record and the block buttons need its sender address
  // later. It is stored even when no dialog is built, which also tells onProfileRefused that a
  // reply has come.
  profile = std::make_unique<Zuver_Ediriz::GamePlayerInfoStruct>(record);
  if (!getChildByTag(kBackgroundTag)) return;
  // An empty amount in the reply leaves the text that is already there.
  if (auto* money = dynamic_cast<engine::Label*>(part(kTopTag, kMoneyTag)); money && !record->money.empty()) {
    money->setString(TableFace::getMoneyInFormat(record->money));
  }
  TableFace* a = application();
  RummyGame* game = a ? a->getRummyGame() : nullptr;
  // Which buttons appear depends on a running game, my having a seat in it, whether this is
  // another player, and the reply's block status.
  const player_profile::Buttons shown =
      player_profile::buttons(game != nullptr, game && game->myPlayer(), isOtherPlayer(), record->blockStatus);
  // These parts are used untested: the background exists at this point, and
  // createInnerPlayerInfoDialog builds them along with it.
  part(kTopTag, kChatTag)->setVisible(shown.chat);
  part(kTopTag, kBlockTag)->setVisible(shown.block);
  part(kTopTag, kUnblockTag)->setVisible(shown.unblock);
  if (innerDialog) {
    const player_profile::Statistics stats =
        player_profile::statistics(record->wins, record->totalgames, record->moneydiff);
    engine::Node* bar = part(kTopTag, kStatsBarTag);
    static_cast<engine::Label*>(bar->getChildByTag(kHandsTag))->setString(stats.hands);
    static_cast<engine::Label*>(bar->getChildByTag(kWonWordTag))->setString(stats.wonWord);
    static_cast<engine::Label*>(bar->getChildByTag(kWonAmountTag))
        ->setString(TableFace::getMoneyInFormat(static_cast<float>(stats.amount)));
    // The new texts have other widths than the ones they replace, so without a new layout they
    // would overlap or leave gaps.
    layOutStatistics(*bar);
  }
  if (engine::Node* friends = part(kTopTag, kFriendsBarTag)) {
    static_cast<engine::Label*>(friends->getChildByTag(kFriendsLabelTag))
        ->setString(player_profile::friendsText(record->friendsongame));
  }
  // The titles are references into the record, valid only during this call, so this table must not
  // be kept.
  const struct {
    int section, header, label;
    const std::string& title;
  } heads[] = {{kMiddleTag, kFirstHeaderTag, kFirstHeaderLabelTag, record->achievements1Title},
               {kBottomTag, kSecondHeaderTag, kSecondHeaderLabelTag, record->achievements2Title}};
  for (const auto& head : heads) {
    if (engine::Node* header = part(head.section, head.header)) {
      static_cast<engine::Label*>(header->getChildByTag(head.label))->setString(head.title);
    }
  }
  // With both lists empty there is no picture to wait for, so the loading sign goes at once.
  if (record->achievements1.empty() && record->achievements2.empty()) {
    if (engine::Node* loading = getChildByTag(kBackgroundTag)->getChildByTag(kLoadingTag)) loading->setVisible(false);
  }
  // One empty slot per achievement, made before the requests start, so that a picture can be filed
  // under its index whatever the order of arrival. Slots from an earlier reply are dropped.
  firstCount = secondCount = 0;
  firstPictures.assign(record->achievements1.size(), nullptr);
  secondPictures.assign(record->achievements2.size(), nullptr);
  requestPictures(1);
  requestPictures(2);
}

void NewPlayerInformationViewLayer::onGameChatSetAction(const GameChatActionStruct* reply) {
  // A reply that names no player passes the next test and is taken as being about this one.
  if (!reply || !player) return;
  // A reply about somebody else leaves this popup alone.
  if (!reply->playerid.empty() && !table_widgets::samePlayer(reply->playerid, player->getPlayerId())) return;
  // Any action other than the exact word "block" counts as not blocked and brings back the block
  // button.
  const bool blocked = reply->action == "block";
  if (getChildByTag(kBackgroundTag)) {
    part(kTopTag, kBlockTag)->setVisible(!blocked);
    part(kTopTag, kUnblockTag)->setVisible(blocked);
  }
  // Shown even when no dialog is built, since the outcome matters apart from the buttons.
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", table_widgets::blockOutcome(reply->action).message, kMessageTag);
}

void NewPlayerInformationViewLayer::chatButton(engine::Ref*) {
  TableFace* a = application();
  if (!player || !a) return;
  // Opening another screen may take this popup out of the tree; the reference keeps it alive until
  // close has run.
  engine::RefPtr<NewPlayerInformationViewLayer> hold(this);
  // A friend's chat opens in the chat screen; anyone else gets the one-line
  // private message dialog on the table screen.
  if (a->isInFriendStore(player->getPlayerId())) {
    a->showChatLayerFor(player->getPlayerId(), false);
  } else {
    // The parent has to be asked for before close, because afterwards the popup no longer has one.
    table_hud::openPrivateMessageDialog(getParent(), *player);
  }
  close();
}

void NewPlayerInformationViewLayer::blockButton(engine::Ref*) {
  TableFace* a = application();
  // Nothing is sent before the profile reply, which supplies the sender address. The players are
  // compared again because setInnerPlayerInfoDialog can replace the player while an older profile
  // is still held.
  if (!a || !profile || !player || !table_widgets::samePlayer(profile->player, player->getPlayerId())) return;
  // The buttons do not change here; they switch in onGameChatSetAction once the server has
  // answered.
  a->performChatActionFor(profile->from, table_widgets::bareAddress(player->getPlayerId()), "block");
}

void NewPlayerInformationViewLayer::unblockButton(engine::Ref*) {
  TableFace* a = application();
  // The same conditions as for blocking: a table, a player and a profile that belongs to that
  // player.
  if (!a || !profile || !player || !table_widgets::samePlayer(profile->player, player->getPlayerId())) return;
  a->performChatActionFor(profile->from, table_widgets::bareAddress(player->getPlayerId()), "unblock");
}

// Shared by the cross and the back key, which passes null, so the sender must not be used.
void NewPlayerInformationViewLayer::backButton(engine::Ref*) { close(); }

void NewPlayerInformationViewLayer::schedulerToRemoveDialogue(float) {
  unschedule("schedulerToRemoveDialogue");
  close();
}

void NewPlayerInformationViewLayer::onProfileRefused() {
  // Once a profile is held the popup has real numbers to show, and a later refusal leaves it open.
  if (!profile) close();
}

void NewPlayerInformationViewLayer::close() {
  // The parent may hold the last reference, so removal could destroy the popup while this method
  // is still running; the local reference puts that off until the end.
  engine::RefPtr<NewPlayerInformationViewLayer> hold(this);
  // The listeners go first, so no further key or tap reaches a popup on its way out. Removal then
  // runs onExit, which cancels the downloads.
  dispatcher()->removeEventListenersForTarget(this, true);
  removeFromParentAndCleanup(true);
}
