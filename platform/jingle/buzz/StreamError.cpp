#include "jingle/buzz/StreamError.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {

namespace {

struct ConditionEntry {
  std::string_view name;
  StreamErrorCondition condition;
};

constexpr ConditionEntry kConditions[] = {
    {"bad-format", StreamErrorCondition::kBadFormat},
    {"bad-namespace-prefix", StreamErrorCondition::kBadNamespacePrefix},
    {"conflict", StreamErrorCondition::kConflict},
    {"connection-timeout", StreamErrorCondition::kConnectionTimeout},
    {"host-gone", StreamErrorCondition::kHostGone},
    {"host-unknown", StreamErrorCondition::kHostUnknown},
    {"improper-addressing", StreamErrorCondition::kImproperAddressing},
    {"internal-server-error", StreamErrorCondition::kInternalServerError},
    {"invalid-from", StreamErrorCondition::kInvalidFrom},
    {"invalid-namespace", StreamErrorCondition::kInvalidNamespace},
    {"invalid-xml", StreamErrorCondition::kInvalidXml},
    {"not-authorized", StreamErrorCondition::kNotAuthorized},
    {"not-well-formed", StreamErrorCondition::kNotWellFormed},
    {"policy-violation", StreamErrorCondition::kPolicyViolation},
    {"remote-connection-failed", StreamErrorCondition::kRemoteConnectionFailed},
    {"reset", StreamErrorCondition::kReset},
    {"resource-constraint", StreamErrorCondition::kResourceConstraint},
    {"restricted-xml", StreamErrorCondition::kRestrictedXml},
    {"see-other-host", StreamErrorCondition::kSeeOtherHost},
    {"system-shutdown", StreamErrorCondition::kSystemShutdown},
    {"undefined-condition", StreamErrorCondition::kUndefinedCondition},
    {"unsupported-encoding", StreamErrorCondition::kUnsupportedEncoding},
    {"unsupported-feature", StreamErrorCondition::kUnsupportedFeature},
    {"unsupported-stanza-type", StreamErrorCondition::kUnsupportedStanzaType},
    {"unsupported-version", StreamErrorCondition::kUnsupportedVersion},
};

}  // namespace

std::string_view StreamErrorConditionName(StreamErrorCondition condition) {
  for (const ConditionEntry& entry : kConditions) {
    if (entry.condition == condition) return entry.name;
  }
  return {};
}

StreamErrorCondition StreamErrorConditionFromName(std::string_view name) {
  if (name.empty()) return StreamErrorCondition::kNone;
  for (const ConditionEntry& entry : kConditions) {
    if (entry.name == name) return entry.condition;
  }
  return StreamErrorCondition::kUndefinedCondition;
}

StreamErrorCondition StreamErrorConditionOf(const XmlElement& stream_error) {
  for (const XmlElement* child = stream_error.FirstElement(); child;
       child = child->NextElement()) {
    if (child->Name().Namespace() == NS_XSTREAM && child->Name() != QN_XSTREAM_TEXT) {
      return StreamErrorConditionFromName(child->Name().LocalPart());
    }
  }
  return StreamErrorCondition::kNone;
}

std::string StreamErrorText(const XmlElement& stream_error) {
  return stream_error.TextNamed(QN_XSTREAM_TEXT);
}

std::unique_ptr<XmlElement> MakeStreamError(StreamErrorCondition condition, std::string_view text) {
  auto error = std::make_unique<XmlElement>(QN_STREAM_ERROR);
  const std::string_view name = StreamErrorConditionName(condition);
  if (!name.empty()) {
    error->AddElement(std::make_unique<XmlElement>(QName(NS_XSTREAM, std::string(name)), true));
  }
  if (!text.empty()) {
    error->AddElement(std::make_unique<XmlElement>(QN_XSTREAM_TEXT, true))->SetBodyText(text);
  }
  return error;
}

}  // namespace buzz
