// PopUpDialog: the personalised-experience kind, with a layout of its own: a
// picture with a title, a body text and a Proceed button.
#include "PopUpDialog.h"

#include "Classes/app/CommonFace.h"
#include "DimBackdrop.h"
#include "ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr const char* kPicture = "Pop-up.png";
constexpr const char* kProceedPicture = "Proceed_Button.png";
constexpr const char* kFont = "Helvetica";
// Compared with the title passed in, so changing this text, or the caller's, switches off the
// lobby layout.
constexpr const char* kLobbyTitle = "Personalized Experience";
constexpr int kZOrder = 5;
constexpr int kMenuZOrder = 500;

engine::Label* systemLabel(const std::string& text, float size) {
  return engine::Label::createWithSystemFont(text, kFont, size);
}

}  // namespace

// Builds the whole dialog here instead of going through the shared panel layout. Positions are
// fractions of the picture's own size, so another picture keeps the arrangement. Closing goes
// through proceedPressed, which removes the dialog and then asks for the tracking permission.
PopUpDialog::PopUpDialog(Personalised, const std::string& title, const std::string& body,
                         const std::string& buttonText) {
  Layer::init();
  visibleSize_ = ScreenContext::visibleSize();
  // The texts are also kept in the members that the shared handlers read, such as message_ in
  // crossPressed.
  title_ = title;
  message_ = body;
  attachToSceneLayer(kZOrder);

  DimBackdrop* backdropNode = DimBackdrop::create(engine::Color4B(0, 0, 0, 180));
  addChild(backdropNode, kZOrder);
  // The backdrop only swallows touches, so a tap beside the picture does not close this kind of
  // dialog.
  swallowTouches(backdropNode);
  engine::Sprite* picture = engine::Sprite::create(kPicture);
  if (!picture) return;
  picture->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  // Carries the panel's tag, so a search for the panel by that tag finds this picture.
  backdropNode->addChild(picture, kZOrder, kPanelTag);
  const engine::Size size = picture->getContentSize();
  const float fontSize = ScreenContext::veryVeryLarge();

  const CommonFace* app = CommonFace::current();
  // All of it must hold: portrait screen, an application object, the lobby as current scene and
  // this exact title. Otherwise the general layout is used.
  const bool lobbyLayout = ScreenContext::isPortrait(visibleSize_) && app &&
                           app->getSceneLayerKind() == appcore::SceneLayerKind::kLobby && title == kLobbyTitle;

  if (engine::Label* titleLabel = systemLabel(title, fontSize)) {
    titleLabel->setScale(1.5f);
    titleLabel->setPosition(size.width / 2, 0.88f * size.height);
    picture->addChild(titleLabel);
  }
  if (engine::Label* bodyLabel = systemLabel(body, fontSize)) {
    bodyLabel->setTextColor(engine::Color4B::BLACK);
    // The width is fixed and the height left at 0, which lets the label wrap and grow with its
    // text. The lobby layout gives the text more width but sets it lower and slightly smaller.
    bodyLabel->setDimensions((lobbyLayout ? 0.95f : 0.9f) * size.width, 0);
    bodyLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    bodyLabel->setPosition(size.width / 2, (lobbyLayout ? 0.52f : 0.6f) * size.height);
    if (lobbyLayout) bodyLabel->setScale(0.9f);
    picture->addChild(bodyLabel);
  }
  engine::Sprite* normal = engine::Sprite::create(kProceedPicture);
  engine::Sprite* pressed = engine::Sprite::create(kProceedPicture);
  if (normal) {
    engine::MenuItemSprite* proceed =
        engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) { proceedPressed(sender); });
    // Measured from the picture's bottom edge: in a 600 high picture the button sits at y 66 in
    // the lobby layout and at y 144 otherwise.
    proceed->setPosition(size.width / 2, (lobbyLayout ? 0.11f : 0.24f) * size.height);
    if (engine::Label* buttonLabel = systemLabel(buttonText, fontSize)) {
      // The label is a child of the item itself and not of one of its two faces, so it stays
      // visible when the button is pressed.
      buttonLabel->setPosition(proceed->getContentSize().width / 2, proceed->getContentSize().height / 2);
      proceed->addChild(buttonLabel);
    }
    engine::Menu* menu = engine::Menu::createWithItem(proceed);
    menu->setPosition(0, 0);
    picture->addChild(menu, kMenuZOrder);
  }
  // Scaling the picture scales all its children, so everything above is laid out at full size. The
  // title, enlarged 1.5 times, ends up at 0.75 of its font size, the body at 0.5, or 0.45 in the
  // lobby layout.
  picture->setScale(0.5f);
}
