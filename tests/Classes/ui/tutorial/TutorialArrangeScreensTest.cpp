// The tutorial's arranging screens built on the tutorial table as the
// scene builds them: the back key asks in the game's name whether to leave
// the tutorial, "No" keeps the screen, "Yes" leaves for the lobby; only the
// 13-card screen also forgets the recorded sub-layer.
#include "tests/Classes/ui/tutorial/TutorialTableFixture.h"

#include <memory>

#include "Classes/model/Card.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/tutorial/TutorialArrangeRules.h"
#include "Classes/ui/tutorial/TutorialMultilineRearrangeCardLayer.h"
#include "Classes/ui/tutorial/TutorialRearrangeCardLayer.h"

namespace tutorial_screen {
namespace {

// Runs four cases, two card counts by two answers, through one test that repeats the same steps
// for each. openArranging shows the table and puts the arranging screen on the scene, the back key
// raises the dialog, and the app's recorded "leave" lines and sub-layer tell what the answer did.
// The sub-layer is set and the recording cleared after the screen is up and before the key is
// pressed, so only the answer's effects are compared.
constexpr SubLayer kTutorialSubLayer = 18;

class TutorialArrangeScreens : public TutorialTableFixture {
 protected:
  // The declaration's hand on the screen of the table's form, as the scene adds it.
  RearrangeCardsLayer* openArranging(bool twentyOne) {
    showTutorial(twentyOne);
    if (dialog()) tapDialogButton(twentyOne ? PopUpDialog::kPositiveButtonTag : PopUpDialog::kNegativeButtonTag);
    std::vector<std::unique_ptr<Card>> hand;
    // These raw pointers stay valid while hand grows, because a reallocation moves the unique_ptrs
    // and not the cards they own.
    std::vector<Card*> cards;
    for (const auto& sequence : tutorial_arrange::expectedSequences(twentyOne)) {
      for (int code : sequence) {
        hand.push_back(std::make_unique<Card>(code));
        cards.push_back(hand.back().get());
      }
    }
    const Card wild(27);
    // The two factories return different pointer types, so one branch is cast to the base to give
    // the conditional a common type.
    RearrangeCardsLayer* screen =
        twentyOne ? static_cast<RearrangeCardsLayer*>(TutorialMultilineRearrangeCardLayer::createTutorialLayer(
                        controller(), cards, &wild, &wild, &wild))
                  : TutorialRearrangeCardLayer::createTutorialLayer(controller(), cards, &wild);
    // A null screen is not added but still returned, so the caller's assertion reports it.
    if (screen) scene()->addChild(screen, RummyGameScene::kDeclareScreenTag, RummyGameScene::kDeclareScreenTag);
    advance(1.0);
    return screen;
  }
  std::string dialogTitle() const {
    engine::Node* header = dialog() ? findTagged(dialog(), PopUpDialog::kHeaderTag) : nullptr;
    // The empty vector replaces a missing header, so the loop runs zero times and the title reads
    // as empty.
    for (engine::Node* child : header ? header->getChildren() : std::vector<engine::Node*>()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
  }
};

TEST_F(TutorialArrangeScreens, TheBackKeyAsksAndOnlyYesLeaves) {
  struct Case {
    bool twentyOne;
    int answer;
    bool leaves;
    SubLayer layerAfter;
    const char* picture;
  };
  const Case cases[] = {{false, PopUpDialog::kNegativeButtonTag, false, kTutorialSubLayer, "13_arrange_back_asks"},
                        {false, PopUpDialog::kPositiveButtonTag, true, appcore::kNoSubLayer, nullptr},
                        {true, PopUpDialog::kNegativeButtonTag, false, kTutorialSubLayer, "21_arrange_back_asks"},
                        {true, PopUpDialog::kPositiveButtonTag, true, kTutorialSubLayer, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.twentyOne << " " << c.answer);
    RearrangeCardsLayer* screen = openArranging(c.twentyOne);
    ASSERT_NE(screen, nullptr);
    app->setLayerState(kTutorialSubLayer);
    // Drops what opening the screen recorded, because the "leave" lines are compared as a whole
    // list.
    app->clear();
    driver->pressBack();
    advance(0.1);
    EXPECT_EQ(dialogText(), "Exit tutorial now?");
    EXPECT_EQ(dialogTitle(), "Quandrelo");
    if (c.picture) shot(c.picture);
    tapDialogButton(c.answer);
    EXPECT_EQ(app->lines("leave"), c.leaves ? std::vector<std::string>{"leave 0 "} : std::vector<std::string>{});
    EXPECT_EQ(app->getLayerState(), c.layerAfter);
    // The screen is still there even after "Yes": the answer only asks to leave, so the next line
    // takes the screen down for the next case.
    EXPECT_EQ(scene()->getChildByTag(RummyGameScene::kDeclareScreenTag), screen);
    scene()->removeChildByTag(RummyGameScene::kDeclareScreenTag, true);
  }
}

}  // namespace
}  // namespace tutorial_screen
