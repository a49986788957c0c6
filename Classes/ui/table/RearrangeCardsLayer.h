#pragma once
// RearrangeCardsLayer: the declare screen of a table where card grouping is
// off. The table scene shows it over the table as its child 2401
// (RummyGameScene::showDeclareLayer). The player arranges the hand into card
// blocks (NewCardBlockSprite): the loose cards lie in a row along the bottom,
// one open block waits above them, and arranged blocks stand shrunk in rows
// under the title bar. Loose cards are selected by a tap (toggle) or a swipe
// (select only) and go into the open block when it is tapped; with no loose
// card left the declare button sends the blocks as the declared groups
// (TableFace::sendDeclareCards). A countdown shows the time left; the
// back key offers to give up, which declares the present arrangement.
//
// Main thread only. The controller is borrowed for the screen's life (the
// application owns it). The screen keeps its own copies of the hand's cards
// and of the wild card, so a hand that changes under it leaves nothing
// dangling; its blocks and pictures borrow those copies and are children of
// the screen. Declaring takes the player back to the table, which removes
// the screen: nothing of it is touched after that.
//
// One header, two source files: RearrangeCardsLayer.cpp (building, touches,
// buttons, countdown, declaring) and RearrangeCardsLayer_Blocks.cpp (the blocks).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/model/Card.h"
#include "engine/core/Layer.h"
#include "engine/core/Types.h"

class NewCardBlockSprite;
class RummyViewController;
namespace engine {
class Event;
class EventKeyboard;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
enum class KeyCode;
}  // namespace engine

class RearrangeCardsLayer : public engine::Layer {
 public:
  static constexpr int kTag = 2401;
  static constexpr int kTitleBarTag = 544;
  static constexpr int kBackButtonTag = 29;
  static constexpr int kLooseCardTagBase = 60;
  static constexpr int kSortButtonTag = 80;
  static constexpr int kDeclareButtonTag = 25;
  static constexpr int kResetButtonTag = 26;
  static constexpr int kDoneTag = 27;
  static constexpr int kHelpButtonTag = 28;
  static constexpr int kCountdownTag = 600;
  static constexpr int kHelpLayerTag = 601;
  static constexpr int kWildCardTag = 1012;
  static constexpr int kWildCardLabelTag = 1021;
  static constexpr int kMeldAllTag = 1403;
  static constexpr int kVideoCoverTag = 501;
  static constexpr int kNoMoreBlocksTag = 3211;
  static constexpr int kGiveUpTag = 3213;

  // The screen of the table scene: the hand's cards in hand order and the
  // wild card (copied; null for none). Null when the screen cannot be built.
  static RearrangeCardsLayer* createLayer(RummyViewController* controller, const std::vector<Card*>& cards,
                                          const Card* wildCard);
  // The same for a hand already split into groups (keys 0, 1, 2 ...), melded
  // block by block when "Meld All" is tapped.
  static RearrangeCardsLayer* createLayer(RummyViewController* controller,
                                          const std::map<int, std::vector<Card*>>& groups, const Card* wildCard);
  ~RearrangeCardsLayer() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // ---- Overridable steps (the 21-card screen and the tutorial replace them) ----
  virtual void backButtonPressed();
  virtual void showDeclareHandCardsButton();
  virtual void showResetButton();
  virtual void redrawCards();
  virtual void cardsMoveCompleted(NewCardBlockSprite* block);

  // ---- Operations ----
  void setAutoGroupingEnabled(bool enabled);
  bool isAutogroupingEnabled() const { return autoGroupingEnabled; }
  void removeCardFromCardArray(Card* card);
  void removeCardSpriteFromCardSpriteArray(engine::Sprite* sprite);
  bool updateCardSpriteForTouchLocation(const engine::Vec2& point);
  virtual bool checkTapOnCardBlock(const engine::Vec2& point);
  virtual void processTheBlock(NewCardBlockSprite* block);
  virtual void addSelectedCardsToBlock(NewCardBlockSprite* block);
  virtual void addABlock();
  virtual void resetBlocksPositions();
  void checkIfNeedToShiftUpDown();
  void checkAndRemoveEmptyBlocks();
  NewCardBlockSprite* getAnOpenCardBlockSprite() const;
  virtual void resetButtonTapped();
  virtual void declareButtonTapped();
  void playerGivenUpDeclaring() { declareButtonTapped(); }
  void startTimeoutTimer();
  void updateTime(float dt);
  void scaleTimeoutLabelUpAndDown();
  engine::Label* getTimeoutLabel() const;
  void showWildCard(const Card* card);
  void hideWildCard();
  virtual bool addSmallJokerIfJokerCard(const Card* card, engine::Sprite* sprite);
  virtual void addJoker(engine::Sprite* sprite);
  void showHelpButton();
  void declareHelpButtonTapped(engine::Ref* sender);
  void hideDeclareHelpLayer();
  bool isShowingDeclareHelpLayer() const { return showingHelpLayer; }
  void showSendAllGroupBtn();
  void showSendAllGroupBtnPressed(engine::Ref* sender);
  void disableMeldAllBtn();
  void addCardsFromGroupsToBlocks();
  void cardsToGroupsAutomator(float dt);
  void hideDeclareHandCardsButton();
  void hideResetButton();
  virtual void sortHandCardsInDeclareLayer(engine::Ref* sender);
  void showTransparentLayerForVideo();
  void handlingTouchesForVideo();
  void declareButtonTappedCB(engine::Ref*) { declareButtonTapped(); }
  void resetButtonTappedCB(engine::Ref*) { resetButtonTapped(); }

  // ---- Reads ----
  const std::vector<Card*>& getCardArray() const { return cardArray; }
  const std::vector<NewCardBlockSprite*>& getCardBlocks() const { return cardBlocks; }
  const std::vector<Card*>& getSelectedCards() const { return selectedCardsArray; }
  const std::vector<engine::Sprite*>& getCardSprites() const { return cardSpriteArray; }
  bool isMovingCards() const { return isMoving; }

 protected:
  explicit RearrangeCardsLayer(RummyViewController* controller);
  // Keeps copies of the cards and the wild card; builds the first state.
  bool initWithViewController(RummyViewController* controller, const std::vector<Card*>& cards,
                              const Card* wildCard);
  bool initWithViewController(RummyViewController* controller, const std::map<int, std::vector<Card*>>& groups,
                              const Card* wildCard);
  // A copy of the card the screen keeps for its life.
  Card* keepCard(const Card* card);
  void addTitleBar(const std::string& picture, int z);
  // The steps of entering the scene; the 21-card screen shows other buttons.
  virtual void addEnterItems();
  void addTitleAndBackButton(bool backVisible);
  void addListeners();
  virtual bool onTouchBegan(engine::Touch* touch);
  virtual void onTouchMoved(engine::Touch* touch);
  virtual void onTouchEnded(engine::Touch* touch);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  // Selects the loose card of picture `index` (the picture carries its card):
  // the picture goes to y 30, or up by 30 when `raise`.
  void selectLooseCard(size_t index, bool raise);
  // Whether a swipe raises a card by 30 from where it lies (else sets it to 30).
  virtual bool swipeRaises() const { return false; }
  // The picture of a loose card, anchored bottom-left, with its marks.
  engine::Sprite* loosePicture(Card* card);
  // A sprite-picture menu button at z and tag.
  engine::Node* addPictureButton(const std::string& normal, const std::string& pressed, int tag,
                                 const std::function<void(engine::Ref*)>& action);
  void sendDeclaration();
  static std::vector<int> codes(const std::vector<Card*>& cards);
  float titleBarHeight() const;
  float safeLeft() const;

  engine::Size screenSize;
  engine::Vec2 lastTouchLocation;
  engine::Vec2 touchDelta;
  std::unique_ptr<Card> wildCard;
  std::map<int, std::vector<Card*>> cardGroups;
  std::vector<Card*> cardArray;
  std::vector<NewCardBlockSprite*> cardBlocks;
  std::vector<engine::Sprite*> cardSpriteArray;
  std::vector<Card*> selectedCardsArray;
  std::vector<engine::Sprite*> selectedCardSpritesArray;
  engine::Vec2 openBlockPosition;
  bool isMoving = false;
  bool showingHelpLayer = false;
  RummyViewController* viewController = nullptr;  // borrowed
  bool touchMoved = false;
  int nextGroupIndex = 0;
  bool autoGroupingEnabled = false;
  engine::EventListenerTouchOneByOne* videoTouchListener = nullptr;  // retained while held
  std::vector<std::unique_ptr<Card>> keptCards;                     // the hand's copies
  bool builtFromGroups = false;
};
