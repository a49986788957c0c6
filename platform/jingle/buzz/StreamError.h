#ifndef JINGLE_BUZZ_STREAMERROR_H_
#define JINGLE_BUZZ_STREAMERROR_H_

#include <memory>
#include <string>
#include <string_view>

namespace buzz {

class XmlElement;

// The conditions a server may give in a stream error (<stream:error>).
// The numbers are the engine's error subcode for ERROR_STREAM.
enum class StreamErrorCondition {
  kNone = 0,  // not a stream error, or no condition given
  kBadFormat,
  kBadNamespacePrefix,
  kConflict,
  kConnectionTimeout,
  kHostGone,
  kHostUnknown,
  kImproperAddressing,
  kInternalServerError,
  kInvalidFrom,
  kInvalidNamespace,
  kInvalidXml,
  kNotAuthorized,
  kNotWellFormed,
  kPolicyViolation,
  kRemoteConnectionFailed,
  kReset,
  kResourceConstraint,
  kRestrictedXml,
  kSeeOtherHost,
  kSystemShutdown,
  kUndefinedCondition,
  kUnsupportedEncoding,
  kUnsupportedFeature,
  kUnsupportedStanzaType,
  kUnsupportedVersion,
};

// The wire name ("conflict", ...); empty for kNone.
std::string_view StreamErrorConditionName(StreamErrorCondition condition);
// kUndefinedCondition for a name outside the table, kNone for empty.
StreamErrorCondition StreamErrorConditionFromName(std::string_view name);
// The condition of a <stream:error> element: its first child in the
// streams-error namespace other than <text>; kUndefinedCondition when it
// names none we know, kNone when it has none.
StreamErrorCondition StreamErrorConditionOf(const XmlElement& stream_error);
// The human-readable <text> of a stream error, or empty.
std::string StreamErrorText(const XmlElement& stream_error);
// A <stream:error> with `condition` and, when not empty, a <text>.
std::unique_ptr<XmlElement> MakeStreamError(StreamErrorCondition condition, std::string_view text);

}  // namespace buzz

#endif  // JINGLE_BUZZ_STREAMERROR_H_
