#include "jingle/buzz/StanzaError.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {

namespace {

struct ConditionEntry {
  StanzaErrorCondition condition;
  StanzaErrorInfo info;
};

constexpr ConditionEntry kConditions[] = {
    {StanzaErrorCondition::kBadRequest, {"bad-request", "modify", 400}},
    {StanzaErrorCondition::kConflict, {"conflict", "cancel", 409}},
    {StanzaErrorCondition::kFeatureNotImplemented, {"feature-not-implemented", "cancel", 501}},
    {StanzaErrorCondition::kForbidden, {"forbidden", "auth", 403}},
    {StanzaErrorCondition::kGone, {"gone", "modify", 302}},
    {StanzaErrorCondition::kInternalServerError, {"internal-server-error", "wait", 500}},
    {StanzaErrorCondition::kItemNotFound, {"item-not-found", "cancel", 404}},
    {StanzaErrorCondition::kJidMalformed, {"jid-malformed", "modify", 400}},
    {StanzaErrorCondition::kNotAcceptable, {"not-acceptable", "modify", 406}},
    {StanzaErrorCondition::kNotAllowed, {"not-allowed", "cancel", 405}},
    {StanzaErrorCondition::kNotAuthorized, {"not-authorized", "auth", 401}},
    {StanzaErrorCondition::kPolicyViolation, {"policy-violation", "modify", 400}},
    {StanzaErrorCondition::kRecipientUnavailable, {"recipient-unavailable", "wait", 404}},
    {StanzaErrorCondition::kRedirect, {"redirect", "modify", 302}},
    {StanzaErrorCondition::kRegistrationRequired, {"registration-required", "auth", 407}},
    {StanzaErrorCondition::kRemoteServerNotFound, {"remote-server-not-found", "cancel", 404}},
    {StanzaErrorCondition::kRemoteServerTimeout, {"remote-server-timeout", "wait", 504}},
    {StanzaErrorCondition::kResourceConstraint, {"resource-constraint", "wait", 500}},
    {StanzaErrorCondition::kServiceUnavailable, {"service-unavailable", "cancel", 503}},
    {StanzaErrorCondition::kSubscriptionRequired, {"subscription-required", "auth", 407}},
    {StanzaErrorCondition::kUndefinedCondition, {"undefined-condition", "cancel", 500}},
    {StanzaErrorCondition::kUnexpectedRequest, {"unexpected-request", "wait", 400}},
};

}  // namespace

StanzaErrorInfo StanzaErrorInfoOf(StanzaErrorCondition condition) {
  for (const ConditionEntry& entry : kConditions) {
    if (entry.condition == condition) return entry.info;
  }
  return StanzaErrorInfoOf(StanzaErrorCondition::kUndefinedCondition);
}

StanzaErrorCondition StanzaErrorConditionFromName(std::string_view name) {
  for (const ConditionEntry& entry : kConditions) {
    if (entry.info.name == name) return entry.condition;
  }
  return StanzaErrorCondition::kUndefinedCondition;
}

std::unique_ptr<XmlElement> MakeStanzaError(const XmlElement& original,
                                            StanzaErrorCondition condition,
                                            const std::string& text) {
  const StanzaErrorInfo info = StanzaErrorInfoOf(condition);
  auto answer = std::make_unique<XmlElement>(original.Name());
  answer->SetAttr(QN_TYPE, STR_ERROR);
  if (original.HasAttr(QN_FROM)) answer->SetAttr(QN_TO, original.Attr(QN_FROM));
  if (original.HasAttr(QN_ID)) answer->SetAttr(QN_ID, original.Attr(QN_ID));
  XmlElement* error = answer->AddElement(std::make_unique<XmlElement>(
      QName(original.Name().Namespace(), "error")));
  error->SetAttr(QN_TYPE, std::string(info.type));
  error->SetAttr(QN_CODE, std::to_string(info.legacy_code));
  error->AddElement(std::make_unique<XmlElement>(QName(NS_STANZA, std::string(info.name)), true));
  if (!text.empty()) {
    error->AddElement(std::make_unique<XmlElement>(QN_STANZA_TEXT, true))->SetBodyText(text);
  }
  return answer;
}

}  // namespace buzz
