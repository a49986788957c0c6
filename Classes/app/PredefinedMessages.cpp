/*
 * Writes the player's messages as a property list, reads them back, and edits message lists in
 * place. Writing escapes each message and reading goes through the XML parser, so markup
 * characters typed by the player cannot break the structure. Reading walks from the dictionary to
 * its key and then to the array beside it, and gives up at the first part that is absent. The list
 * operations keep their order and search linearly.
 */
#include "PredefinedMessages.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cstring>

#include "velmo/DocumentParse.h"

namespace appcore {
namespace {

std::string escapeXml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Each input character is replaced once and the output is not scanned again, so "&lt;" typed
      // by the player becomes "&amp;lt;" and is not mistaken for "<".
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The element after `key` among the dictionary's children, skipping nothing
// but the key itself; null when absent.
rapidxml::xml_node<>* valueOfKey(rapidxml::xml_node<>* dict, const char* key) {
  for (rapidxml::xml_node<>* n = dict->first_node(); n != nullptr; n = n->next_sibling()) {
    if (std::strcmp(n->name(), "key") == 0 && std::string(n->value(), n->value_size()) == key) {
      return n->next_sibling();
    }
  }
  return nullptr;
}

}  // namespace

std::string writePdmPlist(const std::vector<std::string>& messages) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n\t<key>";
  out += kPdmKey;
  out += "</key>\n\t<array>\n";
  for (const std::string& m : messages) out += "\t\t<string>" + escapeXml(m) + "</string>\n";
  out += "\t</array>\n</dict>\n</plist>\n";
  return out;
}

bool readPdmPlist(const std::string& text, std::vector<std::string>* messages) {
  // Emptied before parsing, so a failed read leaves no old messages behind.
  messages->clear();
  // Declared before the document so that it outlives it: rapidxml nodes point into the parsed text
  // instead of copying it.
  std::vector<char> buffer;
  rapidxml::xml_document<> doc;
  // Whitespace inside <string> is the player's text: kept (flags 0). The
  // file lies in the writable folder, so its nesting is limited like any
  // text from outside.
  if (!velmo::parseXmlDocument(doc, buffer, text)) return false;
  rapidxml::xml_node<>* plist = doc.first_node("plist");
  rapidxml::xml_node<>* dict = plist != nullptr ? plist->first_node("dict") : doc.first_node("dict");
  if (dict == nullptr) return false;
  rapidxml::xml_node<>* array = valueOfKey(dict, kPdmKey);
  // Null covers both an absent key and a key with nothing after it.
  if (array == nullptr || std::strcmp(array->name(), "array") != 0) return false;
  for (rapidxml::xml_node<>* s = array->first_node("string"); s != nullptr; s = s->next_sibling("string")) {
    messages->emplace_back(s->value(), s->value_size());
  }
  return true;
}

bool appendUnique(std::vector<std::string>* list, const std::string& entry) {
  if (std::find(list->begin(), list->end(), entry) != list->end()) return false;
  list->push_back(entry);
  return true;
}

void mergeSavedPdms(const std::vector<std::string>& fromFile, std::vector<std::string>* local,
                    std::vector<std::string>* shown) {
  // The two lists are checked separately: with "hi" in local only, "hi" is still added to shown.
  for (const std::string& m : fromFile) {
    appendUnique(local, m);
    appendUnique(shown, m);
  }
}

bool removeLastOccurrence(std::vector<std::string>* list, const std::string& message) {
  auto found = std::find(list->rbegin(), list->rend(), message);
  if (found == list->rend()) return false;
  // A reverse iterator's base lies one element after it, so stepping on first makes base point at
  // the match: in [a, b, a], index 2 is erased.
  list->erase(std::next(found).base());
  return true;
}

}  // namespace appcore
