#pragma once

#include <sodium.h>

// The functions of libsodium that the lock's password needs, looked up in the library when a
// password is first made or checked instead of linked: a linked libsodium would be loaded at every
// start, though most runs never touch the lock. Only the constants and types come from its header.
struct LibSodium {
    decltype(&::sodium_memzero) sodium_memzero = nullptr;
    decltype(&::crypto_pwhash_str_alg) crypto_pwhash_str_alg = nullptr;
    decltype(&::crypto_pwhash_argon2id_str_needs_rehash) crypto_pwhash_argon2id_str_needs_rehash = nullptr;
    decltype(&::crypto_pwhash_argon2id_str_verify) crypto_pwhash_argon2id_str_verify = nullptr;

    // The functions, looked up and the library set up (sodium_init) at the first call; null when
    // libsodium cannot be loaded, lacks one of them or cannot start.
    static const LibSodium* functions();
};
