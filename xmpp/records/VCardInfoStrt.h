#pragma once
// One vCard request of the game's own vCard service ("velmo:game:vcards")
// and its outcome. Created by the application, carried by GetVcardInfoTask
// and handed back to the application's callback, which deletes it.

#include <cstddef>
#include <string>

struct VCardInfoStrt {
  std::string extraTextA;  // not filled in this system
  // On a request: the folder (ending with a separator) where a received
  // picture is written. After a reply that carried a picture: that file.
  std::string photoPath;
  // Raw picture bytes to store, or null. Borrowed: read only while the store
  // request is built (GetVcardInfoTask::SendSetVcard). Without a length the
  // bytes end at their first zero byte; picture formats hold zero bytes, so
  // callers storing a picture give photoDataLength.
  const char* photoData = nullptr;
  std::size_t photoDataLength = 0;  // bytes of photoData; 0: up to the zero byte
  std::string BINVAL;               // the picture already encoded in Base64
  std::string extraTextB;           // not filled in this system
  std::string NICKNAME;
  std::string fb_id;   // the player whose vCard is meant (the own id when storing)
  std::string domain;  // optional domain of that id
};
