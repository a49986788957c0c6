#ifndef JINGLE_BUZZ_XMLSTANZAHEAD_INTERNAL_H_
#define JINGLE_BUZZ_XMLSTANZAHEAD_INTERNAL_H_

#include <memory>
#include <string>
#include <string_view>

#include "jingle/buzz/XmlElement.h"

namespace buzz {
namespace internal {

// What the stream parser keeps of the stanza being parsed so that, should
// it be dropped at a limit, an iq request can still be answered: its type,
// id and sender, each of up to kMaxValue bytes, and nothing else. Lives with
// its parser; one thread.
class XmlStanzaHead {
 public:
  // An address is at most 3071 bytes; ids and types are shorter in practice.
  static constexpr size_t kMaxValue = 3071;

  void Clear() { known_ = false; }
  bool known() const { return known_; }

  // From an iq's start tag as expat reports it: (name, value) pairs ending
  // in null; unprefixed attributes have plain names.
  void FromIqAttributes(const char* const* attributes);
  // From the bytes of a stanza's start tag that expat never saw (refused
  // while held back), as far as they go: an iq in jabber:client (the
  // stream's default namespace when `stream_in_client_ns`, else its own
  // xmlns), values read as the parser would (references replaced).
  void FromStartTagBytes(std::string_view tag, bool stream_in_client_ns);

  // The head as an element (iq with type, id and from), and clears it; null
  // when none is known.
  std::unique_ptr<XmlElement> Take();

 private:
  void Reset();
  // Keeps the attribute when it is one of those kept; false when too long.
  bool Keep(std::string_view name, std::string_view value);
  // Known when it is a request with an id.
  void Finish();

  bool known_ = false;
  std::string type_;
  std::string id_;
  std::string from_;
};

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLSTANZAHEAD_INTERNAL_H_
