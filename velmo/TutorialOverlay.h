#pragma once
// A full-screen layer that darkens the screen and shows the pictures of a
// page set one after the other, with a next button ("NxtBtn") and an exit
// button ("ExitBtn"). It swallows every touch while shown.
//
// Tree: "ShadedOverlay" (order 500) holds the page "CurrentBG" (order 800)
// and the menu "ButtonMenuBar" (order 1000).
//
// Main thread only. The engine tree owns the overlay once added; the overlay
// owns its page set, which it destroys when it leaves the scene.

#include <memory>
#include <string>
#include <vector>

#include "TutorialHelper.h"
#include "engine/core/Layer.h"
#include "engine/core/Types.h"

namespace engine {
class EventListenerTouchOneByOne;
class Ref;
class Sprite;
}  // namespace engine

class TutorialOverlay : public engine::Layer {
 public:
  static constexpr const char* kDefaultButtonOne = "button-green.png";
  static constexpr const char* kDefaultButtonTwo = "glossy-red-button.png";

  // Initialised and autoreleased; null when initialisation fails.
  static TutorialOverlay* create();
  static TutorialOverlay* createTutorialLayer() { return create(); }

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Picture files of the two buttons, used when the page set has no button
  // pictures.
  void setBtnImgs(const std::string& buttonOne, const std::string& buttonTwo);
  // Button pictures as bytes, each buffer ended by a zero byte; without a
  // page set nothing changes.
  void setBtnImgs(const unsigned char* buttonOne, const unsigned char* buttonTwo);
  // Makes the overlay's page set, then keeps only the pages whose pictures
  // are already there (those a cache delivered during the call).
  void setTutHelper(const std::vector<std::string>& addresses);
  void setTutHelper(const TutorialHelper& pages);

  // The sprite of the next page (an empty sprite after the last one).
  engine::Sprite* nextBGLayer();
  // Next: shows the next page, or closes after the last one.
  void OnButtonOnePressed(engine::Ref* sender);
  // Exit.
  void OnButtonTwoPressed(engine::Ref* sender);
  void closeTutorial();

  const std::string& getButtonOneName() const { return buttonOneName_; }
  const std::string& getButtonTwoName() const { return buttonTwoName_; }
  const TutorialHelper* getTutHelper() const { return pages_.get(); }

 protected:
  TutorialOverlay() = default;
  ~TutorialOverlay() override;

 private:
  void buildButtons(engine::Node* shade);
  void keepPagesWithPictures();

  engine::Size visibleSize_;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained while in the scene
  unsigned pageIndex_ = 0;
  std::unique_ptr<TutorialHelper> pages_;
  std::string buttonOneName_;
  std::string buttonTwoName_;
};
