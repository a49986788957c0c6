#pragma once
// RearrangeCardsLayerMultiLineCards: the declare screen of 21-card tables
// (table type 5). As the 13-card screen (RearrangeCardsLayer), with what a
// 21-card hand needs: the loose cards lie in two lines, arranged blocks
// collect in a vertical list under the title bar (up to 22), the selection
// goes into a block through a fixed target box (1200) with its own done
// button, a block is edited through a copy of it (1201) shown below the
// list, and every change of the arrangement is offered to the server as the
// hand's grouping after a short pause (TableFace::sendGroupedCardsToServer).
//
// Main thread only; ownership as the 13-card screen. The three wild cards are
// copied and freed with the screen. After every addABlock the last block is a
// hidden, empty, open block: the one the next selection goes into.

#include <map>
#include <memory>
#include <vector>

#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"

namespace engine {
class MenuItem;
namespace ui {
class ScrollView;
}
}  // namespace engine

class RearrangeCardsLayerMultiLineCards : public RearrangeCardsLayer, public CardBlockJokerMarker {
 public:
  static constexpr int kFixedBoxTag = 1200;
  static constexpr int kBlockCopyTag = 1201;
  static constexpr int kArrowsTag = 1301;
  static constexpr int kListBackgroundTag = 2500;
  static constexpr int kLowerLineTagBase = 1113;
  static constexpr int kUpperLineTagBase = 1100;
  static constexpr int kGiveUpTag21 = 3217;
  static constexpr int kFilledBlockTag = 61;
  static constexpr int kSyncAction = 1001;

  static RearrangeCardsLayerMultiLineCards* createLayer(RummyViewController* controller,
                                                        const std::vector<Card*>& cards, const Card* wildCard,
                                                        const Card* upperWildCard, const Card* lowerWildCard);

  // The screen built from the hand's groups (keys in order): no list; the
  // groups are offered to the server at once and melded into blocks one
  // group every 0.5 s (touches wait until the last one is in).
  static RearrangeCardsLayerMultiLineCards* createLayer(RummyViewController* controller,
                                                        const std::map<int, std::vector<Card*>>& groups,
                                                        const Card* wildCard, const Card* upperWildCard,
                                                        const Card* lowerWildCard);
  // Automatic melding: animated, one group into the waiting block each 0.5 s;
  // at once, one closed block per group that is left.
  void addCardsFromGroupsToBlocks(bool animated);

  void onExit() override;
  void backButtonPressed() override;
  void showResetButton() override;
  void redrawCards() override;
  void cardsMoveCompleted(NewCardBlockSprite* block) override;
  bool checkTapOnCardBlock(const engine::Vec2& point) override;
  void processTheBlock(NewCardBlockSprite* block) override;
  void addSelectedCardsToBlock(NewCardBlockSprite* block) override;
  void addABlock() override;
  void resetBlocksPositions() override { resetBlocksPositions(true); }
  void resetBlocksPositions(bool animated);
  void resetBlocksPositions_MultiLineCardsRummy(bool animated);
  void redrawCards_MultiLineCardsRummy();
  void resetButtonTapped() override;
  void declareButtonTapped() override;
  void sortHandCardsInDeclareLayer(engine::Ref* sender) override;
  bool addSmallJokerIfJokerCard(const Card* card, engine::Sprite* sprite) override;
  void addJoker(engine::Sprite* sprite) override;

  void createFixedBlock();
  void addSelectedCardsToScrollView();
  void addSelectedCardsToResetCardsBlock(NewCardBlockSprite* block);
  void enableAddCardsDoneButton();
  void disableAddCardsDoneButton();
  bool isAddCardsDoneButtonEnabled() const;
  // Offers the grouping `delay` seconds after the last call (one pending offer).
  void syncCards(float delay);
  void createCardGroupsAndSendToServer();
  void sendGroupingCardStructsToServer(const std::map<int, std::vector<std::string>>& groups);
  int getMaxAllowedBlocks() const;
  engine::ui::ScrollView* getBlocksScrollView() const { return blocksScrollView; }

 protected:
  explicit RearrangeCardsLayerMultiLineCards(RummyViewController* controller);
  bool initWithViewController(RummyViewController* controller, const std::vector<Card*>& cards,
                              const Card* wildCard, const Card* upperWildCard, const Card* lowerWildCard);
  bool initWithViewController(RummyViewController* controller, const std::map<int, std::vector<Card*>>& groups,
                              const Card* wildCard, const Card* upperWildCard, const Card* lowerWildCard);
  // One tick of automatic melding.
  void meldNextGroup();
  // The melding is over: blocks laid out, the declare button shown.
  void finishMelding();
  void addEnterItems() override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  bool swipeRaises() const override { return true; }
  void createScrollArrows();
  void showArrowsWhenNeeded();
  bool twentyOneTable() const;
  // Ends editing: the copy goes, the hidden block comes back closed.
  NewCardBlockSprite* restoreEditedBlock();
  // The moved pictures join the block: the shared end of both ways into a block.
  void takeSelectionInto(NewCardBlockSprite* block, bool addToBlock);

  std::unique_ptr<Card> upperWildCard;
  std::unique_ptr<Card> lowerWildCard;
  bool scrollingBlocks = false;
  engine::ui::ScrollView* blocksScrollView = nullptr;  // a child of the screen
  engine::MenuItem* addCardsDoneItem = nullptr;         // in the fixed box
  engine::MenuItem* resetItem = nullptr;                // while the reset button shows
};
