// The table scene: creation, the game layer, declaring, the status screen
// and result board, the add-cash button, the invitations button, the
// I-am-back overlay, the forwarders to the game layer and the video overlay.
#include "RummyGameScene.h"

#include "Classes/app/AppLobbyScreen.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/common/SessionStateText.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/PoolResultScroll.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/RummyDeclarationStatusLayer.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/Scale9SpriteBase.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/ReplayTableAgainInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"

namespace {

// Holds the parts of the table screen as tagged children of one node: the game layer, the declare
// screen, the status screen, the result board, the add-cash button and two overlays. A child's
// presence is the state, so the methods look it up by tag at each use and do nothing when it is
// absent. Handing over the controller starts everything: it adds or refreshes the game layer and
// the I-am-back overlay. A round then moves from declaring to the status screen to the result
// board, and the add-cash button gives way while one of these covers the table.
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kAddCashPicture = "AddCashBtn.png";
constexpr int kMultiLineTableType = 5;
// One tag serves several levels of the invitations button: the menu's item, the number holder in
// it and the label in the holder. showRequestButton follows that chain to change the number, so
// the three must keep it.
constexpr int kCountTag = 10;
constexpr int kCloseMenuTag = 1305;

void crumb(const char* key, const char* text) { GameHelper::logCrash(key, text); }

TableFace* app() { return TableFace::current(); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

engine::Label* whiteLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
  if (label) label->setColor(engine::Color3B(255, 255, 255));
  return label;
}

bool isVisibleChild(engine::Node* parent, int tag) {
  // A missing parent or child counts as not visible, so callers need no check of their own.
  engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
  return child && child->isVisible();
}

}  // namespace

engine::Scene* RummyGameScene::createScene(RummyViewController* controller) {
  engine::Scene* scene = engine::Scene::create();
  auto* layer = new RummyGameScene();
  // Nothing else holds the layer yet, so a failed init deletes it directly. The scene was created
  // autoreleased and is left to the pool.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  scene->addChild(layer, 0);
  // This call adds the game layer and the overlay, so a scene returned from here is already
  // filled.
  layer->setRummyViewController(controller);
  return scene;
}

RummyGameScene::~RummyGameScene() {
  dispatcher()->removeEventListenersForTarget(this, true);
}

bool RummyGameScene::init() { return Layer::init(); }

void RummyGameScene::onEnter() {
  Layer::onEnter();
  TableFace* a = app();
  if (!a) return;
  a->showMessageDialog(sessionStateText());
  a->showInvalidDeclareLayer(this);
  velmo::Log::getInstance()->writeLog(4, "RummyGameScene", "%s", "state string from rummygameScene");
}

void RummyGameScene::onExit() { Layer::onExit(); }

// The XMPP client's state as the application reports it; without a client
// (none was made yet) a session that is not logged in reads as logged out,
// or as waiting for the network while there is none.
std::string RummyGameScene::sessionStateText() {
  TableFace* a = app();
  if (!a) return "";
  const bool network = velmo::DeviceHelper::getInstance()->IsNetworkAvailable();
  const int state = a->getJabberStateForLobby();
  // A negative state means there is no client, and the text is then chosen from the login and the
  // network alone.
  if (state >= 0) return screen_text::sessionStateText(state, network);
  if (a->isLoggedIn()) return "";
  return network ? "Logged Out" : "Waiting for network...";
}

// ---- The game layer ----

GamePlayLayer* RummyGameScene::getGamePlayLayer() {
  // Null when the child is missing or of another type. Callers test for it, which makes the
  // forwarders further down do nothing without a game layer.
  return dynamic_cast<GamePlayLayer*>(getChildByTag(kGamePlayLayerTag));
}

void RummyGameScene::setRummyViewController(RummyViewController* controllerArg) {
  crumb("-RummyGameScene-", "set RummyViewController 1");
  controller = controllerArg;
  // The table shown again after the background re-uses this scene, which
  // was paused there: a scene handed its table runs.
  resume();
  crumb("-RummyGameScene-", "set RummyViewController 2");
  // Looked up before anything is added: the result decides whether an existing layer gets the new
  // controller or a layer is created with it.
  GamePlayLayer* layer = getGamePlayLayer();
  addIAmBackLayer();
  if (layer) {
    crumb("-RummyGameScene-", "set RummyViewController 4");
    // A reused scene may still show the declare screen of an earlier moment. When the table no
    // longer calls for it, the screen goes and the hand is drawn again before the layer receives
    // its controller.
    if (controller && !controller->shouldShowDeclareLayer()) {
      hideDeclareLayer();
      showGameLayer();
    }
    layer->setRummyViewController(controller);
  } else {
    crumb("-RummyGameScene-", "set RummyViewController 3");
    addGamePlayLayer();
  }
  // The action belongs to this node and is dropped with it, so the captured this is still valid
  // when the callback runs. While the node is paused the delay does not advance.
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
    crumb("GamePlayLayer", "Crash Check 50");
    showRequestButtonCallBack();
    crumb("GamePlayLayer", "Crash Check 51");
  })));
}

void RummyGameScene::addGamePlayLayer() {
  if (getChildByTag(kGamePlayLayerTag)) return;
  // A layer that could not be created is not added, and later lookups then find none.
  if (GamePlayLayer* layer = GamePlayLayer::createLayer(controller)) addChild(layer, 0, kGamePlayLayerTag);
}

// Removal by tag takes one child at a time, so the loop goes on until no child has the tag. The
// other hide methods work in the same way.
void RummyGameScene::deleteGamePlayLayer() {
  crumb("-RummyGameScene-", "delete GamePlayLayer 1");
  while (getChildByTag(kGamePlayLayerTag)) removeChildByTag(kGamePlayLayerTag, true);
  crumb("-RummyGameScene-", "delete GamePlayLayer 2");
}

void RummyGameScene::showGameLayer() {
  GamePlayLayer* layer = getGamePlayLayer();
  if (!layer) return;
  layer->redrawHandCards();
  if (engine::Node* ring = layer->getTableSprite()) ring->setVisible(true);
}

// ---- Declaring ----

void RummyGameScene::showDeclareLayer() {
  crumb("GameScene", "Show_Declare_Layer_Crash_1");
  // The controller is told first, even when the screen is already open or there is no game layer
  // to show it on.
  if (controller) controller->setDeclaring();
  GamePlayLayer* layer = getGamePlayLayer();
  if (!layer || getChildByTag(kDeclareScreenTag)) return;
  crumb("GameScene", "Show_Declare_Layer_Crash_2");
  TableFace* a = app();
  // With grouping on, the player declares on the game layer itself through a dialog box, and no
  // declare screen is added. The panels that could cover the hand are removed before the box is
  // shown and the cards are redrawn.
  if (a && a->isGroupingEnabledOnTable()) {
    crumb("GameScene", "Show_Declare_Layer_Crash_3");
    layer->removeAllGamePlayMenuItemLayer();
    if (controller && controller->getTableSprite()) {
      layer->removeBackMenuLayer();
      layer->removeTableSettingLayer();
      layer->removeSlidingLeaderBoardLayer();
      layer->showDeclareYourCardsDialogBox();
      layer->redrawHandCards();
    }
    return;
  }
  crumb("GameScene", "Show_Declare_Layer_Crash_4");
  // The button is put away while the declare screen is not yet a child.
  createAddCashButton(false, false);
  layer->hideAddCashIndication();
  layer->removeAllGamePlayMenuItemLayer();
  // The screen keeps copies of the cards it is given.
  std::vector<Card> hand = layer->getCardsArray();
  // The pointers lead into the local vector hand. They are valid only until this method returns,
  // and hand must not grow or shrink once they are taken.
  std::vector<Card*> cards;
  for (Card& card : hand) cards.push_back(&card);
  const Card* wild = controller ? controller->getWildCard() : nullptr;
  RearrangeCardsLayer* screen = nullptr;
  // Table type 5 gets the multi-line screen, which also takes the upper and lower wild cards.
  // Every other type, or a missing controller, gets the ordinary one.
  if (controller && controller->getTableType() == kMultiLineTableType) {
    screen = RearrangeCardsLayerMultiLineCards::createLayer(controller, cards, wild, layer->getUpperWildCard(),
                                                            layer->getLowerWildCard());
  } else {
    screen = RearrangeCardsLayer::createLayer(controller, cards, wild);
  }
  // The tag is also the z order, so the two cannot be chosen separately.
  if (screen) addChild(screen, kDeclareScreenTag, kDeclareScreenTag);
}

void RummyGameScene::hideDeclareLayer() {
  crumb("-RummyGameScene-", "dismiss hide DeclareLayer 1");
  while (getChildByTag(kDeclareScreenTag)) removeChildByTag(kDeclareScreenTag, true);
  crumb("-RummyGameScene-", "dismiss hide DeclareLayer 2");
  // This undoes the other way of declaring, the dialog box on the game layer. Both are cleared, so
  // the caller need not know which one was in use.
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->hideDeclareYourCardsDialogBox();
  crumb("-RummyGameScene-", "dismiss hide DeclareLayer 3");
}

// This reports the separate screen only. With grouping on, declaring shows a dialog box on the
// game layer and the answer stays false.
bool RummyGameScene::isShowingDeclareLayer() const { return getChildByTag(kDeclareScreenTag) != nullptr; }

// ---- Declaration status and results ----

// The status screen, once, with the advertisement page of the declaration
// (else the table's own advertisement page) when there is one.
void RummyGameScene::createRummyDeclarationStatusLayer(const std::string& url) {
  if (getChildByTag(kDeclarationStatusTag)) return;
  RummyDeclarationStatusLayer* status = RummyDeclarationStatusLayer::createRummyDeclarationStatusLayer(controller);
  if (!status) return;
  // Entering a running scene builds the status screen at once, and with no players it asks the
  // controller to dismiss it again. The autorelease reference keeps status valid for the rest of
  // this call.
  addChild(status, 0, kDeclarationStatusTag);
  createAddCashButton(false, false);  // the status screen covers the table
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->hideAddCashIndication();
  // The declaration's own page comes first, then the table's. If neither exists the text is empty
  // and openWebView adds nothing.
  const std::string page = !url.empty() ? url : controller ? controller->getAdProvider() : std::string();
  status->openWebView(page);
}

void RummyGameScene::refreshPlayerInformations() {
  if (auto* status = dynamic_cast<RummyDeclarationStatusLayer*>(getChildByTag(kDeclarationStatusTag))) {
    // The rows are made anew from the model, while the countdown and the web page are left as they
    // are.
    status->addTableContent();
  }
}

void RummyGameScene::openDeclarationStatusWebView(const std::string& url) {
  auto* status = dynamic_cast<RummyDeclarationStatusLayer*>(getChildByTag(kDeclarationStatusTag));
  if (status && !url.empty()) status->openWebView(url);
}

// Despite the name, this tells only whether the status screen is present and does not hand it out.
bool RummyGameScene::getRummyDeclarationStatusLayer() const { return getChildByTag(kDeclarationStatusTag) != nullptr; }

void RummyGameScene::hideDeclarationStatusLayer() {
  crumb("-RummyGameScene-", "hide DeclarationStatusLayer 1");
  while (getChildByTag(kDeclarationStatusTag)) removeChildByTag(kDeclarationStatusTag, true);
  crumb("-RummyGameScene-", "hide DeclarationStatusLayer 2");
}

void RummyGameScene::hideDeclarationStatusWebview() {
  if (auto* status = dynamic_cast<RummyDeclarationStatusLayer*>(getChildByTag(kDeclarationStatusTag))) {
    status->handleWebViewVisiblity(true);
  }
}

// The result board replaces any earlier one; pool tables have a board of their own.
void RummyGameScene::createAndShowResult(const Zuver_Ediriz::RummyResultStruct& result) {
  hideDeclarationStatusLayer();
  // The status screen has already gone at this point. A result without players therefore ends the
  // waiting but puts up no board and leaves an earlier one alone.
  if (result.players.empty()) return;
  createAddCashButton(false, false);
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->hideAddCashIndication();
  while (getChildByTag(kResultBoardTag)) removeChildByTag(kResultBoardTag, true);
  if (controller && controller->isPoolTable()) {
    if (PoolResultScroll* board = PoolResultScroll::createLayer(controller, &result)) addChild(board, 0, kResultBoardTag);
    return;
  }
  if (ResultScrolling* board = ResultScrolling::createLayer(controller, &result)) addChild(board, 0, kResultBoardTag);
}

void RummyGameScene::updateStandupButtonOnResultScrollingLayer() {
  if (auto* board = dynamic_cast<ResultScrolling*>(getChildByTag(kResultBoardTag))) board->updateStandupBtn();
}

void RummyGameScene::hideResultLayer() {
  while (getChildByTag(kResultBoardTag)) removeChildByTag(kResultBoardTag, true);
  // Called after the board is removed, because createAddCashButton refuses to show the button
  // while a visible board is there.
  createAddCashButton(true, false);
}

// Closes what lies over the table and keeps the game layer with its cards.
void RummyGameScene::removedialoges() {
  hideDeclareLayer();
  hideResultLayer();
  hideDeclarationStatusLayer();
  if (GamePlayLayer* layer = getGamePlayLayer()) {
    layer->removeChildByTag(GamePlayLayer::kSlidingLeaderBoardTag, true);
    layer->removeAllGamePlayMenuItemLayer();
  }
}

// ---- The application's life-cycle hooks ----

void RummyGameScene::pauseForBackground() {
  // The dialogs are removed before anything is paused, so the table comes back without them.
  removedialoges();
  if (GamePlayLayer* layer = getGamePlayLayer()) {
    if (auto* box = dynamic_cast<DeclarationDialogBox*>(layer->getDeclarationDialogBox())) {
      // Its confirmation is one of the popups: once gone, the box must not
      // wait for its answer.
      if (TableFace* a = TableFace::current()) a->removePopupDialogsIfAny();
      box->setShowingDeclarationConfirmationPopup(false);
      layer->removeWildCard();
    }
    // Pausing acts on a single node and not on its children, so the game layer and the scene are
    // paused separately. setRummyViewController resumes the scene.
    layer->pause();
  }
  pause();
}

void RummyGameScene::onConnectionLost() { removedialoges(); }

// ---- Add-cash button ----

void RummyGameScene::createAddCashButton(bool show, bool force) {
  if (controller) {
    if (controller->isTutorialTable()) return;
    if (!controller->getAddCashBtnStatus() && controller->getMyPlayer()) return;
  }
  GamePlayLayer* layer = getGamePlayLayer();
  engine::Node* button = getChildByTag(kAddCashButtonTag);
  engine::Node* page = getChildByTag(kAddCashPageTag);
  if (!show || !layer) {
    if (!button) return;
    // An unforced hide leaves the button visible when the add-cash page exists but is minimised,
    // since the button is the way back to it. With the page open, or with no page, the button is
    // hidden. A forced call ignores the page.
    button->setVisible(force ? show : (page && !page->isVisible()));
    return;
  }
  // The button is not shown while the leaderboard, the result board, the declare screen or the
  // status screen covers the table. Its current state is then left alone.
  if (layer->isSlideLeaderBoadVisible() || isVisibleChild(this, kResultBoardTag) ||
      isVisibleChild(this, kDeclareScreenTag) || isVisibleChild(this, kDeclarationStatusTag)) {
    return;
  }
  if (button) {
    refreshAddCashButton(button, page);
  } else {
    addAddCashButton();
  }
}

// The caller has already checked that the button and the game layer exist, so neither is tested
// here. The page may be null.
void RummyGameScene::refreshAddCashButton(engine::Node* button, engine::Node* page) {
  GamePlayLayer* layer = getGamePlayLayer();
  const bool settingsPanel = layer->getChildByTag(GamePlayLayer::kTableSettingsTag) != nullptr;
  const bool settingsOpen = settingsPanel && layer->getSettingLayerStatus();
  // The first matching case decides, so the order matters: an open page hides the button whatever
  // else is on the table, and an open declaration box comes before the settings panel.
  if (page && page->isVisible()) {
    button->setVisible(false);
  } else if (layer->getDeclarationDialogBox()) {
    if (!page) button->setVisible(false);
  } else if (!settingsPanel) {
    button->setVisible(true);
    // setAddCasdhButtonEnabled may have dimmed and disabled the button, so full opacity and touch
    // are restored along with visibility.
    button->setOpacity(255);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button)) widget->setEnabled(true);
  } else if (!settingsOpen) {
    button->setVisible(true);
  } else {
    // An open page was dealt with in the first case, so here the button shows exactly when a
    // minimised page exists.
    button->setVisible(page && !page->isVisible());
  }
}

// The floating button at the top right, left of the report-a-problem button.
// It is the draggable FloatingButton the screens' makers build; without
// them (a scene built on its own) a plain button stands in its place.
void RummyGameScene::addAddCashButton() {
  TableScreens* makers = app() ? app()->getTableScreens() : nullptr;
  engine::Node* made = makers ? makers->createFloatingButton(kAddCashPicture) : nullptr;
  auto* button = dynamic_cast<engine::ui::Button*>(made);
  // The plain button also stands in when the maker returns a node that is not a Button.
  if (!button) button = engine::ui::Button::create(kAddCashPicture, kAddCashPicture, kAddCashPicture);
  if (!button) return;
  GamePlayLayer* layer = getGamePlayLayer();
  engine::Node* report = layer->getChildByTag(GamePlayLayer::kReportButtonTag);
  engine::Node* reportItem = report ? report->getChildByTag(GamePlayLayer::kReportItemTag) : nullptr;
  // The width of the report button is cut to whole units, and 70 is assumed when that button is
  // absent.
  const float w = reportItem ? static_cast<float>(static_cast<int>(reportItem->getContentSize().width)) : 70.0f;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Size size = button->getContentSize();
  const appcore::SafeAreaRecord safe = app() ? app()->getSafeArea() : appcore::SafeAreaRecord();
  // On a screen 1280 wide, with a report button of 70, a picture of 160 and a left inset of 50, x
  // is 1280 - (70 + 100) - 20 = 1090.
  float x = visible.width - (w + size.width / 1.6f) - safe.leftInset / 2.5f;
  // The centre is 0.8 button heights below the top, which leaves a gap of 0.3 heights above the
  // button: 15 units for a button 50 high.
  const float y = visible.height - 0.8f * size.height;
  // A notched device may report no insets at all. The term above is then 0, and this fixed shift
  // moves the button left instead.
  if (GameHelper::isNotchType() && safe.leftInset == 0 && safe.rightInset == 0) x -= 44.8f;
  button->setPosition(x, y);
  if (auto* floating = dynamic_cast<AppFloatingButton*>(button)) floating->setHomePosition(x, y);
  button->setSwallowTouches(false);
  const bool settingsOpen = layer->getChildByTag(GamePlayLayer::kTableSettingsTag) && layer->getSettingLayerStatus();
  // With the settings open the button is still created, only hidden, so the next refresh finds it
  // and can show it.
  button->setVisible(!settingsOpen);
  addChild(button, kAddCashButtonTag, kAddCashButtonTag);
}

void RummyGameScene::setAddCasdhButtonEnabled(bool enabled, int opacity) {
  engine::Node* button = getChildByTag(kAddCashButtonTag);
  if (!button) return;
  // Only the low eight bits count: 255 is opaque, while 256 wraps round to 0 and 300 to 44.
  button->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
  if (auto* widget = dynamic_cast<engine::ui::Widget*>(button)) widget->setEnabled(enabled);
}

// ---- Invitations ----

void RummyGameScene::showRequestButtonCallBack() {
  TableFace* a = app();
  const TableFace::InvitationList* invitations = a ? a->getInvitationList() : nullptr;
  // An empty list is not passed on, so this call can show or update the button but does not hide
  // it.
  if (invitations && !invitations->empty()) showRequestButton(static_cast<int>(invitations->size()), false);
}

void RummyGameScene::showRequestButton(int count, bool tableDestroyed) {
  GamePlayLayer* layer = getGamePlayLayer();
  if (!layer) return;
  engine::Node* button = layer->getChildByTag(GamePlayLayer::kInvitationsButtonTag);
  // A count of 0 or less means there are no invitations left: the button is hidden but kept, and
  // the open list is closed.
  if (count <= 0) {
    if (button) {
      button->setVisible(false);
      button->setName("hide");
    }
    // Noted before the loop below removes the list. The message about the destroyed table is only
    // for a player who had the list open.
    const bool listWasOpen = layer->getChildByTag(GamePlayLayer::kInvitationsListTag) != nullptr;
    while (layer->getChildByTag(GamePlayLayer::kInvitationsListTag)) {
      layer->removeChildByTag(GamePlayLayer::kInvitationsListTag, true);
    }
    if (tableDestroyed && listWasOpen && app()) {
      app()->showTopAnimatedNotificationWithMessage("This table has been destroyed as the creator has left.");
    }
    layer->showGameInfoLines();
    return;
  }
  if (button) {
    // From the menu the search goes to its item, the holder and the label. If a link is missing,
    // the number stays as it was and the button is still shown.
    engine::Node* item = button->getChildByTag(kCountTag);
    engine::Node* holder = item ? item->getChildByTag(kCountTag) : nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(holder ? holder->getChildByTag(kCountTag) : nullptr)) {
      label->setString(std::to_string(count));
    }
  } else {
    button = addRequestButton(*layer, count);
    if (!button) return;
  }
  button->setVisible(true);
  // A list that is already open is brought up to date together with the number on the button.
  if (auto* list = dynamic_cast<AppRequestList*>(layer->getChildByTag(GamePlayLayer::kInvitationsListTag))) {
    list->refresh();
  }
  const int players = controller ? controller->getmaxPlayers() : 0;
  // On a pool table for two or four players the button moves aside and the game information lines
  // stay. On other tables the lines are hidden, and they come back when the count falls to 0.
  const bool smallPool = controller && controller->isPoolTable() && (players == 2 || players == 4);
  if (smallPool) {
    if (engine::Node* ring = layer->getTableSprite()) {
      // The button goes a quarter of the ring's width to the right of the ring's position: a ring
      // at 640 that is 800 wide puts it at 840. The height is unchanged.
      button->setPosition(ring->getPositionX() + ring->getContentSize().width * 0.25f, button->getPositionY());
    }
  } else {
    layer->hideGameInfoLines();
  }
}

engine::Node* RummyGameScene::addRequestButton(GamePlayLayer& layer, int count) {
  const float size = ScreenContext::smallest();
  engine::Sprite* holder = engine::Sprite::createWithSpriteFrameName("request_number_holder.png");
  engine::Sprite* face = engine::Sprite::createWithSpriteFrameName("request_button.png");
  engine::Label* countLabel = whiteLabel(std::to_string(count), size);
  engine::Label* title = whiteLabel("Request", size);
  // The pieces are autoreleased, so giving up here leaves nothing to free. The caller gets null
  // and shows no button.
  if (!holder || !face || !countLabel || !title) return nullptr;
  countLabel->setTag(kCountTag);
  title->setTag(kCountTag);
  holder->setTag(kCountTag);
  holder->addChild(countLabel, kCountTag, kCountTag);
  countLabel->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
  face->addChild(title);
  title->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
  // There is no separate pressed picture, so the item is given null for it.
  auto* item = engine::MenuItemSprite::create(face, nullptr, [this](engine::Ref* sender) {
    requestButtonPressed(sender);
  });
  item->setTag(kCountTag);
  item->addChild(holder, kCountTag, kCountTag);
  // The holder is placed on the item's upper right corner, so the number sits there like a badge.
  holder->setPosition(item->getContentSize().width, item->getContentSize().height);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setContentSize(item->getContentSize());
  // The menu is centred across the layer, one item height below its top edge.
  menu->setPosition(layer.getContentSize().width * 0.5f, layer.getContentSize().height - menu->getContentSize().height);
  menu->setName("show");
  layer.addChild(menu, GamePlayLayer::kInvitationsButtonTag, GamePlayLayer::kInvitationsButtonTag);
  return menu;
}

// The press closes the table's menus and pop-ups and opens the invitations
// list, made by the application's screens (it answers the invitations
// itself), over the game layer.
void RummyGameScene::requestButtonPressed(engine::Ref* sender) {
  GamePlayLayer* layer = getGamePlayLayer();
  if (!layer) return;
  TableFace* a = app();
  // The list is made before the menus are closed, but they close even when no list could be made.
  engine::Node* list = a && a->getScreens() ? a->getScreens()->createGameRequestList() : nullptr;
  layer->removeAllGamePlayMenuItemLayer();
  if (!list) return;
  list->setTag(GamePlayLayer::kInvitationsListTag);
  // The tag lets showRequestButton find the list later, to refresh it or to take it away. As z
  // order the same number places it among the game layer's children.
  layer->addChild(list, GamePlayLayer::kInvitationsListTag, GamePlayLayer::kInvitationsListTag);
}

// ---- I am back ----

void RummyGameScene::addIAmBackLayer() {
  while (getChildByTag(kIAmBackTag)) removeChildByTag(kIAmBackTag, true);
  // Earlier overlays have just been removed, so a repeated call leaves one overlay, sized to the
  // present screen.
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180), visible.width, visible.height);
  if (!overlay) return;
  overlay->setAnchorPoint(engine::Vec2(0, 0));
  overlay->setPosition(0, 0);
  addChild(overlay, kIAmBackZOrder, kIAmBackTag);
  // The overlay starts hidden, and claimsIAmBackTouch lets every touch pass while it is.
  // showIAmBackLayer turns it on.
  overlay->setVisible(false);
  const float size = ScreenContext::regular();
  const float w = visible.width;
  const float h = visible.height;
  if (engine::Label* note = engine::Label::createWithSystemFont("Tap 'I AM BACK' to continue.", kFont, size)) {
    note->setPosition(w / 2, h / 2 + 1.5f * note->getContentSize().height);
    overlay->addChild(note);
  }
  engine::Label* text = engine::Label::createWithSystemFont("I AM BACK", kFont, size);
  Scale9SpriteBase* background = Scale9SpriteBase::scale9SpriteWithKey("newbluebtnbg.png");
  // If the label or the background is missing, the overlay is shown without its button.
  if (text && background) {
    const engine::Size labelSize = text->getContentSize();
    // The background is one and a half times the text in both directions: a text of 200 by 40 gets
    // 300 by 60.
    background->setContentSize(engine::Size(labelSize.width * 1.5f, labelSize.height * 1.5f));
    background->addChild(text);
    text->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
    auto* item = engine::MenuItemSprite::create(background, nullptr, [this](engine::Ref*) { iAmBackButtonPressed(); });
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setContentSize(background->getContentSize());
    // The button's centre is 1.5 button heights below the middle of the screen, as the note's is
    // 1.5 of its own heights above it. On a screen 720 high a button of 60 is centred at 270.
    menu->setPosition(w / 2, h / 2 - 1.5f * background->getContentSize().height);
    overlay->addChild(menu);
  }
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The raw pointer to the overlay is valid because the listener is registered for that node and
  // is removed with it. The button inside lies above the overlay and is asked first.
  listener->onTouchBegan = [this, overlay](engine::Touch* touch, engine::Event*) {
    return claimsIAmBackTouch(*overlay, touch->getLocation());
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
}

// A visible overlay claims every touch but those that reach the add-cash
// button below it while the add-cash page is minimised, and those meant for
// an ordinary web page over the table.
bool RummyGameScene::claimsIAmBackTouch(const engine::Node& overlay, const engine::Vec2& point) {
  if (!overlay.isVisible()) return false;
  engine::Node* addCashPage = getChildByTag(kAddCashPageTag);
  GamePlayLayer* layer = getGamePlayLayer();
  engine::Node* webPage = layer ? layer->getChildByTag(GamePlayLayer::kWebPageTag) : nullptr;
  // Once an add-cash page exists, the web page is not considered: only a touch on the button, with
  // the page minimised, passes through. Without an add-cash page, a web page lets every touch
  // pass.
  if (addCashPage) {
    engine::Node* button = getChildByTag(kAddCashButtonTag);
    return !(button && button->getBoundingBox().containsPoint(point) && !addCashPage->isVisible());
  }
  return webPage == nullptr;
}

void RummyGameScene::showIAmBackLayer() {
  // Only the visibility changes. The overlay, its button and its listener stay in place for the
  // next time.
  if (engine::Node* overlay = getChildByTag(kIAmBackTag)) overlay->setVisible(true);
}

void RummyGameScene::hideIAmBackLayer() {
  if (engine::Node* overlay = getChildByTag(kIAmBackTag)) overlay->setVisible(false);
}

void RummyGameScene::iAmBackButtonPressed() {
  TableFace* a = app();
  // One arming allows one message: the flag is cleared after the first press, so further presses
  // send nothing. It is cleared as well when there was no application or controller to send with.
  if (iAmBackArmed && a && controller) a->sendIAmBack(controller->getTableId());
  iAmBackArmed = false;
}

// ---- Forwarders to the game layer ----

void RummyGameScene::OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info) {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->OnGetLeaderboardFriendInfoSuccess(info);
}

void RummyGameScene::refreshLeaderboard() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->refreshLeaderboard();
}

void RummyGameScene::updateIncomingMessageButton() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->updateGamePlayIncomingMessageButton();
}

void RummyGameScene::refreshIncomingMessageListView() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->refreshIncomingMessageListView();
}

bool RummyGameScene::showChatBubble(Zuver_Ediriz::GameMessageStruct* message) {
  GamePlayLayer* layer = getGamePlayLayer();
  // False also when there is no game layer to show the bubble on.
  return layer && layer->showChatBubble(message);
}

bool RummyGameScene::showChatBubble(const Zuver_Ediriz::GameMessageStruct& message) {
  // The other overload takes a pointer to a message that may be changed, so it gets a copy. The
  // copy lives only until this call returns.
  Zuver_Ediriz::GameMessageStruct shown = message;
  return showChatBubble(&shown);
}

void RummyGameScene::OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {
  // This method owns the information and frees it on return, so the game layer borrows the pointer
  // for the length of the call.
  OnGetLeaderboardFriendInfoSuccess(info.get());
}

void RummyGameScene::addFundsBtnPressed() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->addFundsBtnPressed();
}

void RummyGameScene::redrawHandCardsOnGameLayer() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->redrawHandCards();
}

// ---- Video overlay ----

void RummyGameScene::showTransparentLayerForVideo() {
  // The tag keeps the overlay single, so a second call changes nothing.
  if (getChildByTag(kVideoOverlayTag)) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* overlay =
      engine::LayerColor::create(engine::Color4B(250, 250, 250, 200), visible.width, visible.height);
  if (!overlay) return;
  overlay->setIgnoreAnchorPointForPosition(false);
  overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  overlay->setPosition(visible.width / 2, visible.height / 2);
  // The opacity of 0 replaces the 200 given at creation. The overlay is not seen, yet it still
  // takes touches.
  overlay->setOpacity(0);
  addChild(overlay, kVideoOverlayZOrder, kVideoOverlayTag);
  handlingTouchesForVideo();
}

void RummyGameScene::handlingTouchesForVideo() {
  engine::Node* overlay = getChildByTag(kVideoOverlayTag);
  if (!overlay) return;
  // Listeners from an earlier call are removed first, so calling this again does not stack them.
  dispatcher()->removeEventListenersForTarget(overlay, false);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [overlay](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    // The test only decides whether the touch is logged. Every touch is claimed, inside the
    // overlay or not, so nothing beneath it reacts.
    if (overlay->getBoundingBox().containsPoint(point)) {
      ENGINE_LOG_INFO("sprite began... x = %f, y = %f", point.x, point.y);
    }
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
}

void RummyGameScene::showCloseButton() {
  engine::Node* overlay = getChildByTag(kVideoOverlayTag);
  // The menu is looked up on the overlay, so it is created once for each overlay and goes with it.
  if (!overlay || overlay->getChildByTag(kCloseMenuTag)) return;
  engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("back.png");
  engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName("back_pressed.png");
  // Only the normal picture is required, since an item can do without a pressed one.
  if (!normal) return;
  auto* item = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) {
    closeButtonPressed(sender);
  });
  engine::Menu* menu = engine::Menu::createWithItem(item);
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  // The button is centred across the screen with its top edge 8 units below the screen's. On a
  // window 720 high an item of 60 is centred at 682.
  menu->setPosition(window.width / 2, window.height - item->getContentSize().height / 2 - 8);
  menu->setVisible(false);
  overlay->addChild(menu, 2002, kCloseMenuTag);
}

void RummyGameScene::closeButtonPressed(engine::Ref* sender) {
  TableFace* a = app();
  if (!a) return;
  a->setVariableForShowVideo(false);
  // After the table is hidden only the local pointer to the application is used, and no member of
  // the scene.
  a->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
  a->setReplayTableAgainInfoStruct(nullptr, "", "");
}

void RummyGameScene::showReplayBtn() {
  engine::Node* overlay = getChildByTag(kVideoOverlayTag);
  if (!overlay) return;
  engine::ui::Button* button = engine::ui::Button::create("Button_bg.png");
  if (!button) return;
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  // Placed at 60% of the width and 94% of the height, to the right of the close button: (768,
  // 676.8) on a 1280 by 720 screen.
  button->setPosition(window.width * 0.6f, window.height * 0.94f);
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // The listener is told of each phase of a touch, and the phase goes on as a number for
    // showReplayBtnPressed to sort out.
    showReplayBtnPressed(sender, static_cast<int>(type));
  });
  overlay->addChild(button);
}

void RummyGameScene::showReplayBtnPressed(engine::Ref* sender, int touchEvent) {
  // Only a touch that ends on the button counts. The beginning, the moves and a cancelled touch
  // are ignored, so one tap starts one replay.
  if (touchEvent != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
  TableFace* a = app();
  if (!a) return;
  // Without a stored hand there is nothing to replay.
  const Zuver_Ediriz::ReplayTableAgainInfoStruct* replay = a->getReplayTableAgainInfoStruct();
  if (!replay) return;
  a->replayTable(replay->tableid, replay->handid);
  a->showMessageDialog("Processing...");
}
