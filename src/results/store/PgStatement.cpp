/*
 * Sends a statement with its parameters as text to the server through the libpq handle inside Qt's
 * driver, and turns the text that comes back into Qt values. run() numbers the placeholders,
 * converts each value with parameterOf(), executes, and passes a Row for each row of the answer to
 * the visitor. Row picks its conversion by the column's type, which kindOf() reduces to a few
 * kinds. A Row only points into the answer, which run() frees when it returns. The session has to
 * deliver UTF-8 and ISO dates for the conversions to hold, which missingSessionSettings() checks.
 */
#include "results/store/PgStatement.h"

#include "results/store/LibPq.h"
#include "results/store/NumberedPlaceholders.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The server's type numbers (pg_type.oid) of the values read and sent.
enum TypeOid : Oid {
    Unknown = 0, // a parameter whose type the server takes from where it stands, as for a quoted literal
    Bool = 16,
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    RegProc = 24,
    ObjectId = 26,
    TransactionId = 28,
    CommandId = 29,
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Time = 1083,
    Timestamp = 1114,
    TimestampTz = 1184,
    TimeTz = 1266,
    Numeric = 1700,
};

// "YYYY-MM-DD HH:MM:SS"
constexpr int StoredFormLength = 19;

// libpq's functions; every path to them has first had a connection from handleOf().
const LibPq& pq() {
    return *LibPq::functions();
}

// The connection, when the database is an open QPSQL connection and libpq's functions were found.
PGconn* handleOf(const QSqlDatabase& database) {
    if (!database.isValid() || database.driverName() != QLatin1String("QPSQL") || !database.driver() ||
        !LibPq::functions())
        return nullptr;
    // Qt names the type as declared ("PGconn*") or, as Qt 6.4 does, as the compiler spells it.
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The variant stores the pointer itself, so constData() is the address of a PGconn* and is
    // read through once. The driver keeps ownership of the connection.
    return *static_cast<PGconn* const*>(handle.constData());
}

// How a column's value is read: one kind for each group of the server's types.
enum class Kind { Bool, Int, Int64, Number, Date, Time, DateTime, Bytes, Text };

Kind kindOf(Oid type) {
    switch (type) {
    case Bool:
        return Kind::Bool;
    case Int2:
    case Int4:
    case RegProc:
    case ObjectId:
    case TransactionId:
    case CommandId:
        return Kind::Int;
    case Int8:
        return Kind::Int64;
    case Float4:
    case Float8:
    case Numeric:
        return Kind::Number;
    case Date:
        return Kind::Date;
    case Time:
    case TimeTz:
        return Kind::Time;
    case Timestamp:
    case TimestampTz:
        return Kind::DateTime;
    case Bytea:
        return Kind::Bytes;
    // A type without a case of its own is read as the text the server sends.
    default:
        return Kind::Text;
    }
}

// The type of a NULL of that kind.
QMetaType metaTypeOf(Kind kind) {
    switch (kind) {
    case Kind::Bool:
        return QMetaType::fromType<bool>();
    case Kind::Int:
        return QMetaType::fromType<int>();
    case Kind::Int64:
        return QMetaType::fromType<qint64>();
    case Kind::Number:
        return QMetaType::fromType<double>();
    case Kind::Date:
        return QMetaType::fromType<QDate>();
    case Kind::Time:
        return QMetaType::fromType<QTime>();
    case Kind::Bytes:
        return QMetaType::fromType<QByteArray>();
    // A NULL date and time must have the same type as a filled one, which Row::value() returns as
    // a string.
    case Kind::DateTime: // a date and time reads as the text of the stored form
    case Kind::Text:
        break;
    }
    return QMetaType::fromType<QString>();
}

QVariant numberOf(QByteArrayView text) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    if (text.compare("NaN", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (text.compare("Infinity", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::infinity();
    if (text.compare("-Infinity", Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<double>::infinity();
    // Text that is neither a readable number nor one of the three words gives a null double, not
    // 0.
    return QVariant(QMetaType::fromType<double>());
}

// One value as a parameter: its type for the server and its text (null for NULL).
struct Parameter {
    Oid type = Unknown;
    QByteArray text;
};

// Chooses the narrowest server type here that holds each value of the C++ type, and writes the
// value in the server's text form. Where the type stays Unknown, the server infers it from the
// place of the parameter in the statement.
Parameter parameterOf(const QVariant& value) {
    Parameter parameter;
    switch (value.typeId()) {
    case QMetaType::Bool:
        parameter = {Bool, value.toBool() ? QByteArray("t") : QByteArray("f")};
        break;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char:
        parameter = {Int4, QByteArray::number(value.toInt())};
        break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // An unsigned 32-bit value can reach 4294967295, beyond the 2147483647 of Int4, so it
        // travels as Int8.
        parameter = {Int8, QByteArray::number(value.toLongLong())};
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Unsigned 64-bit values reach 18446744073709551615, about twice the limit of Int8;
        // Numeric holds them exactly.
        parameter = {Numeric, QByteArray::number(value.toULongLong())};
        break;
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        parameter.type = Float8;
        // The special values are written in the same words that numberOf() reads back. Other
        // numbers take the shortest text that gives the same double again, so 0.1 goes as "0.1".
        if (std::isnan(number))
            parameter.text = "NaN";
        else if (std::isinf(number))
            parameter.text = number < 0 ? "-Infinity" : "Infinity";
        else
            parameter.text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case QMetaType::QByteArray:
        // Text parameters end at the first zero byte, so binary data goes in hexadecimal: the
        // bytes 1, 0, 255 become \x0100ff.
        parameter = {Bytea, "\\x" + value.toByteArray().toHex()};
        break;
    case QMetaType::QDateTime: {
        // With its offset, so that the server reads the moment meant, whatever its time zone.
        const QDateTime moment = value.toDateTime();
        parameter.type = TimestampTz;
        if (moment.isValid()) // else NULL
            parameter.text = moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODateWithMs).toUtf8();
        break;
    }
    case QMetaType::QTime:
        parameter.text = value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8();
        break;
    default: // text, a date: typed by where it stands, as a quoted literal would be
        parameter.text = value.toString().toUtf8();
        break;
    }
    // Comes after the switch so that a NULL drops whatever text was made but keeps the type chosen
    // for it.
    if (value.isNull())
        parameter.text = QByteArray();
    return parameter;
}

// The server's whole message: "ERROR:  text", then "DETAIL:  ..." and "HINT:  ..." lines.
QSqlError errorOf(PGconn* connection, const PGresult* result) {
    // No result at all means that no answer came, so there is no SQLSTATE. That absence later
    // makes the error a ConnectionError instead of a StatementError.
    const char* state = result ? pq().PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* message = result ? pq().PQresultErrorMessage(result) : "";
    // The connection's own message fills in when the result is missing or carries an empty one.
    if (!message || !*message)
        message = pq().PQerrorMessage(connection);
    return QSqlError(QStringLiteral("The server did not run the statement"), QString::fromUtf8(message),
                     state ? QSqlError::StatementError : QSqlError::ConnectionError, QString::fromLatin1(state));
}

} // namespace

QVariant PgStatement::Row::value(int column) const {
    const Kind kind = kindOf(pq().PQftype(m_result, column));
    // Must come before the text is read: libpq gives an empty string for NULL, which would turn
    // into 0, false or an empty text.
    if (pq().PQgetisnull(m_result, m_row, column))
        return QVariant(metaTypeOf(kind));
    const char* text = pq().PQgetvalue(m_result, m_row, column);
    const QByteArrayView bytes(text, pq().PQgetlength(m_result, m_row, column));
    switch (kind) {
    case Kind::Bool:
        return QVariant(bytes.startsWith('t'));
    case Kind::Int:
        return QVariant(bytes.toInt());
    case Kind::Int64:
        return QVariant(static_cast<qint64>(bytes.toLongLong()));
    case Kind::Number:
        return numberOf(bytes);
    case Kind::Date:
        return QVariant(QDate::fromString(QString::fromLatin1(bytes), Qt::ISODate));
    case Kind::Time:
        return QVariant(QTime::fromString(QString::fromLatin1(bytes), Qt::ISODate));
    case Kind::DateTime:
        // "HH:MM:SS.25+02" after the date loses ".25+02", as the first 19 characters end with the
        // seconds. Shorter text, such as "infinity", is kept whole.
        return QVariant(QString::fromLatin1(bytes.size() > StoredFormLength ? bytes.first(StoredFormLength) : bytes));
    case Kind::Bytes: {
        size_t length = 0;
        // libpq allocates the decoded bytes, so PQfreemem has to release them; the QByteArray
        // below takes its copy first. The length comes from libpq because the data may contain
        // zero bytes.
        const std::unique_ptr<unsigned char, void (*)(void*)> data(
            pq().PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length), pq().PQfreemem);
        return QVariant(QByteArray(reinterpret_cast<const char*>(data.get()), static_cast<qsizetype>(length)));
    }
    case Kind::Text:
        break;
    }
    return QVariant(QString::fromUtf8(bytes));
}

bool PgStatement::Row::isNull(int column) const {
    return pq().PQgetisnull(m_result, m_row, column) != 0;
}

std::optional<qint64> PgStatement::Row::wholeNumber(int column) const {
    const Kind kind = kindOf(pq().PQftype(m_result, column));
    // Numeric columns give nothing even when their value is whole, since the test is on the type
    // and not on the value.
    if ((kind != Kind::Int && kind != Kind::Int64) || isNull(column))
        return std::nullopt;
    const QByteArrayView bytes(pq().PQgetvalue(m_result, m_row, column), pq().PQgetlength(m_result, m_row, column));
    return kind == Kind::Int ? qint64(bytes.toInt()) : qint64(bytes.toLongLong());
}

std::optional<QByteArrayView> PgStatement::Row::storedText(int column) const {
    const Kind kind = kindOf(pq().PQftype(m_result, column));
    if ((kind != Kind::Text && kind != Kind::DateTime) || isNull(column))
        return std::nullopt;
    const QByteArrayView bytes(pq().PQgetvalue(m_result, m_row, column), pq().PQgetlength(m_result, m_row, column));
    // Shortening the view copies nothing; it still points into the answer's memory.
    return kind == Kind::DateTime && bytes.size() > StoredFormLength ? bytes.first(StoredFormLength) : bytes;
}

int PgStatement::Row::count() const {
    return pq().PQnfields(m_result);
}

bool PgStatement::canRun(const QSqlDatabase& database) {
    return handleOf(database) != nullptr;
}

QStringList PgStatement::missingSessionSettings(const QSqlDatabase& database) {
    PGconn* connection = handleOf(database);
    // An empty list therefore also comes back when there is no usable connection; canRun() tells
    // the two cases apart.
    if (!connection)
        return {};
    QStringList settings;
    if (qstrcmp(pq().pg_encoding_to_char(pq().PQclientEncoding(connection)), "UTF8") != 0)
        settings.append(QStringLiteral("SET client_encoding = 'UTF8'"));
    const char* dateStyle = pq().PQparameterStatus(connection, "DateStyle");
    // Only the start is compared because the server's value also names the field order, as in
    // "ISO, DMY".
    if (!dateStyle || qstrncmp(dateStyle, "ISO", 3) != 0)
        settings.append(QStringLiteral("SET DateStyle = 'ISO'"));
    return settings;
}

QSqlError PgStatement::run(const QSqlDatabase& database, const QString& sql, const Bindings& values,
                           const std::function<void(const Row&)>& visit, int* changed) {
    PGconn* connection = handleOf(database);
    if (!connection)
        return QSqlError(QStringLiteral("no connection to the server"), QStringLiteral("no connection to the server"),
                         QSqlError::ConnectionError);
    const NumberedPlaceholders statement = NumberedPlaceholders::of(sql, values);
    const qsizetype count = statement.values.size();
    std::vector<Parameter> parameters;
    parameters.reserve(static_cast<size_t>(count));
    std::vector<Oid> types;
    // These pointers lead into the byte arrays held by `parameters`, which must stay alive and
    // unchanged until PQexecParams has returned.
    std::vector<const char*> texts;
    for (const QVariant& value : statement.values) {
        parameters.push_back(parameterOf(value));
        types.push_back(parameters.back().type);
        // Tests for null, not for empty: an empty text is sent as an empty string, and only a null
        // one as NULL.
        texts.push_back(parameters.back().text.isNull() ? nullptr : parameters.back().text.constData());
    }
    const QByteArray text = statement.sql.toUtf8();
    // The two null arguments say that the parameters are zero-terminated text, and the final 0
    // asks for the answer as text too, the form Row reads. The smart pointer clears the answer on
    // each way out, also when the visitor throws.
    const std::unique_ptr<PGresult, void (*)(PGresult*)> result(pq().PQexecParams(connection, text.constData(),
                                                                                  static_cast<int>(count), types.data(),
                                                                                  texts.data(), nullptr, nullptr, 0),
                                                                pq().PQclear);
    const ExecStatusType status = result ? pq().PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    // Other states count as errors, an empty statement among them. `changed` is then left
    // untouched and the visitor is not called.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        return errorOf(connection, result.get());
    // libpq gives the count as text, empty for a statement such as CREATE TABLE, which reads as 0.
    if (changed)
        *changed = QByteArrayView(pq().PQcmdTuples(result.get())).toInt();
    if (visit) {
        const int rows = pq().PQntuples(result.get());
        // The visitor must copy what it wants to keep: neither the Row nor a view from
        // storedText() outlives this call of run().
        for (int row = 0; row < rows; ++row)
            visit(Row(result.get(), row));
    }
    return QSqlError();
}
