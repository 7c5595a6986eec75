#include "ReviewPrefetch.h"

#include "FactHistory.h"
#include "platform/EngineError.h"

#include <QThread>

// The worker thread: opens its connection, reads, and closes it again, all on its own thread.
class ReviewPrefetch::Reader : public QThread {
public:
    Reader(DatabaseConnection::Opener open, const QString& player)
        : m_open(std::move(open))
        , m_player(player) {}

    // Read once the thread has finished (QThread::wait() orders the thread's writes before).
    bool read = false;
    qint64 lastResult = 0;
    QList<ReviewTask> tasks;

protected:
    void run() override {
        try {
            const std::unique_ptr<DatabaseConnection> connection = m_open();
            // The number first: a result recorded while the history is read raises it past this one,
            // and take() then finds the read out of date.
            lastResult = lastResultNumber(*connection);
            tasks = FactHistory::load(*connection, m_player).reviewTasks();
            read = true;
        } catch (const EngineError&) {
            // The program's own connection reads the history again and reports what goes wrong.
        }
    }

private:
    DatabaseConnection::Opener m_open;
    QString m_player;
};

ReviewPrefetch::ReviewPrefetch(DatabaseConnection::Opener open, const QString& player)
    : m_player(player)
    , m_reader(std::make_unique<Reader>(std::move(open), player)) {
    m_reader->start();
}

ReviewPrefetch::~ReviewPrefetch() {
    m_reader->wait();
}

void ReviewPrefetch::wait() const {
    m_reader->wait();
}

std::optional<QList<ReviewTask>> ReviewPrefetch::take(const QString& player, DatabaseConnection& current) {
    m_reader->wait();
    if (m_taken || !m_reader->read || player != m_player)
        return std::nullopt;
    m_taken = true;
    if (lastResultNumber(current) != m_reader->lastResult)
        return std::nullopt;
    return std::move(m_reader->tasks);
}

qint64 ReviewPrefetch::lastResultNumber(DatabaseConnection& connection) {
    const DatabaseConnection::Rows rows = connection.select(QStringLiteral("SELECT MAX(ID2) FROM DatId"));
    return rows.isEmpty() ? 0 : rows.first().value(0).toLongLong();
}
