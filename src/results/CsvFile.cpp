#include "results/CsvFile.h"

#include "results/CsvWriter.h"

#include <iterator>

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
    for (const QStringView field : fields)
        addField(field);
    endLine();
}

void CsvFile::addField(QStringView field) {
    if (m_lineStarted)
        m_pending += QLatin1Char(',');
    m_lineStarted = true;
    CsvWriter::appendField(m_pending, field);
}

void CsvFile::addField(QStringView head, QStringView tail) {
    if (m_lineStarted)
        m_pending += QLatin1Char(',');
    m_lineStarted = true;
    CsvWriter::appendField(m_pending, head, tail);
}

void CsvFile::addNumber(qint64 number) {
    // Digits from the right into a buffer on the stack; the magnitude as unsigned so that the
    // smallest number has one too.
    char16_t digits[24];
    std::size_t start = std::size(digits);
    quint64 magnitude = number < 0 ? 0 - static_cast<quint64>(number) : static_cast<quint64>(number);
    do {
        digits[--start] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const QStringView text(digits + start, static_cast<qsizetype>(std::size(digits) - start));
    if (number < 0) {
        // As a field: a minus sign in front is also how a formula starts.
        digits[--start] = u'-';
        addField(QStringView(digits + start, text.size() + 1));
        return;
    }
    // Digits alone never need quotes.
    if (m_lineStarted)
        m_pending += QLatin1Char(',');
    m_lineStarted = true;
    m_pending += text;
}

void CsvFile::addDecimal(double number, int decimals) {
    if (m_lineStarted)
        m_pending += QLatin1Char(',');
    m_lineStarted = true;
    m_pending += QString::number(number, 'f', decimals);
}

void CsvFile::endLine() {
    m_pending += QLatin1String("\r\n");
    m_lineStarted = false;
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
