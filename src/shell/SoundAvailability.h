#pragma once

#include <QString>

// The availability marker of the settings (line 15): whether the last wave file loaded. It keeps a
// machine without sound from showing the same load error again and again: a failure is reported
// only when the marker still says the sound was available, within a run and across runs.
struct SoundAvailability {
    static constexpr const char* Available = "Sound available";
    static constexpr const char* Unavailable = "No sound";

    QString marker;      // the new text of the line
    bool report = false; // whether the failed load is shown to the user

    static SoundAvailability afterLoad(bool loaded, const QString& marker);
};
