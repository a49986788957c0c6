#pragma once
// The "google:relay" ping shared by the two ping tasks: an iq get with a
// fixed id and an empty query, addressed to the server (no "to").

#include <memory>
#include <string>

#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {

class PingStanza {
 public:
  static const QName& QueryName();
  static std::unique_ptr<XmlElement> Make(const std::string& id);
};

}  // namespace buzz
