#ifndef JINGLE_BUZZ_XMLSTREAMPARSER_H_
#define JINGLE_BUZZ_XMLSTREAMPARSER_H_

#include <cstddef>
#include <memory>
#include <string>

#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmlStreamLimits.h"

namespace buzz {

// Why a stream could not be parsed.
enum class XmlStreamErrorKind {
  kMalformed,        // not well-formed XML, or bad UTF-8
  kTooDeep,          // elements nested deeper than the depth limit
  kForbiddenMarkup,  // a document type declaration (XMPP forbids them)
  kLimitExceeded,    // a stanza, name or value past its XmlStreamLimits
  kBadEncoding,      // an XML declaration naming an encoding other than UTF-8
};

struct XmlStreamError {
  XmlStreamErrorKind kind = XmlStreamErrorKind::kMalformed;
  // The underlying parser's error number for kMalformed and kBadEncoding
  // (its "incorrect encoding"), 0 for a forbidden declaration,
  // XmlStreamLimitCode(limit) for a limit (kTooDeep included).
  int code = 0;
  // The limit passed, for kTooDeep (kDepth) and kLimitExceeded.
  XmlStreamLimit limit = XmlStreamLimit::kNone;
  std::string message;   // short description for logs (never outside text)
  // For a stanza dropped at a limit that is an iq request: its start, with
  // only what answering it needs (its name, type, id and sender, each of up
  // to 3071 bytes), so the sender can be told; null otherwise. Borrowed for
  // the call.
  const XmlElement* stanza_head = nullptr;
};

// Receives what the stream parser finds. Callbacks run inside Parse(), on
// the caller's thread.
class XmlStreamHandler {
 public:
  virtual ~XmlStreamHandler() = default;
  // The stream element has started (depth 0): its name and attributes,
  // namespace declarations included, and no children. Borrowed for the call.
  virtual void OnStreamStart(const XmlElement& stream) = 0;
  // One complete element at depth 1 (a stanza); the handler owns it.
  virtual void OnStanza(std::unique_ptr<XmlElement> stanza) = 0;
  // The stream element was closed.
  virtual void OnStreamEnd() = 0;
  // A stanza passed a limit (`error.limit`) and was dropped whole; the
  // stream goes on after it. `error.stanza_head` tells an iq request's id
  // and sender.
  virtual void OnStanzaRefused(const XmlStreamError& error) { (void)error; }
  // The input cannot be parsed; nothing more is reported until Reset().
  virtual void OnStreamError(const XmlStreamError& error) = 0;
};

// A namespace-aware parser for one XML stream, fed arbitrary chunks (a
// stanza split over many reads, or several stanzas in one). Lives on one
// thread. The implementation sits in XmlStreamParserExpat.cpp; no parser
// library header leaks out of it.
//
// Cost: linear in the bytes fed, however they are split. An unfinished
// markup token (a start tag, a comment, a reference) is held back until it
// is complete, so the parser library never scans one token twice; what is
// held back is bounded by the limits, which are checked as the bytes arrive.
class XmlStreamParser {
 public:
  // `handler` is borrowed and must outlive the parser.
  static std::unique_ptr<XmlStreamParser> Create(
      XmlStreamHandler* handler, const XmlStreamLimits& limits = XmlStreamLimits());
  virtual ~XmlStreamParser() = default;

  // Feeds the next bytes. Returns false when the stream has failed (now or
  // earlier); the bytes are then ignored.
  //
  // A stanza past a limit is dropped whole (OnStanzaRefused) and the stream
  // goes on with the next one; what it costs stays within the limits, since
  // its rest is passed over without being kept, however long or deep. The
  // stream fails (OnStreamError) only on its own framing: malformed XML, a
  // DOCTYPE, an XML declaration naming an encoding other than UTF-8, a
  // stream header past a limit (its namespace declarations are bounded
  // together by max_stream_declaration_bytes), or a token between stanzas (a
  // comment, a processing instruction) past max_stanza_bytes.
  virtual bool Parse(const char* data, size_t len) = 0;

  // During OnStanza: the stanza's bytes as sent, start tag to end tag.
  virtual size_t stanza_bytes() const = 0;

  // Applies from the next bytes fed (and to the stream after a Reset).
  virtual void SetLimits(const XmlStreamLimits& limits) = 0;
  virtual const XmlStreamLimits& limits() const = 0;

  // Starts a new stream (after STARTTLS or SASL success). Called from inside
  // a callback, the bytes of the current chunk after the element being
  // reported are parsed as the start of the new stream.
  virtual void Reset() = 0;

  virtual bool failed() const = 0;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLSTREAMPARSER_H_
