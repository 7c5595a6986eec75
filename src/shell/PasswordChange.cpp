/*
 * Runs the checks in order, each with its own outcome, and overwrites the stored verifier only
 * once the new one exists.
 */
#include "PasswordChange.h"

#include "PasswordVerifier.h"

#include <optional>

namespace PasswordChange {

Outcome apply(QString& stored, const QString& oldPassword, const QString& newPassword,
              const QString& repeatedPassword) {
    if (!PasswordVerifier::matches(stored, oldPassword))
        return Outcome::WrongOldPassword;
    if (newPassword != repeatedPassword)
        return Outcome::NewPasswordsDiffer;
    // Both entries are equal by now, so testing one covers both.
    if (newPassword.isEmpty())
        return Outcome::NewPasswordEmpty;
    const std::optional<QString> verifier = PasswordVerifier::make(newPassword);
    if (!verifier)
        return Outcome::NotMade;
    stored = *verifier;
    return Outcome::Changed;
}

} // namespace PasswordChange
