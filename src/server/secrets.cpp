/*
 * Makes random tokens and ids, fingerprints secrets for lookup, and hashes and checks passphrases
 * with libsodium. The public functions each reach StartLibrary before using the library's random
 * or hashing calls; starting it again is harmless.
 */
#include "server/secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace vantry::Secrets {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kIdBytes = 8;

void StartLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library failed to start");
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The library also writes a terminating zero, which lands on the string's own: 32 bytes give
    // 64 digits and the zero.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

template <std::size_t Bytes>
std::string RandomHex() {
    StartLibrary();
    std::array<unsigned char, Bytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

}  // namespace

std::string NewToken() {
    return RandomHex<kTokenBytes>();
}

std::string NewId() {
    return RandomHex<kIdBytes>();
}

std::string Fingerprint(std::string_view secret) {
    StartLibrary();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    // No key or salt is used, so equal secrets give equal text, as a lookup needs.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string HashPassphrase(std::string_view passphrase) {
    StartLibrary();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), passphrase.data(), passphrase.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a passphrase");
    }
    // The text carries its salt and cost settings, so PassphraseMatches needs nothing else stored.
    return hash.data();
}

bool PassphraseMatches(const std::string& hash, std::string_view passphrase) {
    StartLibrary();
    // A malformed hash also gives false, not an exception.
    return crypto_pwhash_str_verify(hash.c_str(), passphrase.data(), passphrase.size()) == 0;
}

}  // namespace vantry::Secrets
