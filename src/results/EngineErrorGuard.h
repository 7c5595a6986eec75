#pragma once

#include "platform/EngineError.h"
#include "platform/Messages.h"

#include <utility>

// The guard at an event handler's boundary: an engine error ends the operation at hand, is shown in
// the general error box with all its entries, and the program goes on. Returns false when an error
// was shown.
template <typename Operation> bool runGuarded(Messages& messages, Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const EngineError& error) {
        messages.failure(error);
        return false;
    }
}
