/*
 * Fills a table of function pointers from libpq at run time and hands it to callers by pointer.
 * lookUp() loads the library and resolves each name through find(), and functions() keeps the
 * result in a static. The table is either complete or wholly null, so one null test on functions()
 * covers all the pointers in it.
 */
#include "results/store/LibPq.h"

#include <QLibrary>

namespace {

template <typename Function> bool find(QLibrary& library, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(library.resolve(name));
    return *function != nullptr;
}

LibPq lookUp() {
    LibPq pq;
    // libpq's soname, as the driver loaded it; the library stays loaded for the rest of the run.
    QLibrary library(QStringLiteral("pq"), 5);
    if (!library.load())
        return pq;
    const bool all =
        find(library, "PQclear", &pq.PQclear) && find(library, "PQclientEncoding", &pq.PQclientEncoding) &&
        find(library, "PQcmdTuples", &pq.PQcmdTuples) && find(library, "PQerrorMessage", &pq.PQerrorMessage) &&
        find(library, "PQexecParams", &pq.PQexecParams) && find(library, "PQfreemem", &pq.PQfreemem) &&
        find(library, "PQftype", &pq.PQftype) && find(library, "PQgetisnull", &pq.PQgetisnull) &&
        find(library, "PQgetlength", &pq.PQgetlength) && find(library, "PQgetvalue", &pq.PQgetvalue) &&
        find(library, "PQnfields", &pq.PQnfields) && find(library, "PQntuples", &pq.PQntuples) &&
        find(library, "PQparameterStatus", &pq.PQparameterStatus) &&
        find(library, "PQresultErrorField", &pq.PQresultErrorField) &&
        find(library, "PQresultErrorMessage", &pq.PQresultErrorMessage) &&
        find(library, "PQresultStatus", &pq.PQresultStatus) && find(library, "PQunescapeBytea", &pq.PQunescapeBytea) &&
        find(library, "pg_encoding_to_char", &pq.pg_encoding_to_char);
    // The chain above stops at the first missing name, so a partly filled table is dropped here.
    return all ? pq : LibPq();
}

} // namespace

const LibPq* LibPq::functions() {
    // A failed lookup is kept as well: later calls return null without another try.
    static const LibPq found = lookUp();
    return found.PQexecParams ? &found : nullptr;
}
