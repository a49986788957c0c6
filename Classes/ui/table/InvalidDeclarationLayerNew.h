#pragma once
// InvalidDeclarationLayerNew: the screen shown over the table when the server
// rejects my declaration: my declared groups with a tag each ("invalid" or
// the group's type), the server's reason, the round's wild card and a panel
// that explains the mistake with example groups and one sentence. It stays
// until the close button or the back key, which also clear the application's
// stored copy so it does not come back.
//
// Main thread only. The layer keeps its own copies of the result and the wild
// card; the controller is borrowed and may be null (both openers pass none).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"

class Card;
class RummyViewController;
namespace engine {
class Event;
class Node;
class Ref;
}  // namespace engine
namespace Zuver_Ediriz {
struct InvalidDeclareResult;
struct PlayerResultStruct;
struct RummyHouseStruct;
}  // namespace Zuver_Ediriz

class InvalidDeclarationLayerNew : public engine::Layer {
 public:
  static constexpr int kZOrder = 4999;
  static constexpr int kTitleTag = 10;
  static constexpr int kReasonTag = 11;
  static constexpr int kExplanationTag = 12;
  static constexpr int kCloseTag = 13;

  static InvalidDeclarationLayerNew* createLayer(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* wildCard,
                                                 RummyViewController* controller);
  ~InvalidDeclarationLayerNew() override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  Zuver_Ediriz::PlayerResultStruct getMyPlayerInfo() const;
  int getMistakeType() const;
  void fillUserMistakeDataBasedOnMistakeType(std::vector<Zuver_Ediriz::RummyHouseStruct>& groups, std::string& text) const;
  void createBackground();
  void createWildCard();
  void createUserCardsLayer();
  void createUserMistakesLayer();
  void acceptTouchesOnFullLayer();
  void remove(engine::Ref* sender);
  void deleteInvalidResultStruct();
  void ShowResult(const Zuver_Ediriz::InvalidDeclareResult*) {}

  engine::Node* getContent() const { return content; }

 protected:
  InvalidDeclarationLayerNew(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* wildCard,
                             RummyViewController* controller);
  // One group's cards left to right from x with its tag over them; returns the x after its last card.
  float drawGroup(engine::Node& onto, const Zuver_Ediriz::RummyHouseStruct& group, float x, float y, float scale,
                  float tagBottom);

  RummyViewController* controller = nullptr;  // borrowed; may be null
  std::unique_ptr<Zuver_Ediriz::InvalidDeclareResult> result;
  std::unique_ptr<Card> wildCard;
  engine::Node* content = nullptr;
  engine::Node* panel = nullptr;
};
