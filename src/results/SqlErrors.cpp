#include "SqlErrors.h"

#include <QSqlError>

namespace SqlErrors {

namespace {
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;

int nativeCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}
} // namespace

bool isBusy(const QSqlError& error) {
    // Extended result codes keep the primary code in the low byte.
    const int primary = nativeCode(error) & 0xff;
    return primary == SqliteBusy || primary == SqliteLocked;
}

EngineError toEngineError(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    EngineError::Entry engineEntry{nativeCode(error), text};
    if (isBusy(error))
        return EngineError(
            {EngineError::Entry{EngineError::LockedByAnotherUser, QStringLiteral("Record locked by another user.")},
             engineEntry});
    return EngineError({engineEntry});
}

} // namespace SqlErrors
