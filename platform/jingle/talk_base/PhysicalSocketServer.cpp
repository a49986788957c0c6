#include "jingle/talk_base/PhysicalSocketServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unordered_map>

#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/PhysicalSocket_internal.h"

namespace talk_base {

using internal::PhysicalSocket;

PhysicalSocketServer::PhysicalSocketServer()
    : wakeup_fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (wakeup_fd_ < 0) LOG(LS_ERROR) << "eventfd failed, errno " << errno;
}

PhysicalSocketServer::~PhysicalSocketServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sockets_.empty()) {
      LOG(LS_WARNING) << sockets_.size() << " socket(s) outlive their socket server";
    }
    for (PhysicalSocket* s : sockets_) s->DetachServer();
    sockets_.clear();
  }
  if (wakeup_fd_ >= 0) ::close(wakeup_fd_);
}

AsyncSocket* PhysicalSocketServer::CreateAsyncSocket(int family, int type) {
  if (family != AF_INET && family != AF_INET6 && family != AF_UNSPEC) {
    errno = EAFNOSUPPORT;
    return nullptr;
  }
  auto* socket = new PhysicalSocket(this, family, -1);
  if (!socket->Create(type)) {
    int err = socket->GetError();
    delete socket;
    errno = err;
    return nullptr;
  }
  return socket;
}

void PhysicalSocketServer::Add(PhysicalSocket* socket) {
  std::lock_guard<std::mutex> lock(mutex_);
  sockets_.push_back(socket);
}

void PhysicalSocketServer::Remove(PhysicalSocket* socket) {
  std::lock_guard<std::mutex> lock(mutex_);
  sockets_.erase(std::remove(sockets_.begin(), sockets_.end(), socket), sockets_.end());
}

void PhysicalSocketServer::WakeUp() {
  if (wakeup_fd_ < 0) return;
  uint64_t one = 1;
  ssize_t rc = ::write(wakeup_fd_, &one, sizeof(one));
  (void)rc;  // a full counter already means "wake up"
}

void PhysicalSocketServer::DrainWakeUp() {
  uint64_t count = 0;
  ssize_t rc = ::read(wakeup_fd_, &count, sizeof(count));
  (void)rc;
}

bool PhysicalSocketServer::Wait(int cms, bool process_io) {
  std::vector<pollfd> fds;
  std::vector<PhysicalSocket*> polled;
  std::vector<uint64_t> ids;
  fds.push_back(pollfd{wakeup_fd_, POLLIN, 0});
  if (process_io) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (PhysicalSocket* s : sockets_) {
      short events = s->RequestedEvents();
      if (events == 0) continue;
      fds.push_back(pollfd{s->fd(), events, 0});
      polled.push_back(s);
      ids.push_back(s->id());
    }
  }
  int rc = ::poll(fds.data(), fds.size(), cms < 0 ? -1 : cms);
  if (rc < 0) {
    if (errno == EINTR) return true;
    LOG(LS_ERROR) << "poll failed, errno " << errno;
    return false;
  }
  if (fds[0].revents & POLLIN) DrainWakeUp();
  for (size_t i = 0; i < polled.size(); ++i) {
    short revents = fds[i + 1].revents;
    if (revents == 0) continue;
    // A slot may have deleted a socket (or made a new one at the same
    // address): only live sockets with the same id get the events.
    if (!IsRegistered(polled[i], ids[i])) continue;
    polled[i]->OnEvents(revents);
  }
  return true;
}

bool PhysicalSocketServer::IsRegistered(PhysicalSocket* socket, uint64_t id) {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::find(sockets_.begin(), sockets_.end(), socket) != sockets_.end() &&
         socket->id() == id;
}

}  // namespace talk_base
