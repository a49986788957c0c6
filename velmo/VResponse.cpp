#include "VResponse.h"

namespace velmo {

VResponse::VResponse(const std::string& url_, Bytes* data_, std::int32_t responseCode_, bool isError_,
                     std::int32_t requestId_, MEDIUM medium_, const std::string& tag_, bool userFlag_)
    // No content, no holder: a null pointer would still get a holder of its own.
    : url(url_),
      data(data_ != nullptr ? std::shared_ptr<Bytes>(data_) : nullptr),
      responseCode(responseCode_),
      isError(isError_),
      tag(tag_),
      userFlag(userFlag_),
      requestId(requestId_),
      medium(medium_) {}

}  // namespace velmo
