#include "results/ResultImport.h"

#include "language/Windows1252.h"
#include "platform/ProgressIndicator.h"
#include "results/ResultRecorder.h"
#include "results/ResultRows.h"
#include "results/TaskRows.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"
#include "results/store/StoredDateTime.h"

#include <QHash>
#include <utility>

namespace ResultImport {

namespace {

// A text field read as its bytes: a folder from Windows may hold Windows-1252 where SQLite expects
// UTF-8. Cut to the field's length, as a recording cuts it.
QString decodedText(const QVariant& bytes) {
    return Windows1252::decodeText(bytes.toByteArray()).left(ResultRecorder::FieldLength);
}

// The tasks of the source's results from `after` (exclusive) to `last`, by their DatNr; a task with a
// verdict this program does not know is left out.
QHash<qint64, AnsweredTasks> tasksOf(DatabaseConnection& source, qint64 after, qint64 last) {
    QHash<qint64, AnsweredTasks> tasks;
    const DatabaseConnection::Rows rows =
        source.select(QStringLiteral("SELECT DatNr, CAST(Task AS BLOB), CAST(Answer AS BLOB), Verdict, Millis "
                                     "FROM Tasks WHERE DatNr > :after AND DatNr <= :last ORDER BY DatNr, Pos"),
                      {{QStringLiteral(":after"), after}, {QStringLiteral(":last"), last}});
    for (const QVariantList& row : rows) {
        const std::optional<TaskVerdict> verdict = AnsweredTask::verdictOf(row.value(3).toString());
        if (!verdict)
            continue;
        tasks[row.value(0).toLongLong()].append(
            {Windows1252::decodeText(row.value(1).toByteArray()).left(AnsweredTask::TextLength),
             Windows1252::decodeText(row.value(2).toByteArray()).left(AnsweredTask::TextLength), *verdict,
             row.value(4).toLongLong()});
    }
    return tasks;
}

} // namespace

bool isValid(const Result& result) {
    if (result.name.trimmed().isEmpty() || result.exerciseKey.trimmed().isEmpty())
        return false;
    QDate day;
    QTime time;
    if (!StoredDateTime::parse(result.storedDate, &day, &time))
        return false;
    if (result.score.isNull())
        return true;
    bool whole = false;
    const qlonglong score = result.score.toLongLong(&whole);
    return whole && score >= 0 && score <= 100 && result.score.toString().trimmed() == QString::number(score);
}

int importResult(RecordNumbers& numbers, const Result& result, const AnsweredTasks& tasks) {
    if (!isValid(result))
        return 0;
    int datNr = 0;
    const RecordNumbers::WriteOutcome outcome = numbers.writePatiently([&](DatabaseConnection& connection) {
        const int nameNr = ResultRows::pairNumber(connection, numbers, result.name, result.exerciseKey);
        if (nameNr == 0)
            return false;
        datNr = ResultRows::append(connection, numbers, nameNr, result.storedDate, result.score);
        if (datNr != 0)
            TaskRows::insert(connection, datNr, nameNr, result.storedDate, tasks);
        return datNr != 0;
    });
    return outcome == RecordNumbers::WriteOutcome::Committed ? datNr : 0;
}

qint64 sourceRows(DatabaseConnection& source) {
    return source.select(QStringLiteral("SELECT COUNT(*) FROM Dat")).value(0).value(0).toLongLong();
}

Summary importAll(DatabaseConnection& source, RecordNumbers& numbers, ProgressIndicator& progress, int batchSize) {
    const qint64 total = sourceRows(source);
    Summary summary;
    const RecordNumbers::WriteOutcome outcome = numbers.writePatiently([&](DatabaseConnection& target) {
        summary = Summary();
        // The counters in the order every writer of pairs takes them, names before results, so that
        // an import and a merge on the same server never wait for each other at once.
        numbers.holdCounter(RecordNumbers::Counter::NameNumbers);
        qint64 after = std::numeric_limits<qint64>::min();
        qint64 done = 0;
        progress.setDone(0);
        for (;;) {
            if (progress.cancelled()) {
                summary.cancelled = true;
                return false;
            }
            // One batch, read to its end at once: no statement stays open on the source while the
            // local rows are written.
            const DatabaseConnection::Rows batch = source.select(
                QStringLiteral("SELECT D.rowid, CAST(N.Name AS BLOB), CAST(N.Datei AS BLOB), D.Datum, D.Score "
                               "FROM Dat D LEFT JOIN Namen N ON N.NameNr = D.NameNr "
                               "WHERE D.rowid > :after ORDER BY D.rowid LIMIT :batch"),
                {{QStringLiteral(":after"), after}, {QStringLiteral(":batch"), batchSize}});
            if (batch.isEmpty())
                return true;
            // DatNr is the rowid of Dat: the batch's tasks are those of its range of numbers.
            const QHash<qint64, AnsweredTasks> tasks = tasksOf(source, after, batch.last().value(0).toLongLong());
            QList<std::pair<Result, qint64>> valid; // with the source's DatNr
            valid.reserve(batch.size());
            for (const QVariantList& row : batch) {
                const Result result{row.value(1).isNull() ? QString() : decodedText(row.value(1)),
                                    row.value(2).isNull() ? QString() : decodedText(row.value(2)),
                                    row.value(3).toString(), row.value(4)};
                if (isValid(result))
                    valid.append({result, row.value(0).toLongLong()});
                else
                    ++summary.skipped;
            }
            after = batch.last().value(0).toLongLong();
            if (!valid.isEmpty()) {
                // The batch's result numbers taken in one step: the last of them comes back.
                const int last = numbers.nextId(RecordNumbers::Counter::ResultNumbers, int(valid.size()));
                if (last == 0) {
                    summary.gaveUp = true;
                    return false;
                }
                int datNr = last - int(valid.size());
                QHash<QString, int> pairs; // within the batch: a pupil's results usually come together
                for (const auto& [result, sourceDatNr] : valid) {
                    const QString pairKey = result.exerciseKey + QChar(0) + result.name;
                    int nameNr = pairs.value(pairKey);
                    if (nameNr == 0) {
                        nameNr = ResultRows::pairNumber(target, numbers, result.name, result.exerciseKey);
                        if (nameNr == 0) {
                            summary.gaveUp = true;
                            return false;
                        }
                        pairs.insert(pairKey, nameNr);
                    }
                    ResultRows::insert(target, ++datNr, nameNr, result.storedDate, result.score);
                    TaskRows::insert(target, datNr, nameNr, result.storedDate, tasks.value(sourceDatNr));
                }
                summary.imported += int(valid.size());
            }
            done += batch.size();
            progress.setDone(std::min(done, total));
        }
    });
    if (outcome != RecordNumbers::WriteOutcome::Committed) {
        if (!summary.cancelled)
            summary.gaveUp = true;
        summary.imported = 0;
    }
    return summary;
}

} // namespace ResultImport
