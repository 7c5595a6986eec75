#pragma once

#include "exercises/ReviewTasks.h"
#include "results/store/DatabaseConnection.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// A review's tasks read ahead: while the name prompt is open, the history of the player it suggests
// is read on a worker thread, over a connection of its own to the same database, so that the
// review's first task need not wait for it once the name is confirmed. The tasks read ahead are used
// only for the player they were read for, and only while no result has been recorded since the read
// began (here or on another computer sharing the database); otherwise the caller reads afresh.
class ReviewPrefetch {
public:
    ReviewPrefetch(DatabaseConnection::Opener open, const QString& player);
    // Waits for the read, whose result is then dropped.
    ~ReviewPrefetch();
    ReviewPrefetch(const ReviewPrefetch&) = delete;
    ReviewPrefetch& operator=(const ReviewPrefetch&) = delete;

    // Waits until the read is over.
    void wait() const;
    // The tasks of `player` as read ahead, checked against `current` (the program's own connection)
    // for results recorded since; nothing when they were read for another player, could not be read
    // (a connection that could not be opened, an engine error) or are out of date. Only once.
    std::optional<QList<ReviewTask>> take(const QString& player, DatabaseConnection& current);

    // The number of the last result handed out, which every recording raises: the tasks read after
    // it was read are complete while it stays the same. Throws EngineError.
    static qint64 lastResultNumber(DatabaseConnection& connection);

private:
    class Reader;

    QString m_player;
    std::unique_ptr<Reader> m_reader;
    bool m_taken = false;
};
