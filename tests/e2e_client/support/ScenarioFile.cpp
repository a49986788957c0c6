/*
 * Fills a server address into scenario text and saves the result in a fresh temporary folder.
 */
#include "ScenarioFile.h"

#include <fstream>

#include "ServerSetup.h"

namespace e2e_client {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a `to` containing `from` cannot loop: "a" to
  // "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string writeScenario(const std::string& text, const std::string& mark, const std::string& address,
                          const std::string& prefix, const std::string& name, std::string* folder) {
  const std::string made = rummy_test::MakeTempFolder(prefix);
  if (made.empty()) return "";
  // Set before writing, so the caller can remove the folder even if the write fails.
  if (folder) *folder = made;
  const std::string path = made + name;
  std::ofstream out(path);
  out << replaceAll(text, mark, address);
  // Closing flushes the buffer, so the check below also catches a late write error.
  out.close();
  return out ? path : "";
}

}  // namespace e2e_client
