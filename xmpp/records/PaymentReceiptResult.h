#pragma once
// The payment-receipt reply. On success "token" is the decoded purchase data
// and "signature" the server's; on refusal "error" and "code" are the
// server's and token/signature what was sent.

#include <string>

struct PaymentReceiptResult {
  std::string signature;
  std::string token;
  std::string error;
  std::string code;
};
