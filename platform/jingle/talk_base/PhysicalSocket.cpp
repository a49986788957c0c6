#include "jingle/talk_base/PhysicalSocket_internal.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/PhysicalSocketServer.h"

namespace talk_base {
namespace internal {

namespace {
std::atomic<uint64_t> g_next_socket_id{1};
}  // namespace

PhysicalSocket::PhysicalSocket(PhysicalSocketServer* ss, int family, int fd)
    : ss_(ss),
      family_(family),
      fd_(fd),
      id_(g_next_socket_id.fetch_add(1)),
      state_(fd >= 0 ? CS_CONNECTED : CS_CLOSED) {
  ss_->Add(this);
}

PhysicalSocket::~PhysicalSocket() {
  *alive_ = false;
  if (ss_) ss_->Remove(this);
  Close();
}

bool PhysicalSocket::Create(int type) {
  type_ = type;
  if (family_ == AF_UNSPEC) return true;
  return EnsureDescriptor(family_);
}

bool PhysicalSocket::EnsureDescriptor(int family) {
  if (fd_ >= 0) {
    if (family != family_) {
      error_ = EAFNOSUPPORT;
      return false;
    }
    return true;
  }
  fd_ = ::socket(family, (type_ ? type_ : SOCK_STREAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    error_ = errno;
    return false;
  }
  family_ = family;
  if (ss_) ss_->WakeUp();  // a waiting poll should learn of the new descriptor
  return true;
}

SocketAddress PhysicalSocket::GetLocalAddress() const {
  SocketAddress addr;
  if (fd_ < 0) return addr;
  sockaddr_storage storage;
  socklen_t len = sizeof(storage);
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&storage), &len) == 0) {
    addr.FromSockAddr(reinterpret_cast<sockaddr*>(&storage), len);
  }
  return addr;
}

SocketAddress PhysicalSocket::GetRemoteAddress() const {
  if (fd_ < 0) return remote_;
  sockaddr_storage storage;
  socklen_t len = sizeof(storage);
  SocketAddress addr;
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&storage), &len) == 0 &&
      addr.FromSockAddr(reinterpret_cast<sockaddr*>(&storage), len)) {
    return addr;
  }
  return remote_;
}

int PhysicalSocket::Bind(const SocketAddress& addr) {
  if (addr.ipaddr().IsUnset()) {
    error_ = EINVAL;
    return SOCKET_ERROR;
  }
  if (!EnsureDescriptor(addr.family())) return SOCKET_ERROR;
  int one = 1;
  ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_storage storage;
  socklen_t len = addr.ToSockAddrStorage(&storage);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&storage), len) < 0) {
    error_ = errno;
    return SOCKET_ERROR;
  }
  return 0;
}

int PhysicalSocket::Connect(const SocketAddress& addr) {
  if (state_ != CS_CLOSED || listening_) {
    error_ = EALREADY;
    return SOCKET_ERROR;
  }
  SocketAddress target = addr;
  if (target.IsUnresolved() && !target.ResolveIP()) {
    LOG(LS_WARNING) << "could not resolve " << target.hostname();
    error_ = EHOSTUNREACH;
    return SOCKET_ERROR;
  }
  if (target.ipaddr().IsUnset() || target.port() == 0) {
    error_ = EINVAL;
    return SOCKET_ERROR;
  }
  if (!EnsureDescriptor(target.family())) return SOCKET_ERROR;
  remote_ = target;
  sockaddr_storage storage;
  socklen_t len = target.ToSockAddrStorage(&storage);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&storage), len) < 0 && errno != EINPROGRESS) {
    error_ = errno;
    return SOCKET_ERROR;
  }
  // Even an immediate success is reported through SignalConnectEvent, so
  // callers see one path only.
  state_ = CS_CONNECTING;
  read_enabled_ = true;
  write_enabled_ = true;
  if (ss_) ss_->WakeUp();
  return 0;
}

int PhysicalSocket::Send(const void* pv, size_t cb) {
  if (fd_ < 0 || state_ != CS_CONNECTED) {
    error_ = (state_ == CS_CONNECTING) ? EWOULDBLOCK : ENOTCONN;
    return SOCKET_ERROR;
  }
  ssize_t sent = ::send(fd_, pv, cb, MSG_NOSIGNAL);
  if (sent < 0) {
    error_ = errno;
    if (IsBlockingError(error_)) write_enabled_ = true;
    return SOCKET_ERROR;
  }
  if (static_cast<size_t>(sent) < cb) write_enabled_ = true;
  return static_cast<int>(sent);
}

int PhysicalSocket::Recv(void* pv, size_t cb) {
  if (fd_ < 0 || state_ != CS_CONNECTED) {
    error_ = (state_ == CS_CONNECTING) ? EWOULDBLOCK : ENOTCONN;
    return SOCKET_ERROR;
  }
  read_enabled_ = true;
  ssize_t got = ::recv(fd_, pv, cb, 0);
  if (got < 0) {
    error_ = errno;
    return SOCKET_ERROR;
  }
  if (got == 0 && cb > 0) {
    // End of stream: the close event follows from the socket server.
    error_ = EWOULDBLOCK;
    return SOCKET_ERROR;
  }
  return static_cast<int>(got);
}

int PhysicalSocket::Listen(int backlog) {
  if (fd_ < 0) {
    error_ = EINVAL;
    return SOCKET_ERROR;
  }
  if (::listen(fd_, backlog) < 0) {
    error_ = errno;
    return SOCKET_ERROR;
  }
  listening_ = true;
  read_enabled_ = true;
  state_ = CS_CONNECTING;
  if (ss_) ss_->WakeUp();
  return 0;
}

AsyncSocket* PhysicalSocket::Accept(SocketAddress* paddr) {
  if (!listening_ || !ss_) {
    error_ = EINVAL;
    return nullptr;
  }
  read_enabled_ = true;
  sockaddr_storage storage;
  socklen_t len = sizeof(storage);
  int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&storage), &len,
                     SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    return nullptr;
  }
  SocketAddress peer;
  peer.FromSockAddr(reinterpret_cast<sockaddr*>(&storage), len);
  if (paddr) *paddr = peer;
  auto* accepted = new PhysicalSocket(ss_, family_, fd);
  accepted->type_ = type_;
  accepted->remote_ = peer;
  ss_->WakeUp();
  return accepted;
}

int PhysicalSocket::Close() {
  int rc = 0;
  if (fd_ >= 0) {
    rc = ::close(fd_);
    fd_ = -1;
  }
  state_ = CS_CLOSED;
  listening_ = false;
  return rc < 0 ? SOCKET_ERROR : 0;
}

bool PhysicalSocket::TranslateOption(Option opt, int* level, int* name) {
  switch (opt) {
    case OPT_DONTFRAGMENT:
      *level = IPPROTO_IP;
      *name = IP_MTU_DISCOVER;
      return true;
    case OPT_RCVBUF:
      *level = SOL_SOCKET;
      *name = SO_RCVBUF;
      return true;
    case OPT_SNDBUF:
      *level = SOL_SOCKET;
      *name = SO_SNDBUF;
      return true;
    case OPT_NODELAY:
      *level = IPPROTO_TCP;
      *name = TCP_NODELAY;
      return true;
  }
  return false;
}

int PhysicalSocket::GetOption(Option opt, int* value) {
  int level = 0;
  int name = 0;
  if (fd_ < 0 || !TranslateOption(opt, &level, &name)) {
    error_ = EINVAL;
    return SOCKET_ERROR;
  }
  socklen_t len = sizeof(*value);
  if (::getsockopt(fd_, level, name, value, &len) < 0) {
    error_ = errno;
    return SOCKET_ERROR;
  }
  if (opt == OPT_DONTFRAGMENT) *value = (*value != IP_PMTUDISC_DONT) ? 1 : 0;
  return 0;
}

int PhysicalSocket::SetOption(Option opt, int value) {
  int level = 0;
  int name = 0;
  if (fd_ < 0 || !TranslateOption(opt, &level, &name)) {
    error_ = EINVAL;
    return SOCKET_ERROR;
  }
  if (opt == OPT_DONTFRAGMENT) value = value ? IP_PMTUDISC_DO : IP_PMTUDISC_DONT;
  if (::setsockopt(fd_, level, name, &value, sizeof(value)) < 0) {
    error_ = errno;
    return SOCKET_ERROR;
  }
  return 0;
}

short PhysicalSocket::RequestedEvents() const {
  if (fd_ < 0) return 0;
  if (listening_) return read_enabled_ ? POLLIN : 0;
  if (state_ == CS_CONNECTING) return POLLOUT;
  if (state_ != CS_CONNECTED) return 0;
  short events = 0;
  if (read_enabled_) events |= POLLIN;
  if (write_enabled_) events |= POLLOUT;
  return events;
}

void PhysicalSocket::CloseByPeer(int err) {
  state_ = CS_CLOSED;
  error_ = err;
  SignalCloseEvent(this, err);
}

void PhysicalSocket::OnConnectResult() {
  int err = 0;
  socklen_t len = sizeof(err);
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) < 0) err = errno;
  if (err != 0) {
    CloseByPeer(err);
    return;
  }
  state_ = CS_CONNECTED;
  SignalConnectEvent(this);
}

void PhysicalSocket::OnReadable() {
  if (listening_) {
    read_enabled_ = false;
    SignalReadEvent(this);
    return;
  }
  char c;
  ssize_t peeked = ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT);
  if (peeked > 0) {
    read_enabled_ = false;
    SignalReadEvent(this);
  } else if (peeked == 0) {
    CloseByPeer(0);
  } else if (!IsBlockingError(errno)) {
    CloseByPeer(errno);
  }
}

void PhysicalSocket::OnEvents(short revents) {
  std::shared_ptr<bool> alive = alive_;
  if (state_ == CS_CONNECTING && !listening_) {
    if (revents & (POLLOUT | POLLERR | POLLHUP)) OnConnectResult();
  } else if (state_ == CS_CONNECTED || listening_) {
    if (revents & (POLLIN | POLLHUP | POLLERR)) OnReadable();
    if (*alive && state_ == CS_CONNECTED && write_enabled_ && (revents & POLLOUT)) {
      write_enabled_ = false;
      SignalWriteEvent(this);
    }
  }
}

}  // namespace internal
}  // namespace talk_base
