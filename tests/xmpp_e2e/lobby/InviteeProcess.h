#pragma once
// The invited friend: a second process of this test program (there is one
// CJabber per process), started with `kFlag ENV_FILE FOLDER`. It logs in as
// the friend, asks for its pending invitations (which also makes it known to
// the game service), writes FOLDER/ready, waits for an invitation push,
// accepts it, writes what it received to FOLDER/invitee.txt as "key=value"
// lines, logs out and exits (0 when every step worked). Its output goes to
// FOLDER/invitee.out.
//
// The parent side (InviteeProcess) lives on the test's main thread; it kills
// the child by its pid if it is still running when the object goes.

#include <sys/types.h>

#include <map>
#include <string>

namespace lobby_e2e {

class InviteeProcess {
 public:
  static constexpr const char* kFlag = "--lobby-invitee";

  ~InviteeProcess();

  // Starts this program again in child mode; false when it could not.
  bool Start(const std::string& envFile, const std::string& folder);
  // Whether FOLDER/ready exists (the friend is logged in and known).
  bool Ready() const;
  // Reaps the child when it has ended (never blocks); true once it has.
  bool Exited();
  int exitStatus() const { return status_; }  // -1 until exited normally
  // FOLDER/invitee.txt as a map (empty when missing).
  std::map<std::string, std::string> Report() const;
  // The child's output, for failure messages.
  std::string Output() const;

  // Child mode: the whole life of the friend's process; returns its exit code.
  static int Run(const std::string& envFile, const std::string& folder);

 private:
  std::string folder_;
  pid_t pid_ = -1;
  int status_ = -1;
};

}  // namespace lobby_e2e
