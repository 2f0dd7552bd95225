#pragma once

#include <string>
#include <string_view>

/// Random tokens and one-way hashes. Safe to call from any thread.
namespace vantry::Secrets {

/// 256 random bits as hexadecimal digits.
std::string NewToken();

/// A public identifier: 64 random bits as hexadecimal digits.
std::string NewId();

/// The form in which a token or login id is stored: it finds the row, but cannot be used to log in.
std::string Fingerprint(std::string_view secret);

/// A salted Argon2id hash. Deliberately slow, so never call it while holding a lock.
std::string HashPassphrase(std::string_view passphrase);

bool PassphraseMatches(const std::string& hash, std::string_view passphrase);

}  // namespace vantry::Secrets
