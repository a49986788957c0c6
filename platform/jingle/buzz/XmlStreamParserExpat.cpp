// The XML stream parser over expat. This is the only file that includes
// expat.h; everything else sees XmlStreamParser.h.
//
// In stream mode the bytes pass an XmlTokenScanner first: it holds back an
// unfinished token (expat would scan it again on every read) and bounds what
// it holds. The builder checks the limits on what expat reports: names and
// values of each start tag, and the bytes, elements and depth of a stanza.
//
// A stanza that passes a limit is dropped whole and the stream goes on: the
// builder lets go of what it built, the expat parser is changed for a fresh
// one, and the rest of the stanza is passed over by an XmlStanzaSkipper,
// which counts open elements and keeps nothing, so no stanza costs more than
// its limits however large or deep it is. Only the stream's own framing ends
// the stream: malformed XML, a stream header past a limit, a token outside a
// stanza past max_stanza_bytes.
//
// expat keeps every distinct element name, attribute name and prefix it has
// seen in tables that live as long as its parser, so a stream of stanzas
// with ever new names would grow them without end. After kNamesBeforeRestart
// new names the builder changes parsers at the next stanza boundary.
//
// A new parser is given the stream's namespace declarations (not its other
// attributes) in a start tag of its own, not reported again: whatever the
// stream header's size, a change of parsers costs only what its declarations
// do, and those are bounded together by max_stream_declaration_bytes (512 bytes):
// a dropped stanza costs the same whatever the header.
//
// expat's allocations are counted and capped (XmlParserMemory_internal.h): a
// stanza that needs more of it is dropped.

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlNameCache_internal.h"
#include "jingle/buzz/XmlParse_internal.h"
#include "jingle/buzz/XmlParserMemory_internal.h"
#include "jingle/buzz/XmlStanzaHead_internal.h"
#include "jingle/buzz/XmlPrinter_internal.h"
#include "jingle/buzz/XmlStreamParser.h"
#include "jingle/buzz/XmlTokenScanner_internal.h"

namespace buzz {

namespace {

constexpr char kNsSeparator = internal::kXmlNsSeparator;

// New names after which a fresh expat parser takes over the stream.
constexpr size_t kNamesBeforeRestart = 10000;
// Bytes of expanded names (namespaces included) one stanza may make expat
// write, per byte of max_stanza_bytes: plain stanzas make one or two.
constexpr uint64_t kExpandedNamesPerStanzaByte = 8;
// Bytes expat may keep past what it held fresh before a fresh parser takes
// over at the next stanza boundary.
constexpr size_t kHeldBeforeRestart = size_t{1} << 20;

// The only encoding XMPP streams may use (a stream declaring another one is
// refused, whatever its bytes).
bool IsUtf8Name(const XML_Char* encoding) {
  if (!encoding) return true;
  const char* expected = "utf-8";
  for (; *encoding && *expected; ++encoding, ++expected) {
    const char c = *encoding >= 'A' && *encoding <= 'Z' ? static_cast<char>(*encoding + 32) : *encoding;
    if (c != *expected) return false;
  }
  return !*encoding && !*expected;
}

// What expat may hold: the limit, but never less than a fresh parser and a
// small stanza need.
size_t ParserCap(const XmlStreamLimits& limits) {
  return std::max(limits.max_parser_bytes, size_t{256} << 10);
}

// Builds elements from expat's events. In stream mode depth 0 is the stream
// element (reported on its own) and each depth-1 element is a stanza; in
// document mode the depth-0 element is the result.
class ExpatBuilder {
 public:
  enum class Mode { kStream, kDocument };

  ExpatBuilder(Mode mode, XmlStreamHandler* handler, const XmlStreamLimits& limits)
      : mode_(mode), handler_(handler), limits_(limits), scanner_(limits),
        memory_(ParserCap(limits)) {
    Create();
  }
  ~ExpatBuilder() { XML_ParserFree(parser_); }

  // Stream mode: scans, then hands the complete tokens to expat; false once
  // the stream has failed.
  bool FeedStream(const char* data, size_t len);
  // Document mode: the whole document at once.
  bool FeedDocument(const char* data, size_t len);
  // Requests a fresh parser; see XmlStreamParser::Reset.
  void RequestReset();
  bool failed() const { return failed_; }
  // Bytes of the stanza being reported, from its start tag to its end tag.
  size_t stanza_bytes() const { return stanza_bytes_; }
  std::unique_ptr<XmlElement> TakeDocument() { return std::move(document_); }
  const XmlStreamLimits& limits() const { return limits_; }
  void SetLimits(const XmlStreamLimits& limits) {
    limits_ = limits;
    scanner_.set_limits(limits);
    memory_.set_cap(ParserCap(limits));
  }

 private:
  void Create();
  // A new expat parser, with our handlers.
  void CreateParser();
  // Hands the stream to a fresh expat parser at a stanza boundary; see the
  // file comment.
  void RestartParser();
  // Callbacks after a stop (some still come) are ignored.
  bool stopping() const {
    return failed_ || reset_requested_ || restart_requested_ || drop_requested_;
  }
  size_t new_names() const { return names_.misses() - misses_at_start_ + declarations_; }
  // Hands `len` bytes to expat. Returns how many it took: all of them, or
  // those before the element whose callback asked for a reset (then
  // reset_requested_ is set), or fewer on failure.
  size_t FeedExpat(const char* data, size_t len, bool is_final);
  void Fail(XmlStreamErrorKind kind, int code, std::string message,
            XmlStreamLimit limit = XmlStreamLimit::kNone);
  void FailAtLimit(XmlStreamLimit limit);
  // After expat failed for want of memory: drops the stanza or fails.
  void RefuseAtParserMemory();
  // From inside a callback: stops expat and fails at `limit`.
  void StopAtLimit(XmlStreamLimit limit);
  // From inside a callback, for a stanza past `limit`: the stream fails when
  // the element concerned is the stream's own (or in document mode); else
  // what was built of the stanza is dropped, expat stops after the event,
  // and its rest is skipped from there with `open` of its elements open.
  void RefuseInStanza(XmlStreamLimit limit, int open);
  // Lets go of the stanza being built and asks for its rest to be skipped.
  void MarkDrop(XmlStreamLimit limit, int open);
  // The same for the start tag being reported.
  void RefuseStart(XmlStreamLimit limit) {
    RefuseInStanza(limit, depth_ - stanza_depth() + (StartTagIsEmpty() ? 0 : 1));
  }
  bool StartTagIsEmpty() const;
  // Tells the handler of a stanza dropped at `limit`.
  void ReportDrop(XmlStreamLimit limit);
  // Skips what is left of a dropped stanza; see FeedStream.
  bool SkipDropped(const char** data, size_t* len);
  // Checks the element about to start; false when it passed a limit.
  bool CheckStart();
  int stanza_depth() const { return mode_ == Mode::kStream ? 1 : 0; }
  // End of the event being handled, as an offset into the fed stream.
  uint64_t EventEnd() const {
    return static_cast<uint64_t>(XML_GetCurrentByteIndex(parser_)) +
           static_cast<uint64_t>(XML_GetCurrentByteCount(parser_));
  }

  void OnStart(const XML_Char* name, const XML_Char** attributes);
  std::unique_ptr<XmlElement> BuildElement(const XML_Char* name, const XML_Char** attributes);
  void OnEnd();
  void OnText(const XML_Char* text, int len);
  void OnNamespace(const XML_Char* prefix, const XML_Char* uri);
  void OnDoctype();
  void OnXmlDeclaration(const XML_Char* encoding);
  // A comment or processing instruction: counted in its stanza's bytes.
  void OnMarkup();

  static void XMLCALL StartThunk(void* self, const XML_Char* name, const XML_Char** attrs) {
    static_cast<ExpatBuilder*>(self)->OnStart(name, attrs);
  }
  static void XMLCALL EndThunk(void* self, const XML_Char*) {
    static_cast<ExpatBuilder*>(self)->OnEnd();
  }
  static void XMLCALL TextThunk(void* self, const XML_Char* text, int len) {
    static_cast<ExpatBuilder*>(self)->OnText(text, len);
  }
  static void XMLCALL NamespaceThunk(void* self, const XML_Char* prefix, const XML_Char* uri) {
    static_cast<ExpatBuilder*>(self)->OnNamespace(prefix, uri);
  }
  static void XMLCALL DoctypeThunk(void* self, const XML_Char*, const XML_Char*,
                                   const XML_Char*, int) {
    static_cast<ExpatBuilder*>(self)->OnDoctype();
  }
  static void XMLCALL XmlDeclThunk(void* self, const XML_Char*, const XML_Char* encoding, int) {
    static_cast<ExpatBuilder*>(self)->OnXmlDeclaration(encoding);
  }
  static void XMLCALL CommentThunk(void* self, const XML_Char*) {
    static_cast<ExpatBuilder*>(self)->OnMarkup();
  }
  static void XMLCALL PiThunk(void* self, const XML_Char*, const XML_Char*) {
    static_cast<ExpatBuilder*>(self)->OnMarkup();
  }
  static void XMLCALL CdataStartThunk(void* self) { static_cast<ExpatBuilder*>(self)->in_cdata_ = true; }
  static void XMLCALL CdataEndThunk(void* self) { static_cast<ExpatBuilder*>(self)->in_cdata_ = false; }

  Mode mode_;
  XmlStreamHandler* handler_;  // borrowed; null in document mode
  XmlStreamLimits limits_;
  internal::XmlTokenScanner scanner_;
  // What expat holds; declared before the parser, which it outlives.
  internal::XmlParserMemory memory_;
  size_t fresh_bytes_ = 0;  // what the parser held once the stream was given to it
  XML_Parser parser_ = nullptr;
  int depth_ = 0;
  bool failed_ = false;
  bool stopped_by_us_ = false;
  // Reset asked from inside a callback, or a change of parsers due: where
  // the new stream (or the rest of this one) begins.
  bool reset_requested_ = false;
  bool restart_requested_ = false;
  // A stanza is being dropped: skipped from resume_at_ with drop_open_ of
  // its elements open (in a CDATA section when drop_in_cdata_), or from the
  // token the scanner refused.
  bool drop_requested_ = false;
  int drop_open_ = 0;
  bool drop_in_cdata_ = false;
  bool drop_skips_ = false;  // its rest must be skipped
  XmlStreamLimit drop_limit_ = XmlStreamLimit::kNone;
  std::unique_ptr<internal::XmlStanzaSkipper> skipper_;
  // A declaration on the element about to start passed this limit.
  XmlStreamLimit refuse_start_ = XmlStreamLimit::kNone;
  bool in_cdata_ = false;
  uint64_t resume_at_ = 0;
  long long chunk_start_ = 0;  // stream offset of the bytes being parsed
  uint64_t feed_end_ = 0;      // stream offset where they end
  bool in_callback_ = false;
  // Stream mode: bytes scanned but not yet handed to expat (an unfinished
  // token), starting at stream offset fed_.
  std::string pending_;
  uint64_t fed_ = 0;
  internal::XmlNameCache names_;
  // A start tag with the stream's namespace declarations, given to a new
  // parser in place of the stream header; empty before the stream starts.
  std::string stream_header_;
  bool replaying_ = false;      // the new parser is reading stream_header_
  size_t stanza_bytes_ = 0;
  size_t misses_at_start_ = 0;  // names_.misses() when this parser began
  size_t declarations_ = 0;     // namespace declarations since it began
  uint64_t stanza_start_ = 0;   // stream offset of the current stanza's '<'
  size_t stanza_elements_ = 0;
  size_t stanza_text_ = 0;      // bytes of text kept in the current stanza
  uint64_t stanza_names_at_ = 0;  // names_.bytes() where the current stanza began
  // The start of the current stanza when it is an iq request, kept so that
  // a drop can be answered (see XmlStreamError::stanza_head).
  internal::XmlStanzaHead head_;
  bool stream_in_client_ns_ = false;  // the stream's default namespace is jabber:client
  XmlElement::AttributeList pending_declarations_;
  std::unique_ptr<XmlElement> root_;  // the element being built
  std::vector<XmlElement*> open_;     // borrowed path from root_ to the current element
  std::unique_ptr<XmlElement> document_;
};

void ExpatBuilder::CreateParser() {
  static const XML_Memory_Handling_Suite kMemory = {&internal::XmlParserMemory::Malloc,
                                                    &internal::XmlParserMemory::Realloc,
                                                    &internal::XmlParserMemory::Free};
  static const XML_Char kSeparator[] = {kNsSeparator, 0};
  {
    const internal::XmlParserMemory::Scope scope(&memory_);
    parser_ = XML_ParserCreate_MM("UTF-8", &kMemory, kSeparator);
  }
  if (!parser_) return;  // out of memory: the next feed fails the stream
  XML_SetUserData(parser_, this);
  XML_SetReturnNSTriplet(parser_, XML_TRUE);  // prefixes count in a name's bytes
  XML_SetElementHandler(parser_, &StartThunk, &EndThunk);
  XML_SetCharacterDataHandler(parser_, &TextThunk);
  XML_SetStartNamespaceDeclHandler(parser_, &NamespaceThunk);
  XML_SetStartDoctypeDeclHandler(parser_, &DoctypeThunk);
  XML_SetXmlDeclHandler(parser_, &XmlDeclThunk);
  XML_SetCommentHandler(parser_, &CommentThunk);
  XML_SetProcessingInstructionHandler(parser_, &PiThunk);
  XML_SetCdataSectionHandler(parser_, &CdataStartThunk, &CdataEndThunk);
  scanner_ = internal::XmlTokenScanner(limits_);
  depth_ = 0;
  stopped_by_us_ = reset_requested_ = restart_requested_ = drop_requested_ = false;
  refuse_start_ = XmlStreamLimit::kNone;
  in_cdata_ = false;
  chunk_start_ = 0;
  feed_end_ = 0;
  pending_.clear();
  fed_ = 0;
  misses_at_start_ = names_.misses();
  fresh_bytes_ = memory_.used();
  declarations_ = 0;
}

void ExpatBuilder::Create() {
  CreateParser();
  skipper_.reset();
  failed_ = false;
  stream_header_.clear();
  pending_declarations_.clear();
  root_.reset();
  open_.clear();
}

void ExpatBuilder::RestartParser() {
  XML_ParserFree(parser_);
  CreateParser();
  const std::string header = stream_header_;
  replaying_ = true;
  FeedExpat(header.data(), header.size(), false);
  replaying_ = false;
  fresh_bytes_ = memory_.used();
}

void ExpatBuilder::RequestReset() {
  if (in_callback_) {
    reset_requested_ = true;
    resume_at_ = EventEnd();
    XML_StopParser(parser_, XML_FALSE);
    return;
  }
  XML_ParserFree(parser_);
  Create();
}

bool ExpatBuilder::FeedStream(const char* data, size_t len) {
  std::string after_reset;  // the bytes that begin a stream restarted meanwhile
  while (!failed_) {
    if (skipper_ && !SkipDropped(&data, &len)) return true;
    if (len == 0) return !failed_;
    const internal::XmlTokenScanner::Result scan = scanner_.Scan(data, len);
    // What has not reached expat yet, from stream offset fed_: the bytes
    // held back from earlier reads, then these.
    const char* bytes = data;
    size_t total = len;
    if (!pending_.empty()) {
      pending_.append(data, len);
      bytes = pending_.data();
      total = pending_.size();
    }
    const size_t ready = scan.safe_end > fed_
                             ? static_cast<size_t>(std::min<uint64_t>(scan.safe_end - fed_, total))
                             : 0;
    size_t resume = FeedExpat(bytes, ready, false);
    if (!stopping() && resume == ready && scan.refused != XmlStreamLimit::kNone &&
        depth_ >= stanza_depth() && (depth_ > stanza_depth() || scanner_.InStartTag())) {
      // The scanner refused a token of a stanza (or the start tag of one):
      // the stanza is dropped from that token on.
      if (depth_ == stanza_depth()) {
        head_.FromStartTagBytes(std::string_view(bytes + resume, total - resume), stream_in_client_ns_);
      }
      MarkDrop(scan.refused, depth_ - stanza_depth());
      drop_in_cdata_ = false;
      drop_skips_ = true;
    }
    if (reset_requested_ || restart_requested_ || drop_requested_) {
      // A callback restarted the stream, a new parser takes it over, or a
      // stanza is dropped: what follows the element that asked (or the
      // token refused) is scanned afresh, as the new stream's beginning or
      // the rest of this one, after the rest of a dropped stanza.
      if (drop_requested_) ReportDrop(drop_limit_);
      if (failed_) return false;
      std::string rest(bytes + resume, total - resume);
      if (reset_requested_) {
        XML_ParserFree(parser_);
        Create();
      } else {
        if (drop_requested_ && drop_skips_) {
          skipper_ = std::make_unique<internal::XmlStanzaSkipper>(drop_open_, drop_in_cdata_);
        }
        RestartParser();
      }
      after_reset.swap(rest);
      data = after_reset.data();
      len = after_reset.size();
      if (len == 0) return !failed_;
      continue;
    }
    if (failed_) return false;
    if (pending_.empty()) {
      pending_.assign(bytes + ready, total - ready);
    } else {
      pending_.erase(0, ready);
    }
    fed_ += ready;
    if (scan.refused != XmlStreamLimit::kNone) FailAtLimit(scan.refused);
    return !failed_;
  }
  return false;
}

bool ExpatBuilder::SkipDropped(const char** data, size_t* len) {
  size_t used = 0;
  const bool ended = skipper_->Skip(*data, *len, &used);
  *data += used;
  *len -= used;
  if (!ended) return false;
  skipper_.reset();
  return true;
}

bool ExpatBuilder::FeedDocument(const char* data, size_t len) {
  return FeedExpat(data, len, true) == len && !failed_;
}

size_t ExpatBuilder::FeedExpat(const char* data, size_t len, bool is_final) {
  if (!parser_) {
    FailAtLimit(XmlStreamLimit::kParserBytes);
    return 0;
  }
  // expat copies what it is given into its own buffer: large inputs go in
  // slices, so that the buffer stays about the size of the largest token
  // (bounded by the limits) and a slice.
  const size_t kMaxSlice = mode_ == Mode::kStream ? size_t{256} << 10 : size_t{1} << 30;
  size_t done = 0;
  const long long feed_start = chunk_start_;
  const internal::XmlParserMemory::Scope scope(&memory_);
  while (!failed_) {
    const size_t slice = std::min(len - done, kMaxSlice);
    if (slice == 0 && !is_final) return done;
    const bool last = is_final && done + slice == len;
    feed_end_ = static_cast<uint64_t>(chunk_start_) + slice;
    const XML_Status status = XML_Parse(parser_, data + done, static_cast<int>(slice), last);
    // Once a callback has stopped expat, what it fails to keep of the rest
    // of the bytes matters no more.
    const bool out_of_memory = memory_.TakeRefused();
    if (status == XML_STATUS_ERROR && out_of_memory && !stopping()) RefuseAtParserMemory();
    if (reset_requested_ || restart_requested_ || drop_requested_) {
      // Where the rest begins; a token expat ran out of memory on may have
      // begun in an earlier slice.
      const long long offset = static_cast<long long>(resume_at_) - feed_start;
      return static_cast<size_t>(std::clamp<long long>(offset, 0, static_cast<long long>(done + slice)));
    }
    if (status != XML_STATUS_OK) {
      if (!stopped_by_us_) {
        XML_Error code = XML_GetErrorCode(parser_);
        Fail(XmlStreamErrorKind::kMalformed, static_cast<int>(code), XML_ErrorString(code));
      }
      return done;
    }
    chunk_start_ += static_cast<long long>(slice);
    done += slice;
    if (done == len) return done;
  }
  return done;
}

void ExpatBuilder::RefuseAtParserMemory() {
  // expat ran out of its memory inside a token; nothing of that token was
  // reported. Inside the stream the stanza goes from that token on (the
  // token may start the stanza itself); else the stream fails.
  if (mode_ != Mode::kStream || depth_ < stanza_depth() || replaying_) {
    stopped_by_us_ = true;
    FailAtLimit(XmlStreamLimit::kParserBytes);
    return;
  }
  MarkDrop(XmlStreamLimit::kParserBytes, depth_ - stanza_depth());
  drop_in_cdata_ = in_cdata_;
  drop_skips_ = true;
  resume_at_ = static_cast<uint64_t>(XML_GetCurrentByteIndex(parser_));
}

void ExpatBuilder::Fail(XmlStreamErrorKind kind, int code, std::string message,
                        XmlStreamLimit limit) {
  if (failed_) return;
  failed_ = true;
  root_.reset();
  open_.clear();
  pending_.clear();
  if (handler_) {
    XmlStreamError error;
    error.kind = kind;
    error.code = code;
    error.limit = limit;
    error.message = std::move(message);
    handler_->OnStreamError(error);
  }
}

void ExpatBuilder::FailAtLimit(XmlStreamLimit limit) {
  const XmlStreamErrorKind kind = limit == XmlStreamLimit::kDepth
                                      ? XmlStreamErrorKind::kTooDeep
                                      : XmlStreamErrorKind::kLimitExceeded;
  Fail(kind, XmlStreamLimitCode(limit), std::string(XmlStreamLimitText(limit)), limit);
}

void ExpatBuilder::StopAtLimit(XmlStreamLimit limit) {
  stopped_by_us_ = true;
  XML_StopParser(parser_, XML_FALSE);
  FailAtLimit(limit);
}

void ExpatBuilder::RefuseInStanza(XmlStreamLimit limit, int open) {
  if (mode_ != Mode::kStream || depth_ < stanza_depth()) {
    StopAtLimit(limit);
    return;
  }
  MarkDrop(limit, open);
  drop_in_cdata_ = in_cdata_;
  drop_skips_ = open > 0;  // else the stanza ended with the event
  resume_at_ = EventEnd();
  XML_StopParser(parser_, XML_FALSE);
}

void ExpatBuilder::MarkDrop(XmlStreamLimit limit, int open) {
  names_.ForgetLong();
  drop_requested_ = true;
  drop_limit_ = limit;
  drop_open_ = open;
  root_.reset();
  open_.clear();
  pending_declarations_.clear();
}

bool ExpatBuilder::StartTagIsEmpty() const {
  int offset = 0;
  int size = 0;
  const char* context = XML_GetInputContext(parser_, &offset, &size);
  const int count = XML_GetCurrentByteCount(parser_);
  return context && offset >= 0 && count >= 2 && offset + count <= size &&
         context[offset + count - 2] == '/';
}

void ExpatBuilder::ReportDrop(XmlStreamLimit limit) {
  if (!handler_) return;
  XmlStreamError error;
  error.kind = limit == XmlStreamLimit::kDepth ? XmlStreamErrorKind::kTooDeep
                                               : XmlStreamErrorKind::kLimitExceeded;
  error.code = XmlStreamLimitCode(limit);
  error.limit = limit;
  error.message = std::string(XmlStreamLimitText(limit));
  const std::unique_ptr<XmlElement> head = head_.Take();
  error.stanza_head = head.get();
  const bool nested = in_callback_;
  in_callback_ = true;
  handler_->OnStanzaRefused(error);
  in_callback_ = nested;
}

void ExpatBuilder::OnNamespace(const XML_Char* prefix, const XML_Char* uri) {
  // The stream's declarations given to a new parser were checked and
  // reported when the stream started.
  if (stopping() || replaying_) return;
  ++declarations_;
  XmlStreamLimit refused = XmlStreamLimit::kNone;
  // The declaration's attribute name as sent is "xmlns:" and the prefix.
  if (prefix && std::strlen(prefix) + 6 > limits_.max_name_bytes) {
    refused = XmlStreamLimit::kNameBytes;
  } else if (uri && std::strlen(uri) > limits_.max_attribute_value_bytes) {
    refused = XmlStreamLimit::kAttributeValueBytes;
  }
  if (refused != XmlStreamLimit::kNone) {
    // Declared on a stanza's element, it is refused with that element.
    if (mode_ == Mode::kStream && depth_ >= stanza_depth()) {
      if (refuse_start_ == XmlStreamLimit::kNone) refuse_start_ = refused;
    } else {
      StopAtLimit(refused);
    }
    return;
  }
  pending_declarations_.emplace_back(prefix ? QName(NS_XMLNS, prefix) : QN_XMLNS, uri ? uri : "");
}

void ExpatBuilder::OnXmlDeclaration(const XML_Char* encoding) {
  if (stopping() || IsUtf8Name(encoding)) return;
  stopped_by_us_ = true;
  XML_StopParser(parser_, XML_FALSE);
  Fail(XmlStreamErrorKind::kBadEncoding, XML_ERROR_INCORRECT_ENCODING, "encoding other than UTF-8");
}

void ExpatBuilder::OnMarkup() {
  if (stopping() || open_.empty()) return;
  // Comments and processing instructions build nothing, but count in their
  // stanza's bytes: a stanza of comments alone is refused when it passes.
  if (EventEnd() - stanza_start_ > limits_.max_stanza_bytes) {
    RefuseInStanza(XmlStreamLimit::kStanzaBytes, depth_ - stanza_depth());
  }
}

void ExpatBuilder::OnDoctype() {
  if (stopping()) return;
  stopped_by_us_ = true;
  XML_StopParser(parser_, XML_FALSE);
  Fail(XmlStreamErrorKind::kForbiddenMarkup, 0, "document type declaration");
}

std::unique_ptr<XmlElement> ExpatBuilder::BuildElement(const XML_Char* name,
                                                       const XML_Char** attributes) {
  size_t sent = 0;
  const QName& element_name = names_.Get(name, &sent);
  if (sent > limits_.max_name_bytes) {
    RefuseStart(XmlStreamLimit::kNameBytes);
    return nullptr;
  }
  auto element = std::make_unique<XmlElement>(element_name);
  size_t count = 0;
  while (attributes[2 * count]) ++count;
  internal::XmlBuildAccess::ReserveAttrs(element.get(), pending_declarations_.size() + count);
  for (XmlElement::Attribute& declaration : pending_declarations_) {
    internal::XmlBuildAccess::AppendAttr(element.get(), std::move(declaration.first),
                                         std::move(declaration.second));
  }
  pending_declarations_.clear();
  for (const XML_Char** attribute = attributes; *attribute; attribute += 2) {
    const QName& attribute_name = names_.Get(attribute[0], &sent);
    if (sent > limits_.max_name_bytes) {
      RefuseStart(XmlStreamLimit::kNameBytes);
      return nullptr;
    }
    const std::string& value =
        internal::XmlBuildAccess::AppendAttr(element.get(), attribute_name, attribute[1]);
    if (value.size() > limits_.max_attribute_value_bytes) {
      RefuseStart(XmlStreamLimit::kAttributeValueBytes);
      return nullptr;
    }
  }
  // expat copies a name's namespace into each name it expands, byte by
  // byte: a stanza of names in long namespaces is bounded in that work too.
  if (mode_ == Mode::kStream && depth_ >= stanza_depth() &&
      names_.bytes() - stanza_names_at_ > kExpandedNamesPerStanzaByte * limits_.max_stanza_bytes) {
    RefuseStart(XmlStreamLimit::kParserBytes);
    return nullptr;
  }
  return element;
}

bool ExpatBuilder::CheckStart() {
  const int max_depth = mode_ == Mode::kStream ? limits_.max_depth : kMaxXmlDepth;
  if (depth_ + 1 > max_depth) {
    RefuseStart(XmlStreamLimit::kDepth);
    return false;
  }
  if (refuse_start_ != XmlStreamLimit::kNone) {
    RefuseStart(std::exchange(refuse_start_, XmlStreamLimit::kNone));
    return false;
  }
  if (depth_ < stanza_depth()) {
    // The stream header: one token, bounded like a stanza.
    if (static_cast<size_t>(XML_GetCurrentByteCount(parser_)) > limits_.max_stanza_bytes) {
      StopAtLimit(XmlStreamLimit::kStanzaBytes);
      return false;
    }
    return true;
  }
  // The stanza's bytes are checked where each element starts and where the
  // stanza ends (its text is counted as it comes); a start tag held back by
  // the scanner is bounded there. Nothing past the bytes being parsed can
  // be in the stanza yet, which spares the exact offset most of the time.
  if (depth_ == stanza_depth()) {
    stanza_start_ = static_cast<uint64_t>(XML_GetCurrentByteIndex(parser_));
    stanza_elements_ = 0;
    stanza_text_ = 0;
    stanza_names_at_ = names_.bytes();
  }
  if (++stanza_elements_ > limits_.max_elements_per_stanza) {
    RefuseStart(XmlStreamLimit::kElementsPerStanza);
    return false;
  }
  if (feed_end_ - stanza_start_ > limits_.max_stanza_bytes &&
      static_cast<uint64_t>(XML_GetCurrentByteIndex(parser_)) - stanza_start_ >
          limits_.max_stanza_bytes) {
    RefuseStart(XmlStreamLimit::kStanzaBytes);
    return false;
  }
  return true;
}

void ExpatBuilder::OnStart(const XML_Char* name, const XML_Char** attributes) {
  if (stopping()) return;
  if (replaying_ && depth_ == 0) {
    ++depth_;  // the stream was reported when it started
    return;
  }
  if (mode_ == Mode::kStream && depth_ == stanza_depth()) {
    // What answering the stanza would take, should it be dropped.
    size_t sent = 0;
    head_.Clear();
    if (names_.Get(name, &sent) == QN_IQ) head_.FromIqAttributes(attributes);
  }
  if (!CheckStart()) return;
  std::unique_ptr<XmlElement> element = BuildElement(name, attributes);
  if (!element) return;
  const int depth = depth_++;
  if (depth < stanza_depth()) {
    // What a new parser needs of the header: its namespace declarations.
    std::string header = "<s";
    for (const XmlElement::Attribute& attribute : element->Attributes()) {
      const QName& attribute_name = attribute.first;
      if (attribute_name == QN_XMLNS) {
        header.append(" xmlns=\"");
      } else if (attribute_name.Namespace() == NS_XMLNS) {
        header.append(" xmlns:").append(attribute_name.LocalPart()).append("=\"");
      } else {
        continue;
      }
      internal::AppendEscapedAttr(attribute.second, &header);
      header.append("\"");
    }
    header.append(">");
    if (header.size() > limits_.max_stream_declaration_bytes) {
      StopAtLimit(XmlStreamLimit::kAttributeValueBytes);
      return;
    }
    stream_header_ = std::move(header);
    stream_in_client_ns_ = element->Attr(QN_XMLNS) == NS_CLIENT;
    in_callback_ = true;
    handler_->OnStreamStart(*element);
    in_callback_ = false;
  } else if (depth == stanza_depth()) {
    root_ = std::move(element);
    open_.assign(1, root_.get());
  } else if (!open_.empty()) {
    open_.push_back(open_.back()->AddElement(std::move(element)));
  }
}

void ExpatBuilder::OnEnd() {
  if (stopping()) return;
  const int depth = --depth_;
  if (depth == stanza_depth() && mode_ == Mode::kStream &&
      EventEnd() - stanza_start_ > limits_.max_stanza_bytes) {
    // At its end tag expat is in step again: only the stanza goes.
    root_.reset();
    open_.clear();
    ReportDrop(XmlStreamLimit::kStanzaBytes);
    return;
  }
  if (depth > stanza_depth()) {
    if (!open_.empty()) open_.pop_back();
    return;
  }
  if (depth < stanza_depth()) {
    in_callback_ = true;
    handler_->OnStreamEnd();
    in_callback_ = false;
    return;
  }
  open_.clear();
  if (mode_ == Mode::kDocument) {
    document_ = std::move(root_);
    return;
  }
  head_.Clear();
  stanza_bytes_ = static_cast<size_t>(EventEnd() - stanza_start_);
  in_callback_ = true;
  handler_->OnStanza(std::move(root_));
  in_callback_ = false;
  names_.ForgetLong();
  // A change of parsers costs the declarations replayed: made only after as
  // many bytes again, it stays within the cost of the stream.
  // So does one after a stanza left expat holding much more than a fresh
  // parser does (its pools keep what their largest start tag needed).
  const bool holds_much = memory_.used() > fresh_bytes_ + kHeldBeforeRestart;
  if (!stopping() && (new_names() > kNamesBeforeRestart || holds_much) && !stream_header_.empty() &&
      EventEnd() > 4 * stream_header_.size()) {
    restart_requested_ = true;
    resume_at_ = EventEnd();
    XML_StopParser(parser_, XML_FALSE);
  }
}

void ExpatBuilder::OnText(const XML_Char* text, int len) {
  // Text between stanzas (whitespace keep-alives) belongs to no element.
  if (stopping() || open_.empty()) return;
  // The text kept (expanded, so no more than its bytes) bounds what a stanza
  // of text alone costs; its end tag checks the bytes exactly.
  stanza_text_ += static_cast<size_t>(len);
  if (stanza_text_ > limits_.max_stanza_bytes) {
    RefuseInStanza(XmlStreamLimit::kStanzaBytes, depth_ - stanza_depth());
    return;
  }
  open_.back()->AddText(std::string_view(text, static_cast<size_t>(len)));
}

class ExpatStreamParser : public XmlStreamParser {
 public:
  ExpatStreamParser(XmlStreamHandler* handler, const XmlStreamLimits& limits)
      : builder_(ExpatBuilder::Mode::kStream, handler, limits) {}

  bool Parse(const char* data, size_t len) override { return builder_.FeedStream(data, len); }
  void Reset() override { builder_.RequestReset(); }
  void SetLimits(const XmlStreamLimits& limits) override { builder_.SetLimits(limits); }
  const XmlStreamLimits& limits() const override { return builder_.limits(); }
  bool failed() const override { return builder_.failed(); }
  size_t stanza_bytes() const override { return builder_.stanza_bytes(); }

 private:
  ExpatBuilder builder_;
};

}  // namespace

std::unique_ptr<XmlStreamParser> XmlStreamParser::Create(XmlStreamHandler* handler,
                                                         const XmlStreamLimits& limits) {
  return std::make_unique<ExpatStreamParser>(handler, limits);
}

namespace internal {

namespace {

// A document parsed whole (XmlElement::ForStr) is the program's own text:
// only its depth is bounded.
XmlStreamLimits DocumentLimits() {
  XmlStreamLimits limits;
  limits.max_stanza_bytes = SIZE_MAX;
  limits.max_attribute_value_bytes = SIZE_MAX;
  limits.max_stream_declaration_bytes = SIZE_MAX;
  limits.max_parser_bytes = SIZE_MAX;
  limits.max_name_bytes = SIZE_MAX;
  limits.max_elements_per_stanza = SIZE_MAX;
  return limits;
}

}  // namespace

std::unique_ptr<XmlElement> ParseDocumentElement(std::string_view text) {
  ExpatBuilder builder(ExpatBuilder::Mode::kDocument, nullptr, DocumentLimits());
  if (!builder.FeedDocument(text.data(), text.size())) return nullptr;
  return builder.TakeDocument();
}

}  // namespace internal

std::unique_ptr<XmlElement> XmlElement::ForStr(std::string_view text) {
  return internal::ParseDocumentElement(text);
}

}  // namespace buzz
