/*
 * Hashes the bytes in one OpenSSL call; no length is asked for because a SHA-256 digest always
 * fills the 32 bytes.
 */
#include "engine/Platform/Sha256.h"

#include "core/Exception.h"

#include <openssl/evp.h>

namespace Loom {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<std::uint8_t, 32> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr))
        throw Core::Exception("SHA-256 is not available");
    return digest;
}

} // namespace Loom
