// The XML stream parser over expat. This is the only file that includes
// expat.h; everything else sees XmlStreamParser.h.

#include <expat.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlParse_internal.h"
#include "jingle/buzz/XmlStreamParser.h"

namespace buzz {

namespace {

// Separates namespace URI and local name in the names expat reports. A
// control character cannot appear in a well-formed document, and expat
// refuses URIs that contain the separator.
constexpr char kNsSeparator = '\x01';

QName SplitName(const XML_Char* name) {
  const char* separator = std::strchr(name, kNsSeparator);
  if (!separator) return QName("", name);
  return QName(std::string(name, separator), std::string(separator + 1));
}

// Builds elements from expat's events. In stream mode depth 0 is the stream
// element (reported on its own) and each depth-1 element is a stanza; in
// document mode the depth-0 element is the result.
class ExpatBuilder {
 public:
  enum class Mode { kStream, kDocument };

  ExpatBuilder(Mode mode, XmlStreamHandler* handler) : mode_(mode), handler_(handler) {
    Create();
  }
  ~ExpatBuilder() { XML_ParserFree(parser_); }

  // Feeds bytes to expat; returns false on failure.
  bool Feed(const char* data, size_t len, bool is_final);
  // Requests a fresh parser; see XmlStreamParser::Reset.
  void RequestReset();
  bool failed() const { return failed_; }
  std::unique_ptr<XmlElement> TakeDocument() { return std::move(document_); }

 private:
  void Create();
  void Fail(XmlStreamErrorKind kind, int code, std::string message);
  int stanza_depth() const { return mode_ == Mode::kStream ? 1 : 0; }
  // End of the event being handled, as an offset into the fed stream.
  long long CurrentEventEnd() const {
    return XML_GetCurrentByteIndex(parser_) + XML_GetCurrentByteCount(parser_);
  }

  void OnStart(const XML_Char* name, const XML_Char** attributes);
  void OnEnd();
  void OnText(const XML_Char* text, int len);
  void OnNamespace(const XML_Char* prefix, const XML_Char* uri);
  void OnDoctype();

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

  Mode mode_;
  XmlStreamHandler* handler_;  // borrowed; null in document mode
  XML_Parser parser_ = nullptr;
  int depth_ = 0;
  bool failed_ = false;
  bool stopped_by_us_ = false;
  // Reset asked from inside a callback: where the new stream begins.
  bool reset_requested_ = false;
  long long resume_at_ = 0;
  long long chunk_start_ = 0;  // stream offset of the chunk being parsed
  bool in_callback_ = false;
  std::vector<std::pair<std::string, std::string>> pending_declarations_;
  std::unique_ptr<XmlElement> root_;  // the element being built
  std::vector<XmlElement*> open_;     // borrowed path from root_ to the current element
  std::unique_ptr<XmlElement> document_;
};

void ExpatBuilder::Create() {
  parser_ = XML_ParserCreateNS("UTF-8", kNsSeparator);
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, &StartThunk, &EndThunk);
  XML_SetCharacterDataHandler(parser_, &TextThunk);
  XML_SetStartNamespaceDeclHandler(parser_, &NamespaceThunk);
  XML_SetStartDoctypeDeclHandler(parser_, &DoctypeThunk);
  depth_ = 0;
  failed_ = stopped_by_us_ = reset_requested_ = false;
  chunk_start_ = 0;
  pending_declarations_.clear();
  root_.reset();
  open_.clear();
}

void ExpatBuilder::RequestReset() {
  if (in_callback_) {
    reset_requested_ = true;
    resume_at_ = CurrentEventEnd();
    XML_StopParser(parser_, XML_FALSE);
    return;
  }
  XML_ParserFree(parser_);
  Create();
}

bool ExpatBuilder::Feed(const char* data, size_t len, bool is_final) {
  // expat takes an int length; feed very large inputs in slices.
  constexpr size_t kMaxSlice = size_t{1} << 30;
  while (len > kMaxSlice) {
    if (!Feed(data, kMaxSlice, false)) return false;
    data += kMaxSlice;
    len -= kMaxSlice;
  }
  while (!failed_) {
    XML_Status status = XML_Parse(parser_, data, static_cast<int>(len), is_final);
    if (reset_requested_) {
      long long offset = resume_at_ - chunk_start_;
      size_t consumed = offset < 0 ? 0 : static_cast<size_t>(offset);
      if (consumed > len) consumed = len;
      XML_ParserFree(parser_);
      Create();
      data += consumed;
      len -= consumed;
      if (len == 0 && !is_final) return true;
      continue;
    }
    if (status == XML_STATUS_OK) {
      chunk_start_ += static_cast<long long>(len);
      return true;
    }
    if (!stopped_by_us_) {
      XML_Error code = XML_GetErrorCode(parser_);
      Fail(XmlStreamErrorKind::kMalformed, static_cast<int>(code), XML_ErrorString(code));
    }
  }
  return false;
}

void ExpatBuilder::Fail(XmlStreamErrorKind kind, int code, std::string message) {
  if (failed_) return;
  failed_ = true;
  root_.reset();
  open_.clear();
  if (handler_) {
    XmlStreamError error;
    error.kind = kind;
    error.code = code;
    error.message = std::move(message);
    handler_->OnStreamError(error);
  }
}

void ExpatBuilder::OnNamespace(const XML_Char* prefix, const XML_Char* uri) {
  pending_declarations_.emplace_back(prefix ? prefix : "", uri ? uri : "");
}

void ExpatBuilder::OnDoctype() {
  stopped_by_us_ = true;
  XML_StopParser(parser_, XML_FALSE);
  Fail(XmlStreamErrorKind::kForbiddenMarkup, 0, "document type declaration");
}

void ExpatBuilder::OnStart(const XML_Char* name, const XML_Char** attributes) {
  if (depth_ + 1 > kMaxXmlDepth) {
    stopped_by_us_ = true;
    XML_StopParser(parser_, XML_FALSE);
    Fail(XmlStreamErrorKind::kTooDeep, 0, "elements nested too deeply");
    return;
  }
  auto element = std::make_unique<XmlElement>(SplitName(name));
  for (const auto& [prefix, uri] : pending_declarations_) {
    element->SetAttr(prefix.empty() ? QN_XMLNS : QName(NS_XMLNS, prefix), uri);
  }
  pending_declarations_.clear();
  for (const XML_Char** attribute = attributes; *attribute; attribute += 2) {
    element->SetAttr(SplitName(attribute[0]), attribute[1]);
  }
  const int depth = depth_++;
  if (depth < stanza_depth()) {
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
  const int depth = --depth_;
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
  in_callback_ = true;
  handler_->OnStanza(std::move(root_));
  in_callback_ = false;
}

void ExpatBuilder::OnText(const XML_Char* text, int len) {
  // Text between stanzas (whitespace keep-alives) belongs to no element.
  if (open_.empty()) return;
  open_.back()->AddText(std::string_view(text, static_cast<size_t>(len)));
}

class ExpatStreamParser : public XmlStreamParser {
 public:
  explicit ExpatStreamParser(XmlStreamHandler* handler)
      : builder_(ExpatBuilder::Mode::kStream, handler) {}

  bool Parse(const char* data, size_t len) override { return builder_.Feed(data, len, false); }
  void Reset() override { builder_.RequestReset(); }
  bool failed() const override { return builder_.failed(); }

 private:
  ExpatBuilder builder_;
};

}  // namespace

std::unique_ptr<XmlStreamParser> XmlStreamParser::Create(XmlStreamHandler* handler) {
  return std::make_unique<ExpatStreamParser>(handler);
}

namespace internal {

std::unique_ptr<XmlElement> ParseDocumentElement(std::string_view text) {
  ExpatBuilder builder(ExpatBuilder::Mode::kDocument, nullptr);
  if (!builder.Feed(text.data(), text.size(), true)) return nullptr;
  return builder.TakeDocument();
}

}  // namespace internal

std::unique_ptr<XmlElement> XmlElement::ForStr(std::string_view text) {
  return internal::ParseDocumentElement(text);
}

}  // namespace buzz
