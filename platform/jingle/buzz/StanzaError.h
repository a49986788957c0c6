#ifndef JINGLE_BUZZ_STANZAERROR_H_
#define JINGLE_BUZZ_STANZAERROR_H_

#include <memory>
#include <string>
#include <string_view>

namespace buzz {

class XmlElement;

// The stanza error conditions, each with its error type and legacy code.
enum class StanzaErrorCondition {
  kBadRequest,
  kConflict,
  kFeatureNotImplemented,
  kForbidden,
  kGone,
  kInternalServerError,
  kItemNotFound,
  kJidMalformed,
  kNotAcceptable,
  kNotAllowed,
  kNotAuthorized,
  kPolicyViolation,
  kRecipientUnavailable,
  kRedirect,
  kRegistrationRequired,
  kRemoteServerNotFound,
  kRemoteServerTimeout,
  kResourceConstraint,
  kServiceUnavailable,
  kSubscriptionRequired,
  kUndefinedCondition,
  kUnexpectedRequest,
};

struct StanzaErrorInfo {
  std::string_view name;  // "service-unavailable"
  std::string_view type;  // "cancel", "modify", "auth" or "wait"
  int legacy_code;        // 503
};

StanzaErrorInfo StanzaErrorInfoOf(StanzaErrorCondition condition);
// The condition named `name`; kUndefinedCondition when unknown.
StanzaErrorCondition StanzaErrorConditionFromName(std::string_view name);

// The error answer to `original`: same stanza name, type "error", "to" its
// sender and its id, and an <error> holding the condition and, when not
// empty, a <text>.
std::unique_ptr<XmlElement> MakeStanzaError(const XmlElement& original,
                                            StanzaErrorCondition condition,
                                            const std::string& text);

}  // namespace buzz

#endif  // JINGLE_BUZZ_STANZAERROR_H_
