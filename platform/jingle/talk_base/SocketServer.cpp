#include "jingle/talk_base/SocketServer.h"

#include <sys/socket.h>

namespace talk_base {

AsyncSocket* SocketServer::CreateAsyncSocket(int type) { return CreateAsyncSocket(AF_INET, type); }

}  // namespace talk_base
