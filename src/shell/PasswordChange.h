#pragma once

#include <QString>

// Changing the lock's password: the present password must match the stored verifier, and the new
// one, entered twice alike, must not be empty (removing the password is not a change; the lock
// itself still may be switched on without one while none is set). On success the stored verifier
// is replaced by one of the new password; otherwise it stays as it was.
namespace PasswordChange {

enum class Outcome {
    Changed,
    WrongOldPassword,
    NewPasswordsDiffer,
    NewPasswordEmpty,
    NotMade, // libsodium could not make a verifier
};

Outcome apply(QString& stored, const QString& oldPassword, const QString& newPassword, const QString& repeatedPassword);

} // namespace PasswordChange
