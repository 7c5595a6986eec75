#pragma once

#include "results/store/StoreReports.h"

class Messages;
class TextSlots;

// The store's reports in the program's message boxes: the busy question is txtDatabaseBusyRetry
// with Yes and Cancel, an error goes to the general error box.
class StoreMessages : public StoreReports {
public:
    StoreMessages(Messages& messages, const TextSlots& texts);

    bool keepWaiting() override;
    void failed(const EngineError& error) override;

private:
    Messages& m_messages;
    const TextSlots& m_texts;
};
