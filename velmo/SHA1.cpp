/*
 * Computes SHA-1 through OpenSSL's EVP calls while keeping its own bit count and state flags in
 * the context. A digest runs from reset through any number of inputs to the result, and a new
 * message needs another reset. The first error is stored in the context and stops later work until
 * that reset.
 */
#include "SHA1.h"

#include <openssl/evp.h>

#include <cstdio>

namespace velmo {

namespace {

EVP_MD_CTX* engineOf(SHA1Context* context) { return static_cast<EVP_MD_CTX*>(context->engine.get()); }

// Adds length bytes to the 64-bit bit count; false when it passes 2^64 bits.
bool addLength(SHA1Context* context, std::size_t length) {
  const std::uint64_t bits = (static_cast<std::uint64_t>(context->lengthHigh) << 32) | context->lengthLow;
  const std::uint64_t maxBytes = (~std::uint64_t{0} - bits) / 8;
  // Compared in bytes, because length * 8 could itself wrap. Adding 536870912 bytes to an empty
  // count gives 2^32 bits: low word 0, high word 1.
  if (static_cast<std::uint64_t>(length) > maxBytes) return false;
  const std::uint64_t total = bits + static_cast<std::uint64_t>(length) * 8;
  context->lengthLow = static_cast<std::uint32_t>(total);
  context->lengthHigh = static_cast<std::uint32_t>(total >> 32);
  return true;
}

}  // namespace

void SHA1Context::EngineDeleter::operator()(void* engine) const {
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(engine));
}

SHA1Context::SHA1Context() : engine(EVP_MD_CTX_new()) { SHA1Reset(this); }

SHA1Context::~SHA1Context() = default;

int SHA1Reset(SHA1Context* context) {
  if (!context) return shaNull;
  context->lengthLow = 0;
  context->lengthHigh = 0;
  context->computed = false;
  context->corrupted = shaSuccess;
  for (auto& byte : context->digest) byte = 0;
  // If the EVP context could not be allocated, the mark set here makes later input and result
  // calls return before they use it.
  if (!context->engine || EVP_DigestInit_ex(engineOf(context), EVP_sha1(), nullptr) != 1) {
    context->corrupted = shaNull;
  }
  return context->corrupted;
}

int SHA1Input(SHA1Context* context, const std::uint8_t* bytes, std::size_t length) {
  if (length == 0) return shaSuccess;
  if (!context || !bytes) return shaNull;
  if (context->corrupted != shaSuccess) return context->corrupted;
  if (context->computed) {
    context->corrupted = shaStateError;
    return shaStateError;
  }
  if (!addLength(context, length)) {
    // As the reference code does: the context is marked with code 1.
    context->corrupted = shaNull;
    return shaSuccess;
  }
  // A failed update still answers shaSuccess; the caller learns of it from the next non-empty
  // input or from SHA1Result.
  if (EVP_DigestUpdate(engineOf(context), bytes, length) != 1) context->corrupted = shaNull;
  return shaSuccess;
}

int SHA1Result(SHA1Context* context, std::string* output) {
  if (!context || !output) return shaNull;
  if (context->corrupted != shaSuccess) return context->corrupted;
  // The EVP digest can be finalised only once, so later calls format the stored bytes again.
  if (!context->computed) {
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(engineOf(context), context->digest, &size) != 1 || size != sizeof(context->digest)) {
      context->corrupted = shaNull;
      return context->corrupted;
    }
    context->computed = true;
  }
  char text[3];
  for (std::uint8_t byte : context->digest) {
    std::snprintf(text, sizeof(text), "%02x", byte);
    // Appends without clearing, so text already in output stays in front of the digits. Byte 10
    // becomes "0a".
    output->append(text, 2);
  }
  return shaSuccess;
}

}  // namespace velmo
