/*
 * Keeps a flag, set after a successful begin and cleared before the commit, so the destructor
 * rolls back neither a failed begin nor a failed commit.
 */
#include "results/store/WriteTransaction.h"

#include "results/store/DatabaseConnection.h"

WriteTransaction::WriteTransaction(DatabaseConnection& connection)
    : m_connection(connection) {}

WriteTransaction::~WriteTransaction() {
    if (m_active)
        m_connection.rollback();
}

void WriteTransaction::begin() {
    m_connection.begin();
    m_active = true;
}

void WriteTransaction::commit() {
    m_active = false;
    m_connection.commit();
}
