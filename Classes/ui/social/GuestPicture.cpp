// The guest's picture from the host's camera or gallery.
#include "GuestPicture.h"

#include <string>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/SocialFace.h"
#include "ImagePicker.h"
#include "engine/core/UserDefault.h"
#include "velmo/Log.h"

namespace guest_picture {

namespace {

// Turns a picked picture's path into the guest's stored avatar. choose starts the host's camera or
// gallery and names the receiver; the path arrives later, and both receivers save it through
// storeAvatar, while the gallery one also publishes the vCard.
constexpr const char* kAvatarKey = "GuestAvatarImageKey";
constexpr const char* kGuestNameKey = "guest_name";

void storeAvatar(const std::string& path) {
  engine::UserDefault* stored = engine::UserDefault::getInstance();
  stored->setStringForKey(kAvatarKey, path);
  stored->flush();
}

}  // namespace

void choose(int source) {
  GameSoundManager::getInstance()->playButtonSound();
  ImagePicker* picker = ImagePicker::getInstance();
  picker->showImagePicker(source);
  // Setting the receiver after the request is in time: the path reaches it through a function
  // queued for the main thread, which is still running this call.
  picker->setCallBack(source == ImagePicker::kCamera ? cameraPicked : galleryPicked);
}

void galleryPicked(const char* path) {
  if (!path) return;
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "MainScene", "Got Image From Galry %s", path);
  const std::string picture(path);
  if (!picture.empty()) storeAvatar(picture);
  if (SocialFace* app = SocialFace::current()) {
    app->setVcard(engine::UserDefault::getInstance()->getStringForKey(kGuestNameKey, ""), picture);
  }
}

void cameraPicked(const char* path) {
  if (path && *path) storeAvatar(path);
}

}  // namespace guest_picture
