#include "jingle/talk_base/AsyncSocketAdapter.h"

namespace talk_base {

AsyncSocketAdapter::AsyncSocketAdapter(AsyncSocket* socket) : socket_(socket) {
  socket_->SignalConnectEvent.connect(this, &AsyncSocketAdapter::OnConnectEvent);
  socket_->SignalReadEvent.connect(this, &AsyncSocketAdapter::OnReadEvent);
  socket_->SignalWriteEvent.connect(this, &AsyncSocketAdapter::OnWriteEvent);
  socket_->SignalCloseEvent.connect(this, &AsyncSocketAdapter::OnCloseEvent);
}

AsyncSocketAdapter::~AsyncSocketAdapter() = default;

SocketAddress AsyncSocketAdapter::GetLocalAddress() const { return socket_->GetLocalAddress(); }
SocketAddress AsyncSocketAdapter::GetRemoteAddress() const { return socket_->GetRemoteAddress(); }
int AsyncSocketAdapter::Bind(const SocketAddress& addr) { return socket_->Bind(addr); }
int AsyncSocketAdapter::Connect(const SocketAddress& addr) { return socket_->Connect(addr); }
int AsyncSocketAdapter::Send(const void* pv, size_t cb) { return socket_->Send(pv, cb); }
int AsyncSocketAdapter::Recv(void* pv, size_t cb) { return socket_->Recv(pv, cb); }
int AsyncSocketAdapter::Listen(int backlog) { return socket_->Listen(backlog); }
AsyncSocket* AsyncSocketAdapter::Accept(SocketAddress* paddr) { return socket_->Accept(paddr); }
int AsyncSocketAdapter::Close() { return socket_->Close(); }
int AsyncSocketAdapter::GetError() const { return socket_->GetError(); }
void AsyncSocketAdapter::SetError(int error) { socket_->SetError(error); }
Socket::ConnState AsyncSocketAdapter::GetState() const { return socket_->GetState(); }
int AsyncSocketAdapter::GetOption(Option opt, int* value) { return socket_->GetOption(opt, value); }
int AsyncSocketAdapter::SetOption(Option opt, int value) { return socket_->SetOption(opt, value); }

void AsyncSocketAdapter::OnConnectEvent(AsyncSocket*) { SignalConnectEvent(this); }
void AsyncSocketAdapter::OnReadEvent(AsyncSocket*) { SignalReadEvent(this); }
void AsyncSocketAdapter::OnWriteEvent(AsyncSocket*) { SignalWriteEvent(this); }
void AsyncSocketAdapter::OnCloseEvent(AsyncSocket*, int err) { SignalCloseEvent(this, err); }

}  // namespace talk_base
