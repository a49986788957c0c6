/*
 * Finds how far XML arriving in arbitrary pieces can be handed on without splitting a token, and
 * separately finds where a skipped stanza ends. For the first job, Scan sends plain reads through
 * ScanText, which looks only at the tail, and sends unfinished tokens, or reads with comments,
 * CDATA or PIs, through Step and its helpers. Token and run starts are kept as stream offsets, so
 * lengths carry across reads. Skip is an independent machine that counts open elements. Both keep
 * their state between calls, so reads must come in stream order without gaps.
 */
#include <cstring>

#include "jingle/buzz/XmlTokenScanner_internal.h"

namespace buzz {
namespace internal {

namespace {

enum : unsigned char {
  kNameByte = 1,   // may continue a name or reference here
  kSpaceByte = 2,  // XML white space
};

// Byte classes. Name bytes are taken broadly (every byte but white space,
// control characters and markup delimiters): a wrong one inside a name is
// expat's to refuse once the token is complete.
struct ByteClasses {
  unsigned char of[256] = {};
  constexpr ByteClasses() {
    // Bytes from 0x80 up count as name bytes, so a multi-byte UTF-8 character stays in one name
    // run even when a read splits it.
    for (int c = 0x21; c < 256; ++c) of[c] = kNameByte;
    for (char c : {'<', '>', '=', '/', '\'', '"', '&', ';', '?', '!', '[', ']'}) {
      of[static_cast<unsigned char>(c)] = 0;
    }
    for (char c : {' ', '\t', '\n', '\r'}) of[static_cast<unsigned char>(c)] = kSpaceByte;
  }
};
constexpr ByteClasses kClasses;

inline bool Is(char c, unsigned char cls) {
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  return (kClasses.of[static_cast<unsigned char>(c)] & cls) != 0;
}

inline const char* SkipNameBytes(const char* p, const char* end) {
  while (p < end && Is(*p, kNameByte)) ++p;
  return p;
}

inline const char* SkipSpace(const char* p, const char* end) {
  while (p < end && Is(*p, kSpaceByte)) ++p;
  return p;
}

inline const char* Find(const char* p, const char* end, char c) {
  return static_cast<const char*>(std::memchr(p, c, static_cast<size_t>(end - p)));
}

// The last `c` in [p, end), or null.
inline const char* FindLast(const char* p, const char* end, char c) {
  while (end > p) {
    if (*--end == c) return end;
  }
  return nullptr;
}

// Whether [p, end) holds "<!" or "<?": markup that may contain '<'.
bool HasDeclarationOrPi(const char* p, const char* end) {
  for (char c : {'!', '?'}) {
    for (const char* q = p; (q = Find(q, end, c)); ++q) {
      // q > p keeps q[-1] inside the read. A '<' that ended the previous read is missed here, but
      // state_ has then already left kText and Step takes up the '!' or '?'.
      if (q > p && q[-1] == '<') return true;
    }
  }
  return false;
}

constexpr char kCdataOpen[] = "[CDATA[";

}  // namespace

// safe_end is the stream offset before which no token is left unfinished. With 100 bytes already
// read, "hi<b" gives 102, the offset of '<'; a next read of "/>" completes the tag and gives 106.
// Once refused_ is set the loop no longer runs.
XmlTokenScanner::Result XmlTokenScanner::Scan(const char* data, size_t len) {
  data_ = data;
  const char* p = data;
  const char* end = data + len;
  // Reads with comments, CDATA or PIs are followed byte by byte throughout:
  // deciding once keeps the work linear.
  const bool step_all = HasDeclarationOrPi(p, end);
  while (p < end && refused_ == XmlStreamLimit::kNone) {
    // Searching backwards needs every '<' to open a tag. In "<!-- <a> -->" the last '<' lies
    // inside the comment, and ScanText would take "<a>" for a finished tag.
    if (state_ == State::kText && !step_all) {
      p = ScanText(p, end);
      continue;
    }
    const bool was_in_token = state_ != State::kText && state_ != State::kPassThrough;
    // Taken before Step, which puts state_ back to kText when the token ends and so loses what
    // kind it was.
    const bool was_start_tag = StartTagState(state_);
    p = Step(p, end);
    // A token ended in this read is bounded as one still open would be.
    if (was_in_token && state_ == State::kText && At(p) - token_start_ > limits_.max_stanza_bytes) {
      Refuse(XmlStreamLimit::kStanzaBytes, was_start_tag);
    }
  }
  const bool in_token = state_ != State::kText && state_ != State::kPassThrough;
  if (in_token && At(end) - token_start_ > limits_.max_stanza_bytes) {
    Refuse(XmlStreamLimit::kStanzaBytes);
  }
  Result result;
  result.refused = refused_;
  // A refusal holds back from token_start_ even if the token has closed and state_ is kText again.
  // kPassThrough releases everything, leaving malformed input to expat.
  result.safe_end = in_token || refused_ != XmlStreamLimit::kNone ? token_start_ : At(end);
  // Two bytes are enough for ByteBefore, as no closer has more than two before its '>'. A one-byte
  // read shifts the newer byte down; an empty read changes nothing.
  if (len >= 2) {
    last_[1] = end[-2];
    last_[0] = end[-1];
  } else if (len == 1) {
    last_[1] = last_[0];
    last_[0] = end[-1];
  }
  base_ += len;
  return result;
}

// Well-formed tags cannot contain '<', so only the last one in the read can still be open. If
// CompleteTag does not accept it, Scan steps through it from kLess.
const char* XmlTokenScanner::ScanText(const char* p, const char* end) {
  const char* lt = FindLast(p, end, '<');
  if (!lt) {
    TrailingText(p, end);
    return end;
  }
  if (const char* after = CompleteTag(lt, end)) {
    TrailingText(after, end);
    return end;
  }
  token_start_ = At(lt);
  state_ = State::kLess;
  return lt + 1;
}

// Returns the position past the tag's '>', or null if the tag is unfinished, malformed or over a
// limit. Null settles nothing: the same bytes are then stepped, which records the state or the
// refusal. For "<a b='1'>" the loop runs for a, for b with its value, and once more with an empty
// name to meet '>'.
const char* XmlTokenScanner::CompleteTag(const char* lt, const char* end) const {
  const char* p = lt + 1;
  if (p == end) return nullptr;
  if (*p == '/') {
    const char* gt = Find(p, end, '>');
    // gt - p includes the '/', so a name of exactly MaxNameRun() bytes goes the stepped way, where
    // it still fits.
    return gt && static_cast<uint64_t>(gt - p) <= MaxNameRun() ? gt + 1 : nullptr;
  }
  if (!Is(*p, kNameByte)) return nullptr;
  for (;;) {
    const char* name = p;
    p = SkipNameBytes(p, end);
    if (static_cast<uint64_t>(p - name) > MaxNameRun()) return nullptr;
    p = SkipSpace(p, end);
    if (p == end) return nullptr;
    if (*p == '>') return p + 1;
    if (*p == '/') return p + 1 < end && p[1] == '>' ? p + 2 : nullptr;
    if (!Is(*p, kNameByte) && *p != '=') return nullptr;
    if (*p == '=') {
      p = SkipSpace(p + 1, end);
      if (p == end || (*p != '\'' && *p != '"')) return nullptr;
      const char* quote = Find(p + 1, end, *p);
      if (!quote || static_cast<size_t>(quote - p - 1) > limits_.max_attribute_value_bytes) {
        return nullptr;
      }
      p = SkipSpace(quote + 1, end);
    }
  }
}

// Text can be released unless it ends in an open reference. In "a &lt; b &am" the last '&' has no
// ';' and only name bytes after it, so "&am" is held back. A lone '&' at the end is held too.
void XmlTokenScanner::TrailingText(const char* p, const char* end) {
  const char* amp = FindLast(p, end, '&');
  if (!amp || Find(amp, end, ';')) return;
  const char* name = amp + 1;
  if (SkipNameBytes(name, end) != end) return;  // not a reference: expat refuses it
  // A reference not finished yet: held back until its ';'.
  token_start_ = At(amp);
  run_start_ = At(name);
  state_ = State::kReference;
  // The callers return end after this, which stops Scan's loop, so the kReference step would not
  // check this length in the current read.
  if (At(end) - run_start_ > limits_.max_name_bytes) Refuse(XmlStreamLimit::kNameBytes);
}

// Needs p < end, which Scan's loop ensures. A call that returns p unmoved has changed state_ or
// in_name_, so the loop still makes progress. No case here leaves kPassThrough.
const char* XmlTokenScanner::Step(const char* p, const char* end) {
  switch (state_) {
    case State::kText: {
      const char* lt = Find(p, end, '<');
      if (!lt) {
        TrailingText(p, end);
        return end;
      }
      token_start_ = At(lt);
      state_ = State::kLess;
      return lt + 1;
    }
    case State::kReference:
      p = SkipName(p, end, limits_.max_name_bytes);
      if (p == end || refused_ != XmlStreamLimit::kNone) return p;
      state_ = *p == ';' ? State::kText : State::kPassThrough;
      return p + 1;
    case State::kLess:
      return StepLess(p);
    case State::kStartTag:
      return StepStartTag(p, end);
    case State::kValue: {
      const char* quote = Find(p, end, quote_);
      const char* stop = quote ? quote : end;
      // run_start_ is the byte after the opening quote, so this measures the value over all reads
      // so far. Testing before quote is examined applies the limit to closed and open values
      // alike.
      if (At(stop) - run_start_ > limits_.max_attribute_value_bytes) {
        Refuse(XmlStreamLimit::kAttributeValueBytes);
        return stop;
      }
      if (!quote) return end;
      state_ = State::kStartTag;
      return quote + 1;
    }
    case State::kEndTag:
      return StepEndTag(p, end);
    case State::kPi:
      return SkipToClose(p, end, 2, "?");
    case State::kBang:
      if (*p == '-' || *p == '[') {
        state_ = *p == '-' ? State::kBangDash : State::kCdataOpen;
        // The '[' just taken is kCdataOpen[0], so matching goes on from index 1.
        cdata_matched_ = 1;
        return p + 1;
      }
      state_ = Is(*p, kNameByte) ? State::kDeclaration : State::kPassThrough;
      return p;
    case State::kBangDash:
      state_ = *p == '-' ? State::kComment : State::kPassThrough;
      return *p == '-' ? p + 1 : p;
    case State::kComment:
      return SkipToClose(p, end, 4, "--");
    case State::kCdataOpen:
      if (*p != kCdataOpen[cdata_matched_]) {
        state_ = State::kPassThrough;
        return p;
      }
      if (++cdata_matched_ == static_cast<int>(sizeof(kCdataOpen) - 1)) state_ = State::kCdata;
      return p + 1;
    case State::kCdata:
      return SkipToClose(p, end, 9, "]]");
    case State::kDeclaration: {
      // Handed to expat whole: it refuses a DOCTYPE on its name.
      const char* gt = Find(p, end, '>');
      if (!gt) return end;
      state_ = State::kText;
      return gt + 1;
    }
    case State::kPassThrough:
      return end;
  }
  return end;
}

const char* XmlTokenScanner::StepLess(const char* p) {
  if (*p == '/') {
    state_ = State::kEndTag;
    in_name_ = true;
    run_start_ = At(p + 1);
    return p + 1;
  }
  if (*p == '?' || *p == '!') {
    state_ = *p == '?' ? State::kPi : State::kBang;
    return p + 1;
  }
  if (!Is(*p, kNameByte)) {
    state_ = State::kPassThrough;
    return p;
  }
  state_ = State::kStartTag;
  in_name_ = true;
  run_start_ = At(p);
  return p;
}

const char* XmlTokenScanner::StepStartTag(const char* p, const char* end) {
  if (in_name_) {
    // in_name_ stays set when the read ends inside a name, so the next read extends the same run
    // from the same run_start_.
    p = SkipName(p, end, MaxNameRun());
    if (p == end || refused_ != XmlStreamLimit::kNone) return p;
    in_name_ = false;
  }
  const char c = *p;
  // The order of these bytes is left to expat. Quotes need a state of their own because a '>'
  // inside a value does not end the tag.
  if (Is(c, kSpaceByte) || c == '=' || c == '/') return p + 1;
  if (c == '\'' || c == '"') {
    quote_ = c;
    state_ = State::kValue;
    run_start_ = At(p + 1);
    return p + 1;
  }
  if (c == '>') {
    state_ = State::kText;
    return p + 1;
  }
  if (Is(c, kNameByte)) {
    in_name_ = true;
    run_start_ = At(p);
    return p;
  }
  state_ = State::kPassThrough;
  return p;
}

const char* XmlTokenScanner::StepEndTag(const char* p, const char* end) {
  if (in_name_) {
    p = SkipName(p, end, MaxNameRun());
    if (p == end || refused_ != XmlStreamLimit::kNone) return p;
    in_name_ = false;
  }
  if (Is(*p, kSpaceByte)) return p + 1;
  state_ = *p == '>' ? State::kText : State::kPassThrough;
  return *p == '>' ? p + 1 : p;
}

// max is inclusive and covers the whole run, including parts from earlier reads. Callers must test
// refused_ before they act on the returned position.
const char* XmlTokenScanner::SkipName(const char* p, const char* end, uint64_t max) {
  p = SkipNameBytes(p, end);
  if (At(p) - run_start_ > max) Refuse(XmlStreamLimit::kNameBytes);
  return p;
}

// opener_len is counted from token_start_. For a comment it is 4: in "<!--->" the '>' is at 5,
// short of 4 + 2, so the search goes on, while in "<!---->" it is at 6 and closes. The same test
// ensures that the bytes ByteBefore fetches belong to this token.
const char* XmlTokenScanner::SkipToClose(const char* p, const char* end, size_t opener_len,
                                         const char* closer) {
  const size_t closer_len = std::strlen(closer);
  while (p < end) {
    const char* gt = Find(p, end, '>');
    if (!gt) return end;
    // The closer follows the opener: "<!-->" does not end a comment.
    bool closes = At(gt) - token_start_ >= opener_len + closer_len &&
                  ByteBefore(gt, 1) == closer[closer_len - 1];
    if (closes && closer_len == 2) closes = ByteBefore(gt, 2) == closer[0];
    if (closes) {
      state_ = State::kText;
      return gt + 1;
    }
    p = gt + 1;
  }
  return end;
}

// Handles a closer split between reads; back may be 1 or 2. If "--" ended the last read and '>'
// starts this one, in_read is 0 and back 2 gives last_[1], the first dash.
char XmlTokenScanner::ByteBefore(const char* p, size_t back) const {
  const size_t in_read = static_cast<size_t>(p - data_);
  if (in_read >= back) return p[-static_cast<ptrdiff_t>(back)];
  return last_[back - in_read - 1];
}

// Returns true when the stanza ends, with *used just past its '>'; otherwise the whole read is
// used up. Names are not compared, only depth is counted: from 0, "<a><b/></a>" takes open_ to 1,
// leaves it there for b, and returns it to 0.
bool XmlStanzaSkipper::Skip(const char* data, size_t len, size_t* used) {
  if (open_ > 0) started_ = true;
  const char* p = data;
  const char* end = data + len;
  while (p < end) {
    const char c = *p++;
    switch (state_) {
      case State::kText: {
        // c is already consumed and may itself be the '<', so the search starts one byte back.
        const char* lt = Find(p - 1, end, '<');
        if (!lt) {
          p = end;
          break;
        }
        p = lt + 1;
        state_ = State::kLess;
        break;
      }
      case State::kLess:
        if (c == '/') {
          state_ = State::kEndTag;
        } else if (c == '!') {
          state_ = State::kBang;
        } else if (c == '?') {
          state_ = State::kPi;
          run_ = 0;
        } else {
          state_ = State::kTag;
          before_ = c;
        }
        break;
      case State::kTag:
        if (c == '\'' || c == '"') {
          quote_ = c;
          state_ = State::kValue;
        } else if (c == '>') {
          state_ = State::kText;
          started_ = true;
          // before_ holds the last byte that was not white space, so a '/' here marks an empty
          // element, which adds no depth.
          if (before_ != '/') ++open_;
          if (Closed()) {
            *used = static_cast<size_t>(p - data);
            return true;
          }
        } else if (!Is(c, kSpaceByte)) {
          before_ = c;
        }
        break;
      case State::kValue:
        if (c == quote_) {
          state_ = State::kTag;
          // Recording the quote keeps a '/' inside the value from counting: "<a b='x/'>" still
          // opens an element.
          before_ = c;
        } else if (const char* quote = Find(p - 1, end, quote_)) {
          // p stops on the quote, not past it, so the next pass sees c == quote_ and leaves the
          // value.
          p = quote;
        } else {
          p = end;
        }
        break;
      case State::kEndTag:
        if (c == '>') {
          state_ = State::kText;
          --open_;
          // An end tag with no element open takes open_ to -1 and stops the skip as well.
          if (Closed() || open_ < 0) {
            *used = static_cast<size_t>(p - data);
            return true;
          }
        }
        break;
      case State::kBang:
        // For CDATA, run_ is the index into kCdataOpen with '[' already matched; kBangDash resets
        // it before it counts dashes.
        run_ = 1;
        state_ = c == '-' ? State::kBangDash : c == '[' ? State::kCdataOpen : State::kDeclaration;
        if (state_ == State::kDeclaration && c == '>') state_ = State::kText;
        break;
      case State::kBangDash:
        state_ = c == '-' ? State::kComment : State::kDeclaration;
        run_ = 0;
        if (state_ == State::kDeclaration && c == '>') state_ = State::kText;
        break;
      case State::kComment:
        // Tested before run_ is updated, so run_ is the number of dashes right before the '>'. The
        // opener's dashes are not counted, so "<!-->" stays open, while "--->" closes with 3.
        if (c == '>' && run_ >= 2) state_ = State::kText;
        run_ = c == '-' ? run_ + 1 : 0;
        break;
      case State::kCdataOpen:
        if (c != kCdataOpen[run_]) {
          state_ = c == '>' ? State::kText : State::kDeclaration;
        } else if (++run_ == static_cast<int>(sizeof(kCdataOpen) - 1)) {
          state_ = State::kCdata;
          run_ = 0;
        }
        break;
      case State::kCdata:
        if (c == '>' && run_ >= 2) state_ = State::kText;
        run_ = c == ']' ? run_ + 1 : 0;
        break;
      case State::kPi:
        // kLess set run_ to 0 after the opener's '?', so "<?>" does not end the PI.
        if (c == '>' && run_ > 0) state_ = State::kText;
        run_ = c == '?' ? 1 : 0;
        break;
      case State::kDeclaration:
        if (c == '>') state_ = State::kText;
        break;
    }
  }
  *used = len;
  return false;
}

}  // namespace internal
}  // namespace buzz
