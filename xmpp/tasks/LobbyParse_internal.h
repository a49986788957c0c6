#pragma once
// Reading helpers shared by the lobby, tournament, account and table parsers
// (on top of GameParse_internal.h). None throws; a null element reads as
// missing.

#include <functional>
#include <string>
#include <vector>

#include "xmpp/records/DFPDataStruct.h"
#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"

namespace Zuver_Ediriz {
namespace internal {

// Names in one message namespace: Names ns("rummy:iq:x"); ns("query").
class Names {
 public:
  explicit Names(std::string ns) : ns_(std::move(ns)) {}
  buzz::QName operator()(const std::string& local) const { return buzz::QName(ns_, local); }
  const std::string& ns() const { return ns_; }

 private:
  std::string ns_;
};

// Calls `visit` for every child element of `parent` named `name`, in
// document order; nothing when `parent` is null.
void ForEachNamed(const buzz::XmlElement* parent, const buzz::QName& name,
                  const std::function<void(const buzz::XmlElement&)>& visit);
// The body texts of every child named `name`, in document order.
std::vector<std::string> Texts(const buzz::XmlElement* parent, const buzz::QName& name);
// One pair per "item" child of `parent`: `key` from "key", `value` from
// "value", each when present.
std::vector<DFPDataStruct> DfpItems(const buzz::XmlElement* parent, const Names& names);
// Appends a child `name` that declares its namespace as the default, with
// body `text` (none when empty), and returns it.
buzz::XmlElement* AddOwn(buzz::XmlElement* parent, const buzz::QName& name, const std::string& text = "");
// Appends the "query" element of `names` to `iq` and returns it.
buzz::XmlElement* AddQuery(buzz::XmlElement* iq, const Names& names);
// "Success" for an ok reply, "Error" otherwise, as a new text.
std::string* SuccessOrError(bool ok);

// The "query" child of `iq` in `names`' namespace; null when missing.
const buzz::XmlElement* Query(const buzz::XmlElement* iq, const Names& names);

}  // namespace internal
}  // namespace Zuver_Ediriz
