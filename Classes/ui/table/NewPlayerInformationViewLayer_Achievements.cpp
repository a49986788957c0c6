// The profile popup's achievement rows: the picture requests, their replies
// and the rows laid out once every picture is in.
#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/NewPlayerInformationViewLayer.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "xmpp/records/GamePlayerInfoStruct.h"

// Sends one request per achievement of the list, 1 for the first row and anything else for the
// second. The profile must be set, as it is read without a check. An empty list sends nothing. The
// list and index travel by value in the callback, so replies may come in any order and still land
// in the right slot.
void NewPlayerInformationViewLayer::requestPictures(int list) {
  const auto& achievements = list == 1 ? profile->achievements1 : profile->achievements2;
  velmo::WebManager* web = velmo::WebManager::getInstance();
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    std::shared_ptr<talk_base::SafetyFlag> token = alive;
    auto* request = new velmo::VRequest(
        achievements[i].imageurl,
        [this, token, list, i](velmo::VResponse* response) {
          // The token is tested before any member is touched, because the popup may already be
          // gone when the reply comes; it is a shared copy, so it outlives the popup.
          if (!token->alive()) return;
          TableFace* a = application();
          if (!response || (a && a->IsApplicationRunningInBackground()) || !response->data || response->data->empty())
            return;
          pending.erase(std::remove(pending.begin(), pending.end(), response->requestId), pending.end());
          onAchievementPicture(list, i, {response->data->begin(), response->data->end()});
        },
        "", false, velmo::VRequest::kDefaultTtl, false);
    // 0: answered from a cache inside the call; -1: refused, never answered.
    const int id = web->getWebPage(request);
    // A request answered inside the call has already run its callback by now, so storing its id
    // would leave an entry that nothing removes.
    if (id > 0) pending.push_back(id);
  }
}

// Decodes one picture into its slot and lays out both rows once each list has as many pictures as
// achievements. An empty list counts as complete from the start: with 2 and 0 achievements, the
// second picture of the first list triggers the layout.
void NewPlayerInformationViewLayer::onAchievementPicture(int list, std::size_t index,
                                                         const std::vector<unsigned char>& bytes) {
  std::vector<std::shared_ptr<engine::Texture2D>>& pictures = list == 1 ? firstPictures : secondPictures;
  // The slot vectors are emptied after the layout, so a reply that comes later fails this range
  // check and changes nothing.
  if (!profile || index >= pictures.size()) return;
  engine::Image image;
  if (!image.initWithImageData(bytes.data(), bytes.size())) return;
  // Unused textures are dropped before the new one is made, which keeps the peak of texture memory
  // lower.
  engine::TextureCache::getInstance()->removeUnusedTextures();
  pictures[index] = engine::Texture2D::createWithImage(image);
  if (!pictures[index]) return;
  ++(list == 1 ? firstCount : secondCount);
  if (firstCount == static_cast<int>(profile->achievements1.size()) &&
      secondCount == static_cast<int>(profile->achievements2.size())) {
    showPlayerAchievementImage();
  }
}

void NewPlayerInformationViewLayer::showFirstAchievementInfo(const std::string& words) {
  if (auto* info = dynamic_cast<engine::Label*>(part(kMiddleTag, kFirstInfoTag))) {
    info->setString(words);
    info->setVisible(true);
  }
}

void NewPlayerInformationViewLayer::showSecondAchievementInfo(const std::string& words) {
  if (auto* info = dynamic_cast<engine::Label*>(part(kBottomTag, kSecondInfoTag))) {
    info->setString(words);
    info->setVisible(true);
  }
}

// Fills both rows, hides the loading node and then lets go of the pictures. The clearing comes
// last because layOutRow reads the slots, and the sprites made there were given the textures.
void NewPlayerInformationViewLayer::showPlayerAchievementImage() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  if (!profile || !background) return;
  layOutRow(1);
  layOutRow(2);
  if (engine::Node* loading = background->getChildByTag(kLoadingTag)) loading->setVisible(false);
  firstPictures.clear();
  secondPictures.clear();
}

// Places one cell per achievement from left to right, or shows the profile's info text when the
// list is empty. The caller has checked the profile and the background; the section and its row
// box must exist too.
void NewPlayerInformationViewLayer::layOutRow(int list) {
  const auto& achievements = list == 1 ? profile->achievements1 : profile->achievements2;
  const auto& pictures = list == 1 ? firstPictures : secondPictures;
  const int sectionTag = list == 1 ? kMiddleTag : kBottomTag;
  engine::Node* background = getChildByTag(kBackgroundTag);
  engine::Node* section = background->getChildByTag(sectionTag);
  if (achievements.empty()) {
    list == 1 ? showFirstAchievementInfo(profile->achievements1Info) : showSecondAchievementInfo(profile->achievements2Info);
    return;
  }
  const float boxHeight = part(sectionTag, list == 1 ? kFirstRowBoxTag : kSecondRowBoxTag)->getContentSize().height;
  float x = 0;
  for (std::size_t i = 0; i < achievements.size() && i < pictures.size(); ++i) {
    engine::Sprite* picture = pictures[i] ? engine::Sprite::createWithTexture(pictures[i]) : engine::Sprite::create();
    const float natural = picture->getContentSize().height;
    // Scales the picture to half the box height: a box of 100 and a picture 200 high give 0.25. An
    // empty sprite has no height, and the test keeps it from dividing by zero.
    if (natural > 0) picture->setScale(boxHeight / 2 / natural);
    const float pictureWidth = picture->getBoundingBox().size.width;
    engine::Label* name = table_hud::textLabel(achievements[i].name, "helvetica.ttf", ScreenContext::small(),
                                               engine::Color4B(255, 255, 0, 255));
    engine::Label* description = table_hud::textLabel(achievements[i].description, "helvetica.ttf",
                                                      ScreenContext::smallest(), engine::Color4B(255, 255, 255, 255));
    const int labels = static_cast<int>(std::max(name->getContentSize().width, description->getContentSize().width));
    // Picture, a gap of 20 and the wider label, cut to a whole number: 50 + 20 + 120 gives 190.
    const float width = static_cast<float>(static_cast<int>(20 + pictureWidth + static_cast<float>(labels)));
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(engine::Size(width, boxHeight));
    picture->setPosition(engine::Vec2(pictureWidth / 2, boxHeight / 2));
    name->setAnchorPoint(engine::Vec2(0, 0));
    name->setPosition(engine::Vec2(pictureWidth + 20, boxHeight / 2));
    // The name stands on the cell's middle line and the description hangs below it, so the two
    // meet there without overlapping whatever their heights.
    description->setAnchorPoint(engine::Vec2(0, 1));
    description->setPosition(engine::Vec2(pictureWidth + 20, boxHeight / 2));
    if (!achievements[i].earned) {
      for (engine::Node* faded : {static_cast<engine::Node*>(picture), static_cast<engine::Node*>(name),
                                  static_cast<engine::Node*>(description)}) {
        faded->setOpacity(127);
      }
    }
    cell->addChild(picture);
    cell->addChild(name);
    cell->addChild(description);
    cell->setPosition(engine::Vec2(x + 20, 0));
    section->addChild(cell, 1, kCellTag);
    // Each cell starts 20 right of x, so x ends at the right edge of the last one: a single cell
    // 190 wide spans 20 to 210 and leaves x at 210.
    x += width + 20;
  }
  // A row narrower than its section shrinks the section to fit and centres it on the background;
  // the header is then centred again on the new width. A wider row leaves the section as it was.
  if (x < section->getContentSize().width) {
    section->setContentSize(engine::Size(x, section->getContentSize().height));
    section->setPositionX((background->getContentSize().width - x) / 2);
    if (engine::Node* header = section->getChildByTag(list == 1 ? kFirstHeaderTag : kSecondHeaderTag)) {
      header->setPositionX(x / 2);
    }
  }
}
