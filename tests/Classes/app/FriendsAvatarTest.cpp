// Avatar sprites of the application object, fetched from a real HTTP peer
// (tests/Classes/app/fixtures/social-pictures-scenario.json): the placeholder
// shows at once and takes the picture when it arrives, also when the sprite
// left the screen meanwhile; in the background, or for bytes that are no
// picture, the placeholder stays; the pending fetch's reference is given back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "tests/Classes/app/SocialTestSupport.h"

namespace social_test {
namespace {

class FriendsAvatarTest : public SocialPicturesFixture {
 protected:
  void SetUp() override {
    SocialPicturesFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art");
  }
};

TEST_F(FriendsAvatarTest, APlaceholderTakesItsPictureUnlessInTheBackgroundOrNotAPicture) {
  struct Case {
    const char* name;
    const char* path;
    bool background;
    bool medal;
    bool changed;
  };
  const Case cases[] = {
      {"a friend's picture", "/a/friend.png", false, false, true},
      {"a medal's picture", "/a/friend.png", false, true, true},
      {"in the background", "/a/friend.png", true, false, false},
      {"bytes that are no picture", "/a/broken.png", false, false, false},
      {"no picture there", "/a/none.png", false, false, false},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_->setApplicationRunningInBackground(c.background);
    // An address of its own each time, so no case is served from another's cache.
    const std::string address = at(c.path) + "?case=" + std::to_string(++round);
    engine::Sprite* sprite =
        c.medal ? app_->getSpriteForMedals(address) : app_->getSpriteForInvitableFriend(address);
    ASSERT_NE(sprite, nullptr);
    sprite->retain();  // as the screen that shows it
    const std::shared_ptr<engine::Texture2D> placeholder = sprite->getTexture();
    ASSERT_TRUE(settled());
    driver_->tick();
    EXPECT_EQ(sprite->getTexture() != placeholder, c.changed);
    EXPECT_EQ(sprite->getReferenceCount(), 1u);  // the fetch's reference went, the creation's with the pool
    sprite->release();
  }
  app_->setApplicationRunningInBackground(false);
}

TEST_F(FriendsAvatarTest, AFetchThatCannotStartKeepsNoReferenceToThePlaceholder) {
  // No address: the request is dropped unanswered, so nothing may hold the sprite for it.
  engine::Sprite* sprite = app_->getSpriteForInvitableFriend("");
  ASSERT_NE(sprite, nullptr);
  sprite->retain();  // as the screen that shows it
  driver_->tick();   // the creation's reference goes with the pool
  EXPECT_EQ(sprite->getReferenceCount(), 1u);
  sprite->release();
}

TEST_F(FriendsAvatarTest, ATablePlayersAvatarIsTheDefaultWithoutAPictureAddress) {
  engine::Sprite* none = app_->getSpriteForId("someone");
  ASSERT_NE(none, nullptr);
  seatAtTable();
  engine::Sprite* atTable = app_->getSpriteForId(table_test::kOther);
  ASSERT_NE(atTable, nullptr);
  EXPECT_EQ(atTable->getTexture(), none->getTexture());  // "player_male.png"
}

}  // namespace
}  // namespace social_test
