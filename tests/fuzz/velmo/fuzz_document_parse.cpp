// The depth-limited parses of outside JSON and XML: never a crash, and the
// XML nesting count is never below the depth RapidXML builds. Texts the count
// lets through are parsed and their element tree is measured (without
// recursion); a tree deeper than the count fails the run.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "velmo/DocumentParse.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

int treeDepth(const rapidxml::xml_node<char>* root) {
  int deepest = 0;
  std::vector<std::pair<const rapidxml::xml_node<char>*, int>> pending;
  for (const auto* n = root->first_node(); n != nullptr; n = n->next_sibling()) pending.emplace_back(n, 1);
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (node->type() != rapidxml::node_element) continue;
    // An element counts when the parser descended into it (it has contents).
    const bool hasContents = node->first_node() != nullptr || node->value_size() > 0;
    const int own = hasContents ? depth : depth - 1;
    if (own > deepest) deepest = own;
    for (const auto* n = node->first_node(); n != nullptr; n = n->next_sibling()) pending.emplace_back(n, depth + 1);
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  rapidjson::Document json;
  const rapidjson::ParseResult result = velmo::parseJsonDocument(json, text, 16);
  Check(!result.IsError() || json.IsNull());

  constexpr int kLimit = 16;
  const int counted = velmo::xmlNestingDepth(text.data(), text.size(), kLimit);
  rapidxml::xml_document<char> document;
  std::vector<char> buffer;
  if (velmo::parseXmlDocument(document, buffer, text, kLimit)) {
    Check(counted <= kLimit);
    Check(treeDepth(&document) <= counted);
  }
  return 0;
}
