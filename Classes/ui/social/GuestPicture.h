#pragma once
// The guest's own picture, taken with the camera or chosen from the gallery
// through the host (ImagePicker), for the lobby's two photo buttons.
//
// Main thread: choose and the receivers (the picker hands the host's path
// over to the main thread). A null path (the host sent none) does nothing.

namespace guest_picture {

// The button sound, then the host's camera (ImagePicker::kCamera) or gallery
// (any other source), with the matching receiver set for its path.
void choose(int source);

// A gallery picture: a non-empty path becomes the stored "GuestAvatarImageKey";
// the vCard is published with the stored "guest_name" and the path.
void galleryPicked(const char* path);
// A camera picture: a non-empty path becomes the stored "GuestAvatarImageKey"; no vCard.
void cameraPicked(const char* path);

}  // namespace guest_picture
