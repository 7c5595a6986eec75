#pragma once

// The program's five wave players, each loaded once with its sound and played many times.
enum class Wave {
    Wrong = 1,   // "NO.wav"
    Praise = 2,  // "great.wav" or the language's praise file
    Whistle = 3, // "Pfiff.wav", the end of a round
    Reduce = 4,  // "cancel.wav" or the language's file, fraction drills
    Correct = 5, // "ok.wav"
};

constexpr int WaveCount = 5;
