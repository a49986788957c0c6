#pragma once
// Helpers for the lobby task tests: wrap a "query" body into an iq and run a
// task's parser over it.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "GameTaskHarness.h"

namespace lobbytest {

// "<iq type=TYPE from=FROM><query xmlns=NS>BODY</query></iq>"
inline std::unique_ptr<buzz::XmlElement> Iq(const std::string& ns, const std::string& body,
                                            const std::string& type = "set",
                                            const std::string& from = "game.localhost") {
  return gametest::Parse("<iq xmlns='jabber:client' type='" + type + "' id='p1' from='" + from +
                         "'><query xmlns='" + ns + "'>" + body + "</query></iq>");
}

// Runs a push parser and takes ownership of its record.
template <typename Task>
auto ParsePush(const std::string& body) {
  auto iq = Iq(Task::kNamespace, body);
  return std::unique_ptr<std::remove_pointer_t<decltype(Task::Parse(iq.get()))>>(Task::Parse(iq.get()));
}

// Runs a request parser and takes ownership of its record.
template <typename Task>
auto ParseReply(const std::string& body, bool ok = true) {
  auto iq = Iq(Task::kNamespace, body, ok ? "result" : "error");
  return std::unique_ptr<std::remove_pointer_t<decltype(Task::Parse(ok, iq.get()))>>(Task::Parse(ok, iq.get()));
}

// The first element child of the first element child (the request's query).
inline const buzz::XmlElement* QueryOf(const buzz::XmlElement* iq) { return iq ? iq->FirstElement() : nullptr; }

// The children of a request's query as "name=text", in order.
inline std::vector<std::string> ChildNames(const buzz::XmlElement* iq) {
  std::vector<std::string> out;
  const buzz::XmlElement* query = QueryOf(iq);
  for (const buzz::XmlElement* c = query ? query->FirstElement() : nullptr; c; c = c->NextElement()) {
    out.push_back(c->Name().LocalPart() + "=" + c->BodyText());
  }
  return out;
}

}  // namespace lobbytest
