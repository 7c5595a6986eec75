#include "CsvFile.h"

#include "CsvWriter.h"

namespace {
// Text gathered before it is encoded and written in one piece.
constexpr qsizetype BufferCharacters = 32 * 1024;
} // namespace

CsvFile::CsvFile(const QString& path)
    : m_file(path) {}

bool CsvFile::open(QString* error) {
    if (m_file.open(QIODevice::WriteOnly)) {
        m_pending.reserve(BufferCharacters + 1024);
        return true;
    }
    if (error)
        *error = m_file.errorString();
    return false;
}

void CsvFile::addLine(std::initializer_list<QStringView> fields) {
    append(fields);
}

void CsvFile::addLine(const QStringList& fields) {
    append(fields);
}

template <typename Fields> void CsvFile::append(const Fields& fields) {
    bool first = true;
    for (const QStringView field : fields) {
        if (!first)
            m_pending += QLatin1Char(',');
        first = false;
        CsvWriter::appendField(m_pending, field);
    }
    m_pending += QLatin1String("\r\n");
    if (m_pending.size() >= BufferCharacters)
        flush();
}

void CsvFile::flush() {
    if (m_pending.isEmpty())
        return;
    const QByteArray bytes = m_pending.toUtf8();
    if (!m_writeFailed && m_file.write(bytes) != bytes.size())
        m_writeFailed = true;
    m_pending.resize(0); // keeps the buffer's room
}

bool CsvFile::commit(QString* error) {
    flush();
    if (m_writeFailed) {
        if (error)
            *error = m_file.errorString();
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    if (m_file.commit())
        return true;
    if (error)
        *error = m_file.errorString();
    return false;
}
