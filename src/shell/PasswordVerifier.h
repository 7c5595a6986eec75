#pragma once

#include <QString>
#include <optional>

// What the settings file keeps of the lock's password: a salted Argon2id hash string made by
// libsodium at its interactive costs, one line of printable ASCII. Only the password itself
// matches it; the line tells nothing about the password, and two verifiers of the same password
// differ. The password is never kept or logged.
class PasswordVerifier {
public:
    // A new verifier of a non-empty password; nothing when libsodium cannot make one (it could
    // not get its working memory).
    static std::optional<QString> make(const QString& password);

    // Whether the password matches the stored verifier. A stored text that is not a verifier made
    // by make() (an older settings file, an edited line, other costs) matches no password.
    static bool matches(const QString& stored, const QString& password);

    // Whether the text has the form and the costs of a verifier made by make().
    static bool isVerifier(const QString& stored);
};
