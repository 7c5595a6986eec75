/*
 * Passes the store's two reports straight on to the message boxes; both references are only
 * borrowed and must outlive this object.
 */
#include "results/StoreMessages.h"

#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"

StoreMessages::StoreMessages(Messages& messages, const TextSlots& texts)
    : m_messages(messages)
    , m_texts(texts) {}

bool StoreMessages::keepWaiting() {
    return m_messages.warningYesCancel(m_texts.txtDatabaseBusyRetry());
}

void StoreMessages::failed(const EngineError& error) {
    m_messages.failure(error);
}
