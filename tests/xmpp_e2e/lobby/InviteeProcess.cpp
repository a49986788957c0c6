/*
 * Starts the running executable again as a second process that plays the invited friend, and lets
 * the parent follow it through files in a shared folder. The parent calls Start, polls Ready and
 * Exited, then reads the outcome with Report and Output. On the child's side, Run takes a
 * LobbyClient through PlayFriend and saves what happened as key=value lines. File names are
 * appended straight to the folder, so it must end in a slash.
 */
#include "InviteeProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/tasks/lobby/GetInvitationListTask.h"
#include "xmpp/records/InviteReceivedStructList.h"
#include "LobbyClient.h"
#include "LobbyServer.h"
#include "xmpp/tasks/lobby/ReplyInviteToPrivateTableTask.h"

extern char** environ;

namespace lobby_e2e {

namespace {

using Lines = std::map<std::string, std::string>;

// Writes `lines` to `path` through a temporary file, so a reader never sees half of it.
bool WriteLines(const std::string& path, const Lines& lines) {
  const std::string temp = path + ".tmp";
  {
    // The end of this block closes the stream and flushes it before the rename gives the file its
    // final name.
    std::ofstream out(temp);
    for (const auto& [key, value] : lines) out << key << "=" << value << "\n";
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// The friend's steps; each failure names itself in lines["failed"].
void PlayFriend(LobbyClient& client, const std::string& folder, Lines& lines) {
  using namespace Zuver_Ediriz;
  if (!client.LogIn(LobbyServer::kFriendId, LobbyServer::kFriendToken)) {
    lines["failed"] = "login: " + client.Trace();
    return;
  }
  lines["jid"] = client.MyJid();
  const std::string service = client.service();
  auto list = client.Request<GetInvitationListTask, InviteReceivedStructList>(
      [service](GetInvitationListTask& task) { task.getInvitationList(service); });
  if (!list) {
    lines["failed"] = "no reply to the invitation list";
    return;
  }
  // A refused request does not end the run: the parent sees ok as 0, and a count of "null" for a
  // missing record as against "0" for an empty list.
  lines["list.ok"] = list->ok ? "1" : "0";
  lines["list.count"] = list->record ? std::to_string(list->record->invitations.size()) : "null";
  if (list->record && !list->record->invitations.empty()) {
    lines["list.0.tableid"] = list->record->invitations[0].tableid;
    lines["list.0.name"] = list->record->invitations[0].name;
  }
  // Written only after the list was answered, so an invitation sent once Ready is true cannot
  // already be in list.count.
  if (!WriteLines(folder + "ready", {{"jid", client.MyJid()}})) {
    lines["failed"] = "cannot write the ready file";
    return;
  }
  const char kInvited[] = "OnFriendInvitationReceived";
  if (!client.TickUntil([&] { return client.pushes().Count(kInvited) > 0; }, 40)) {
    lines["failed"] = "no invitation arrived";
    return;
  }
  const CPPInviteReceived* received = client.pushes().Nth<CPPInviteReceived>(kInvited);
  if (!received) {
    lines["failed"] = "the invitation was handed over as null";
    return;
  }
  const CPPInviteReceived invite = *received;
  lines["invite.count"] = std::to_string(client.pushes().Count(kInvited));
  lines["invite.tableid"] = invite.tableid;
  lines["invite.tabletype"] = invite.tabletype;
  lines["invite.sender"] = invite.sender;
  lines["invite.name"] = invite.name;
  lines["invite.pointvalue"] = invite.pointvalue;
  lines["invite.destroy"] = invite.destroy ? "1" : "0";
  auto answer = client.Request<ReplyInviteToPrivateTableTask, std::string>(
      [invite](ReplyInviteToPrivateTableTask& task) { task.ReplyInvite(invite.tableid, true); });
  if (!answer) {
    lines["failed"] = "no reply to the answer";
    return;
  }
  lines["answer.ok"] = answer->ok ? "1" : "0";
  lines["answer.text"] = answer->record ? *answer->record : "null";
  client.LogOut();
}

}  // namespace

InviteeProcess::~InviteeProcess() {
  // Exited reaps a child that has already ended, so the kill only reaches one still unreaped,
  // whose pid cannot have been reused.
  if (pid_ > 0 && !Exited()) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool InviteeProcess::Start(const std::string& envFile, const std::string& folder) {
  folder_ = folder;
  const std::string output = folder + "invitee.out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: descriptor 2 copies 1, so both streams share one file and one offset.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::string self = "/proc/self/exe", flag = kFlag, env = envFile, dir = folder;
  std::vector<char*> argv = {self.data(), flag.data(), env.data(), dir.data(), nullptr};
  // On failure the error is returned and pid_ is unspecified; -1 makes Exited return true and the
  // destructor do nothing.
  const int error = ::posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) pid_ = -1;
  return error == 0;
}

// A leftover ready file counts too, so each run needs a folder without one.
bool InviteeProcess::Ready() const { return std::filesystem::exists(folder_ + "ready"); }

bool InviteeProcess::Exited() {
  if (pid_ <= 0) return true;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
  // Death by a signal gives -1, distinct from Run's 0, 1 and 3.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  return true;
}

std::map<std::string, std::string> InviteeProcess::Report() const {
  Lines lines;
  std::istringstream text(rummy_test::ReadFile(folder_ + "invitee.txt"));
  std::string line;
  while (std::getline(text, line)) {
    // Only the first '=' splits, so "failed=a=b" gives the value "a=b"; lines without one are
    // skipped.
    const size_t eq = line.find('=');
    if (eq != std::string::npos) lines[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return lines;
}

std::string InviteeProcess::Output() const { return rummy_test::ReadFile(folder_ + "invitee.out"); }

// Returns 0 when every step passed, 1 when lines names a failure, and 3 when the report could not
// be written.
int InviteeProcess::Run(const std::string& envFile, const std::string& folder) {
  Lines lines;
  rummy_test::XmppTestEnv server;
  if (!server.Load(envFile)) {
    lines["failed"] = "cannot read " + envFile;
  } else {
    const std::string home = folder + "home/";
    std::error_code ec;
    std::filesystem::create_directories(home, ec);
    LobbyClient client(server, home);
    PlayFriend(client, folder, lines);
  }
  if (!WriteLines(folder + "invitee.txt", lines)) return 3;
  if (lines.count("failed")) std::fprintf(stderr, "invitee: %s\n", lines["failed"].c_str());
  return lines.count("failed") ? 1 : 0;
}

}  // namespace lobby_e2e
