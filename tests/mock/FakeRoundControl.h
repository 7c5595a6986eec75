#pragma once

#include "exercises/RoundControl.h"

#include <functional>

// Counts the launcher calls of a drill; a test can make passing the turn change the active window.
class FakeRoundControl : public RoundControl {
public:
    void activateNextPlayer() override {
        ++nextPlayerCalls;
        if (onActivateNextPlayer)
            onActivateNextPlayer();
    }
    void finishRound() override { ++finishRoundCalls; }

    int nextPlayerCalls = 0;
    int finishRoundCalls = 0;
    std::function<void()> onActivateNextPlayer;
};
