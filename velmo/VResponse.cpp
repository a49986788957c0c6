#include "VResponse.h"

namespace velmo {

VResponse::VResponse(const std::string& url_, Bytes* data_, std::int32_t responseCode_, bool isError_,
                     std::int32_t requestId_, MEDIUM medium_, const std::string& tag_, bool userFlag_)
    : url(url_), data(data_), responseCode(responseCode_), isError(isError_), tag(tag_), userFlag(userFlag_),
      requestId(requestId_), medium(medium_) {}

}  // namespace velmo
