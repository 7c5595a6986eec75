#!/bin/sh
# Makes sure a PulseAudio server with an audio output runs for this user, as on a desktop: where
# none answers, one is started (it stays until the machine stops), and where it has no output, a
# null sink is added. Where PulseAudio is not installed or cannot start, nothing happens; the
# program then reports once that it has no sound.
if command -v pulseaudio > /dev/null && ! pactl info > /dev/null 2>&1; then
    pulseaudio --start --exit-idle-time=-1 --daemonize=yes > /dev/null 2>&1 || true
fi
if pactl info > /dev/null 2>&1 && ! pactl list short sinks 2>/dev/null | grep -q .; then
    pactl load-module module-null-sink sink_name=quentara_null > /dev/null 2>&1 || true
fi
exit 0
