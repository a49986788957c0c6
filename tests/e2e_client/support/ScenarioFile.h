#pragma once
// Game scenarios that name the login web server's address: the file's text
// with a mark ("{{HTTPS_URL}}", "{{HTTP_URL}}") replaced by the address the
// server listens on, written into a fresh temporary folder for the set-up to
// play. Main thread of the test program.

#include <string>

namespace e2e_client {

// `text` with every `from` replaced by `to`.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

// `text` with every `mark` replaced by `address`, written as `name` into a new
// temporary folder named after `prefix`; that folder goes into `folder` (when
// given) for the caller to remove. The written file's path, or "" when it
// could not be written.
std::string writeScenario(const std::string& text, const std::string& mark, const std::string& address,
                          const std::string& prefix, const std::string& name, std::string* folder = nullptr);

}  // namespace e2e_client
