#include "PasswordVerifier.h"

#include "LibSodium.h"

#include <QByteArray>
#include <algorithm>

namespace {

// The costs are spelt out rather than taken from the library's "interactive" constants, so that
// a stored verifier keeps matching whatever a later libsodium calls interactive. They are its
// present interactive values: 2 passes over 64 MiB.
constexpr unsigned long long OpsLimit = 2;
constexpr size_t MemLimit = 64ull * 1024 * 1024;
static_assert(OpsLimit == crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE);
static_assert(MemLimit == crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);

// The password's UTF-8 bytes, wiped when they go.
class SecretBytes {
public:
    SecretBytes(const QString& text, const LibSodium& sodium)
        : m_bytes(text.toUtf8())
        , m_sodium(sodium) {}
    ~SecretBytes() { m_sodium.sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
    const LibSodium& m_sodium;
};

// The library reads a verifier as a NUL-terminated text of at most crypto_pwhash_STRBYTES bytes.
struct StoredText {
    char text[crypto_pwhash_STRBYTES] = {};
    explicit StoredText(const QString& stored) {
        const QByteArray bytes = stored.toLatin1();
        std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), crypto_pwhash_STRBYTES - 1), text);
    }
};

bool isPrintableAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// make() writes a salt of crypto_pwhash_SALTBYTES (16) and a hash of 32 bytes, each in base64
// without padding: the last two '$'-separated parts. The library's decoder accepts shorter ones (a
// line cut short by whole base64 groups still decodes), which no verifier of make() has.
constexpr qsizetype SaltCharacters = 22;
constexpr qsizetype HashCharacters = 43;
static_assert(crypto_pwhash_SALTBYTES == 16);

bool hasSaltAndHashOfMake(const QString& stored) {
    const qsizetype hashStart = stored.lastIndexOf(QLatin1Char('$')) + 1;
    const qsizetype saltStart = stored.lastIndexOf(QLatin1Char('$'), hashStart - 2) + 1;
    return hashStart > 0 && saltStart > 0 && stored.size() - hashStart == HashCharacters &&
           hashStart - 1 - saltStart == SaltCharacters;
}

} // namespace

std::optional<QString> PasswordVerifier::make(const QString& password) {
    const LibSodium* sodium = LibSodium::functions();
    if (password.isEmpty() || !sodium)
        return std::nullopt;
    const SecretBytes secret(password, *sodium);
    char hash[crypto_pwhash_STRBYTES];
    if (sodium->crypto_pwhash_str_alg(hash, secret.data(), secret.size(), OpsLimit, MemLimit,
                                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool PasswordVerifier::isVerifier(const QString& stored) {
    const LibSodium* sodium = LibSodium::functions();
    if (!sodium || stored.size() >= crypto_pwhash_STRBYTES || !isPrintableAscii(stored) ||
        !stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) || !hasSaltAndHashOfMake(stored))
        return false;
    const StoredText text(stored);
    // 0: an Argon2id string with exactly these costs; it also refuses a line whose costs would
    // make checking it take minutes or gigabytes.
    return sodium->crypto_pwhash_argon2id_str_needs_rehash(text.text, OpsLimit, MemLimit) == 0;
}

bool PasswordVerifier::matches(const QString& stored, const QString& password) {
    if (!isVerifier(stored))
        return false;
    const LibSodium& sodium = *LibSodium::functions(); // isVerifier() has found it
    const StoredText text(stored);
    const SecretBytes secret(password, sodium);
    return sodium.crypto_pwhash_argon2id_str_verify(text.text, secret.data(), secret.size()) == 0;
}
