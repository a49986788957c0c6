#include "jingle/buzz/QName.h"

namespace buzz {

std::string QName::Merged() const {
  if (namespace_.empty()) return local_;
  std::string merged;
  merged.reserve(namespace_.size() + 1 + local_.size());
  merged.append(namespace_).append(1, ':').append(local_);
  return merged;
}

int QName::Compare(const QName& other) const {
  int result = namespace_.compare(other.namespace_);
  if (result != 0) return result;
  return local_.compare(other.local_);
}

}  // namespace buzz
