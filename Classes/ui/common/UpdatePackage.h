#pragma once
// UpdatePackage: hands a downloaded application package to the host's
// package installer only after the host has checked it: a complete package
// signed with the same certificate as the running application. A package
// that fails the check (or a host that cannot check) is deleted and never
// installed.
//
// Main thread (the host call may block briefly). No state.

#include <string>

class UpdatePackage {
 public:
  // The host method that checks a package file (class the host activity,
  // signature "(Ljava/lang/String;)Z"); a host without it refuses every package.
  static constexpr const char* kVerifyMethod = "isPackageSignedLikeApp";
  static constexpr const char* kVerifySignature = "(Ljava/lang/String;)Z";

  // True when the package at `path` was verified and handed to the installer;
  // false (and the file removed) otherwise. An empty path or a missing file is refused.
  static bool installIfVerified(const std::string& path);
};
