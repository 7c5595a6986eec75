#pragma once

#include <libpq-fe.h>

// The functions of libpq that the program calls itself, looked up in the library when a results
// server is first used (Qt's PostgreSQL driver has loaded it by then) instead of linked: a linked
// libpq would be loaded, with OpenSSL, Kerberos and LDAP behind it, at every start of the program,
// though most schools never use a server. Only the types come from libpq's header.
struct LibPq {
    decltype(&::PQclear) PQclear = nullptr;
    decltype(&::PQclientEncoding) PQclientEncoding = nullptr;
    decltype(&::PQcmdTuples) PQcmdTuples = nullptr;
    decltype(&::PQerrorMessage) PQerrorMessage = nullptr;
    decltype(&::PQexecParams) PQexecParams = nullptr;
    decltype(&::PQfreemem) PQfreemem = nullptr;
    decltype(&::PQftype) PQftype = nullptr;
    decltype(&::PQgetisnull) PQgetisnull = nullptr;
    decltype(&::PQgetlength) PQgetlength = nullptr;
    decltype(&::PQgetvalue) PQgetvalue = nullptr;
    decltype(&::PQnfields) PQnfields = nullptr;
    decltype(&::PQntuples) PQntuples = nullptr;
    decltype(&::PQparameterStatus) PQparameterStatus = nullptr;
    decltype(&::PQresultErrorField) PQresultErrorField = nullptr;
    decltype(&::PQresultErrorMessage) PQresultErrorMessage = nullptr;
    decltype(&::PQresultStatus) PQresultStatus = nullptr;
    decltype(&::PQunescapeBytea) PQunescapeBytea = nullptr;
    decltype(&::pg_encoding_to_char) pg_encoding_to_char = nullptr;

    // The functions, looked up at the first call; null when libpq cannot be loaded or lacks one.
    static const LibPq* functions();
};
