#include "VRequest.h"

#include <utility>

namespace velmo {

VRequest::VRequest(const std::string& url_, Callback callback_, const std::string& tag_, bool userFlag_,
                   std::uint32_t ttl_, bool isPriority_)
    : url(url_), tag(tag_), isPriority(isPriority_), userFlag(userFlag_), ttl(ttl_),
      callback(std::move(callback_)) {}

VRequest::VRequest(const VRequest* other) {
  if (other != nullptr) *this = *other;
}

std::string VRequest::getHashedUrl() const {
  if (extraKey.empty()) return url;
  return url + "?" + extraKey;
}

}  // namespace velmo
