#ifndef JINGLE_BUZZ_XMLTOKENSCANNER_INTERNAL_H_
#define JINGLE_BUZZ_XMLTOKENSCANNER_INTERNAL_H_

#include <cstddef>
#include <cstdint>

#include "jingle/buzz/XmlStreamLimits.h"

namespace buzz {
namespace internal {

// Tells the stream parser, read by read, up to where the bytes received end
// in complete tokens, so that expat is only handed whole tokens.
//
// Why: expat 2.5 scans an unfinished token again from its start on every
// call, so one large token (a long attribute value or name) arriving in 4 KiB
// reads costs time quadratic in its size. Held back until complete, each
// byte reaches expat once. What is held back is bounded here: a token longer
// than max_stanza_bytes, a value longer than max_attribute_value_bytes or a
// name or reference far longer than max_name_bytes is refused before expat
// sees it. The limits on complete tokens and stanzas are the builder's.
//
// Cost: in well-formed XML a '<' always starts a token (values and text
// cannot hold one), so every token of a read but the last is complete; only
// the last '<' of a read, and a reference left open after it, are looked at.
// A read holding "<!" or "<?" (comments, CDATA sections, processing
// instructions may contain '<') and a token still open from earlier reads are
// followed byte by byte. Bytes no well-formed stream can hold at that point
// (a '<' inside a tag, a broken reference) are handed on for expat to refuse.
// Offsets count the stream's bytes from the first one scanned. Lives with
// its parser; one thread.
class XmlTokenScanner {
 public:
  struct Result {
    // The stream's bytes before this offset may be parsed now; after a
    // refusal, the start of the token refused.
    uint64_t safe_end = 0;
    XmlStreamLimit refused = XmlStreamLimit::kNone;
  };

  explicit XmlTokenScanner(const XmlStreamLimits& limits) : limits_(limits) {}

  void set_limits(const XmlStreamLimits& limits) { limits_ = limits; }

  // Scans the stream's next `len` bytes. Once a token is refused, scanning
  // stops and later calls repeat the refusal.
  Result Scan(const char* data, size_t len);

  // Whether the token refused (or being scanned) is a start tag: refused
  // inside the stream, it begins a stanza or an element of one.
  // The answer does not depend on how the bytes were split: a start tag
  // refused once it was complete in one read is still one.
  bool InStartTag() const {
    return refused_ != XmlStreamLimit::kNone ? refused_start_tag_ : StartTagState(state_);
  }

 private:
  enum class State {
    kText,         // character data, also between stanzas and in the prolog
    kReference,    // after '&' in text, until ';'
    kLess,         // after '<'
    kStartTag,     // in a start tag, outside values
    kValue,        // in a quoted attribute value
    kEndTag,       // after "</", until '>'
    kPi,           // after "<?", until "?>"
    kBang,         // after "<!"
    kBangDash,     // after "<!-"
    kComment,      // after "<!--", until "-->"
    kCdataOpen,    // matching "<![CDATA["
    kCdata,        // in a CDATA section, until "]]>"
    kDeclaration,  // "<!" and a letter (a DOCTYPE), until '>'
    kPassThrough,  // input that expat will refuse: everything is handed on
  };

  // Text from `p` to `end`: finds where its last token ends.
  const char* ScanText(const char* p, const char* end);
  // Byte-by-byte steps, for tokens split over reads and reads with markup
  // other than tags. Each returns where scanning goes on.
  const char* Step(const char* p, const char* end);
  const char* StepLess(const char* p);
  const char* StepStartTag(const char* p, const char* end);
  const char* StepEndTag(const char* p, const char* end);
  // Skips to the '>' that ends a comment, PI or CDATA section: one preceded
  // by `closer` ("?", "--" or "]]") after the token's `opener_len` bytes.
  const char* SkipToClose(const char* p, const char* end, size_t opener_len, const char* closer);
  // Skips name bytes from `p` and bounds the name's length (`max`).
  const char* SkipName(const char* p, const char* end, uint64_t max);
  // A whole start or end tag from its '<' at `lt`, when it is complete in
  // the read and plain: the byte after its '>'. Null leaves it to Step.
  const char* CompleteTag(const char* lt, const char* end) const;
  // The end of a run of text, from `p`: a reference still open is held.
  void TrailingText(const char* p, const char* end);
  static bool StartTagState(State state) {
    return state == State::kLess || state == State::kStartTag || state == State::kValue;
  }
  // Refuses the token being scanned, a start tag when `start_tag`.
  void Refuse(XmlStreamLimit limit, bool start_tag) {
    if (refused_ != XmlStreamLimit::kNone) return;
    refused_ = limit;
    refused_start_tag_ = start_tag;
  }
  void Refuse(XmlStreamLimit limit) { Refuse(limit, StartTagState(state_)); }
  uint64_t At(const char* p) const { return base_ + static_cast<uint64_t>(p - data_); }
  // The byte `back` bytes before `p` (1 or 2), also across reads.
  char ByteBefore(const char* p, size_t back) const;
  // A name with its prefix ("prefix:local") is bounded as a whole.
  uint64_t MaxNameRun() const { return static_cast<uint64_t>(limits_.max_name_bytes); }

  XmlStreamLimits limits_;
  State state_ = State::kText;
  XmlStreamLimit refused_ = XmlStreamLimit::kNone;
  bool refused_start_tag_ = false;  // the token refused is a start tag

  // The read being scanned, and where it begins in the stream.
  const char* data_ = nullptr;
  uint64_t base_ = 0;
  // The last two bytes of the previous reads (last_[0] the very last).
  char last_[2] = {0, 0};

  uint64_t token_start_ = 0;  // the '<' or '&' of the token being scanned
  uint64_t run_start_ = 0;    // first byte of the current name or value
  bool in_name_ = false;      // a name run is open (start tag, end tag)
  char quote_ = 0;            // the quote that ends the current value
  int cdata_matched_ = 0;     // bytes of "[CDATA[" seen
};

// Follows the bytes of a stanza being dropped, up to its end, keeping
// nothing: only the open elements are counted, so a stanza of any size or
// depth costs a few bytes of state. Tokens are told apart as the scanner
// does (tags, values, comments, CDATA sections, processing instructions,
// declarations); what is not well-formed is passed over, and the parser
// that takes the stream again refuses what follows if it is not XML.
class XmlStanzaSkipper {
 public:
  // `open` elements of the stanza are open where skipping begins (0 when it
  // begins at a token that may start the stanza itself), inside a CDATA
  // section when `in_cdata`.
  XmlStanzaSkipper(int open, bool in_cdata)
      : state_(in_cdata ? State::kCdata : State::kText), open_(open) {}

  // Skips the next bytes. Returns how many belong to the stanza, its last
  // end tag included, or `len` and false when it goes on after them.
  bool Skip(const char* data, size_t len, size_t* used);

 private:
  enum class State { kText, kLess, kTag, kValue, kEndTag, kBang, kBangDash, kComment, kCdataOpen,
                     kCdata, kPi, kDeclaration };
  // The end tag or empty element that closes the stanza has been seen.
  bool Closed() const { return started_ && open_ == 0; }

  State state_;
  int64_t open_;
  bool started_ = false;  // an element of the stanza has been seen open
  char quote_ = 0;
  char before_ = 0;       // the byte before, inside a tag (a '/' ends an empty element)
  int run_ = 0;           // closing bytes matched ('-', ']', '?') or "[CDATA[" bytes
};

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLTOKENSCANNER_INTERNAL_H_
