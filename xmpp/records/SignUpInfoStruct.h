#pragma once
// One page of the sign-up information (picture and text).

#include <string>

namespace Zuver_Ediriz {

struct SignUpInfoStruct {
  std::string Text;
  std::string Image;

  SignUpInfoStruct() = default;
  explicit SignUpInfoStruct(const SignUpInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
