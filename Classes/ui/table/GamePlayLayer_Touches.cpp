// The game layer's touches (throwing by the tap-to-play hint, declaring on
// the declare deck), the back key and the video overlay.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/ui/LayerColor.h"
#include "xmpp/records/UtcClock.h"

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

// One key listener per layer, however often the layer enters the scene.
void GamePlayLayer::registerBackKey() {
  // The old listener goes first because the dispatcher holds it apart from this pointer;
  // overwriting the pointer alone would leave both active.
  if (backKeyListener) dispatcher()->removeEventListener(backKeyListener);
  auto* keys = engine::EventListenerKeyboard::create();
  // The key code is ignored, so a release of whichever key stops here and does not reach listeners
  // behind this layer.
  keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) {
    if (event) event->stopPropagation();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  backKeyListener = keys;
}

// One touch listener per layer: a second hook-up replaces the first's, so a
// tap is never handled twice.
void GamePlayLayer::addEvent() {
  ENGINE_LOG_DEBUG("%s", "GamePlayLayer : addEvent enter");
  if (tableTouchListener) dispatcher()->removeEventListener(tableTouchListener);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // Swallowing works together with the result of onTableTouchBegan: a touch it claims stops at
  // this layer, one it refuses travels on to whatever lies beneath.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    return onTableTouchBegan(touch, event);
  };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTableTouchEnded(touch, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  tableTouchListener = listener;
}

// Decides whether the layer claims a touch; onTableTouchEnded runs only for claimed ones. Extra
// fingers (non-zero id) and points outside the layer are refused.
bool GamePlayLayer::onTableTouchBegan(engine::Touch* touch, engine::Event* event) {
  if (!touch || touch->getID() != 0) return false;
  const engine::Vec2 point = touch->getLocation();
  if (!getBoundingBox().containsPoint(point)) return false;
  if (engine::Node* scene = getParent()) {
    // The add-cash button belongs to the parent scene, not to this layer. Refusing touches over it
    // leaves them unswallowed, so the button can still react.
    if (engine::Node* addCash = scene->getChildByTag(RummyGameScene::kAddCashButtonTag)) {
      if (addCash->getBoundingBox().containsPoint(point)) return false;
    }
  }
  return true;
}

// Acts on release. The scroll view closes on each claimed touch, even in another player's turn;
// everything after that needs a controller and my own turn.
void GamePlayLayer::onTableTouchEnded(engine::Touch* touch, engine::Event* event) {
  removeWcardScrollView();
  if (!controller || controller->isOtherPlayerTurnState()) return;
  // Children's bounding boxes are in this layer's space, so the touch has to be shifted there
  // before the tests below.
  const engine::Vec2 point = convertLocationToLocalPoint(touch->getLocation());
  RummyTableSprite* ring = getTableSprite();
  engine::Node* mySeat = ring ? ring->getMyPlayerObject() : nullptr;
  engine::Node* hint = getChildByTag(kTapToPlayTag);
  if (hint && mySeat && hint->getBoundingBox().containsPoint(point)) {
    const float seconds = animateMySelectedCardToTable();
    // Holds back the controller's next item until the throw animation is over: a 0.5 second
    // animation sets the time to now plus 0.5.
    controller->setnextItemProcessTime(UtcClock::Now() + static_cast<double>(seconds));
    return;
  }
  engine::Node* declareDeck = getChildByTag(kDeclareDeckTag);
  if (!declareDeck || !mySeat || !declareDeck->getBoundingBox().containsPoint(point) || !controller->isThrowState()) {
    return;
  }
  // With nothing selected the alert still opens, with -1 as the card index and "-1" as the group.
  if (selectedCardIndices.empty()) {
    showDeclareAlert(0.0f, -1, "-1");
    return;
  }
  const int index = selectedCardIndices.front();
  std::string groupKey = "-1";
  // The group stays "-1" when the index lies outside the hand or no sprite exists for it.
  if (index >= 0 && index < getRummyCardCount()) {
    if (TableHandCard* card = getCardSpriteAtIndex(index)) groupKey = std::to_string(card->getHolderKey());
  }
  showDeclareAlert(0.0f, index, groupKey);
}

// A plain shift by the box's corner: with its origin at (100, 20), the point (150, 60) becomes
// (50, 40). It takes no account of scale or rotation.
engine::Vec2 GamePlayLayer::convertLocationToLocalPoint(const engine::Vec2& point) const {
  const engine::Rect box = getBoundingBox();
  return engine::Vec2(point.x - box.origin.x, point.y - box.origin.y);
}

// ---- Video overlay ----

void GamePlayLayer::showTransparentLayerForVideo() {
  if (getChildByTag(kVideoOverlayTag)) return;
  engine::LayerColor* overlay =
      engine::LayerColor::create(engine::Color4B(250, 250, 250, 200), layoutSize.width, layoutSize.height);
  if (!overlay) return;
  // The anchor has to count for the position; otherwise the centre point set below would become
  // the overlay's lower-left corner.
  overlay->setIgnoreAnchorPointForPosition(false);
  overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  overlay->setPosition(visible.width / 2, visible.height / 2);
  // Zero opacity makes the overlay invisible, whatever alpha it was created with, yet its listener
  // still takes touches.
  overlay->setOpacity(0);
  addChild(overlay, kVideoOverlayZOrder, kVideoOverlayTag);
  // Must follow addChild, since the overlay is looked up there by its tag.
  handlingTouchesForVideo();
}

void GamePlayLayer::handlingTouchesForVideo() {
  engine::Node* overlay = getChildByTag(kVideoOverlayTag);
  if (!overlay) return;
  if (videoTouchListener) {
    dispatcher()->removeEventListener(videoTouchListener);
    videoTouchListener->release();
  }
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [overlay](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    if (overlay->getBoundingBox().containsPoint(point)) {
      ENGINE_LOG_INFO("sprite began... x = %f, y = %f", point.x, point.y);
    }
    // The touch is claimed wherever it lands; the box test above only decides whether it is
    // logged.
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
  // This reference keeps the stored pointer valid even after the dispatcher drops the listener;
  // the release above gives it back when a new listener takes over.
  listener->retain();
  videoTouchListener = listener;
}
