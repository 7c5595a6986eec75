#include "LibSodium.h"

#include <QLibrary>

namespace {

template <typename Function> bool find(QLibrary& library, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(library.resolve(name));
    return *function != nullptr;
}

LibSodium lookUp() {
    LibSodium sodium;
    // The soname of the libsodium whose header the program was built with; the library stays
    // loaded for the rest of the run.
    QLibrary library(QStringLiteral("sodium"), QUENTARA_SODIUM_SONAME_VERSION);
    if (!library.load())
        return sodium;
    decltype(&::sodium_init) init = nullptr;
    const bool all =
        find(library, "sodium_init", &init) && find(library, "sodium_memzero", &sodium.sodium_memzero) &&
        find(library, "crypto_pwhash_str_alg", &sodium.crypto_pwhash_str_alg) &&
        find(library, "crypto_pwhash_argon2id_str_needs_rehash", &sodium.crypto_pwhash_argon2id_str_needs_rehash) &&
        find(library, "crypto_pwhash_argon2id_str_verify", &sodium.crypto_pwhash_argon2id_str_verify);
    // sodium_init: 0 when it set the library up now, 1 when it was set up already.
    return all && init() >= 0 ? sodium : LibSodium();
}

} // namespace

const LibSodium* LibSodium::functions() {
    static const LibSodium found = lookUp();
    return found.crypto_pwhash_argon2id_str_verify ? &found : nullptr;
}
