#pragma once

#include <QString>

// What the program needs to know of a wave file before it plays it: whether it is a PCM wave
// file it can play, and how long it lasts.
struct WaveFormat {
    bool valid = false;
    QString error; // why the file cannot be played, when not valid
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 durationMs = 0;

    static WaveFormat inspect(const QString& path);
};
