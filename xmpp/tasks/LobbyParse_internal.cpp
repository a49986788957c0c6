/*
 * Adds repeated children and per-message namespaces to the single-child readers of
 * GameParse_internal. List readers go through ForEachNamed, which visits before it returns, so
 * their lambdas can capture locals by reference.
 */
#include "LobbyParse_internal.h"

#include "GameParse_internal.h"

namespace Zuver_Ediriz {
namespace internal {

void ForEachNamed(const buzz::XmlElement* parent, const buzz::QName& name,
                  const std::function<void(const buzz::XmlElement&)>& visit) {
  if (!parent) return;
  for (const buzz::XmlElement* child = parent->FirstNamed(name); child; child = child->NextNamed(name)) {
    visit(*child);
  }
}

std::vector<std::string> Texts(const buzz::XmlElement* parent, const buzz::QName& name) {
  std::vector<std::string> texts;
  ForEachNamed(parent, name, [&texts](const buzz::XmlElement& child) { texts.push_back(child.BodyText()); });
  return texts;
}

std::vector<DFPDataStruct> DfpItems(const buzz::XmlElement* parent, const Names& names) {
  std::vector<DFPDataStruct> items;
  ForEachNamed(parent, names("item"), [&](const buzz::XmlElement& item) {
    DFPDataStruct pair;
    // An item lacking a key or value still yields an entry, with that field left at its default,
    // so the result has one entry per item.
    TextIfPresent(&item, names("key"), &pair.key);
    TextIfPresent(&item, names("value"), &pair.value);
    items.push_back(std::move(pair));
  });
  return items;
}

const buzz::XmlElement* Query(const buzz::XmlElement* iq, const Names& names) {
  return Child(iq, names("query"));
}

buzz::XmlElement* AddOwn(buzz::XmlElement* parent, const buzz::QName& name, const std::string& text) {
  // The flag makes the element declare its own namespace, unlike AddText, whose children declare
  // none.
  auto* child = new buzz::XmlElement(name, true);
  if (!text.empty()) child->SetBodyText(text);
  parent->AddElement(child);
  return child;
}

buzz::XmlElement* AddQuery(buzz::XmlElement* iq, const Names& names) {
  auto* query = new buzz::XmlElement(names("query"), true);
  iq->AddElement(query);
  return query;
}

// The caller owns the string and must delete it or pass it on as a record.
std::string* SuccessOrError(bool ok) { return new std::string(ok ? "Success" : "Error"); }

}  // namespace internal
}  // namespace Zuver_Ediriz
