#!/bin/sh
# Makes Quentara's wave files: the drill sounds in assets/sounds/ and the three alert beeps in
# src/plugins/sound/beeps/. Everything is synthesised here with sox, the spoken prompts with
# espeak-ng, so the output depends on nothing but these two tools.
#
# Usage (from anywhere):  tools/assets/make_sounds.sh
# Needs: espeak-ng, sox (Debian 12: apt-get install espeak-ng sox)
#
# All files: 16-bit signed PCM, mono, 22050 Hz, peak normalised to -1 dBFS, with short fades at
# both ends so that QSoundEffect starts and stops them without a click.
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SOUNDS="$ROOT/assets/sounds"
BEEPS="$ROOT/src/plugins/sound/beeps"
RATE=22050
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

mkdir -p "$SOUNDS" "$BEEPS"

# -R: repeatable output (no random seed), -D: no dither, so a rerun gives the same bytes.
SOX="sox -R -D"
FORMAT="-r $RATE -c 1 -b 16 -e signed-integer"

# finish IN OUT FADE_IN FADE_OUT [PEAK_DB]: resample, normalise the peak to PEAK_DB (default -1),
# fade both ends, write the final file. Square-wave buzzers get a lower peak, since at the same
# peak they sound far louder than speech.
finish() {
    $SOX "$1" $FORMAT "$2" norm "${5:--1}" fade h "$3" -0 "$4"
}

# speak VOICE TEXT OUT [espeak options...]: a spoken prompt, leading and trailing silence cut,
# with 20 ms of silence kept at the start so the first consonant is not cut.
speak() {
    voice=$1; text=$2; out=$3; shift 3
    espeak-ng -v "$voice" "$@" -w "$TMP/raw.wav" "$text"
    $SOX "$TMP/raw.wav" "$TMP/trim.wav" \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse \
        pad 0.02 0.03
    finish "$TMP/trim.wav" "$out" 0.005 0.04
}

# tone LEN TYPE FREQ OUT [extra effects...]: one synthesised tone.
tone() {
    len=$1; type=$2; freq=$3; out=$4; shift 4
    $SOX -n $FORMAT "$out" synth "$len" "$type" "$freq" "$@"
}

silence() {
    $SOX -n $FORMAT "$2" trim 0 "$1"
}

# --- Correct answer: a bright rising two-note chime (E6, then A6 ringing out). ---------------
tone 0.09 sine 1318.5 "$TMP/ok1.wav" fade q 0.008 0.09 0.03
$SOX -n $FORMAT "$TMP/ok2.wav" synth 0.32 sine 1760 sine 3520 remix 1,2v0.25 fade q 0.008 0.32 0.28
$SOX "$TMP/ok1.wav" "$TMP/ok2.wav" "$TMP/ok.wav"
finish "$TMP/ok.wav" "$SOUNDS/ok.wav" 0.005 0.05 -3

# --- Wrong answer: a low falling buzzer in two steps, softened by a low-pass filter. ---------
tone 0.18 square 196 "$TMP/no1.wav" lowpass 1800 fade h 0.005 0.18 0.02
silence 0.04 "$TMP/no_gap.wav"
tone 0.34 square 147 "$TMP/no2.wav" lowpass 1500 fade h 0.005 0.34 0.12
$SOX "$TMP/no1.wav" "$TMP/no_gap.wav" "$TMP/no2.wav" "$TMP/no.wav"
finish "$TMP/no.wav" "$SOUNDS/NO.wav" 0.005 0.06 -7

# --- End of round: a referee's whistle, short-short-long. -------------------------------------
# A pea whistle: a high tone whose loudness flutters about 40 times a second, with a little
# breath noise in the same band.
whistle() {
    len=$1; out=$2
    $SOX -n $FORMAT "$TMP/w_tone.wav" synth "$len" sine 2850 tremolo 42 70
    $SOX -n $FORMAT "$TMP/w_noise.wav" synth "$len" pinknoise sinc 2300-3500 vol 0.25
    $SOX -m "$TMP/w_tone.wav" "$TMP/w_noise.wav" "$out" fade h 0.015 -0 0.04
}
whistle 0.16 "$TMP/pf1.wav"
whistle 0.16 "$TMP/pf2.wav"
whistle 0.62 "$TMP/pf3.wav"
silence 0.08 "$TMP/pf_gap.wav"
$SOX "$TMP/pf1.wav" "$TMP/pf_gap.wav" "$TMP/pf2.wav" "$TMP/pf_gap.wav" "$TMP/pf3.wav" "$TMP/pf.wav"
finish "$TMP/pf.wav" "$SOUNDS/Pfiff.wav" 0.005 0.06

# --- Count-in: three short ticks, the last one higher: "ready, steady, go". -------------------
tick() {
    $SOX -n $FORMAT "$3" synth 0.07 sine "$1" sine "$2" remix 1,2v0.3 fade q 0.002 0.07 0.06
}
tick 880 1760 "$TMP/t1.wav"
tick 1760 3520 "$TMP/t3.wav"
silence 0.43 "$TMP/t_gap.wav"
$SOX "$TMP/t1.wav" "$TMP/t_gap.wav" "$TMP/t1.wav" "$TMP/t_gap.wav" "$TMP/t3.wav" "$TMP/three.wav" pad 0 0.05
finish "$TMP/three.wav" "$SOUNDS/three.wav" 0.005 0.02

# --- Spoken prompts. ---------------------------------------------------------------------------
speak en-us "Great!" "$SOUNDS/great.wav" -s 150 -p 62
speak de "Gut!" "$SOUNDS/gut.wav" -s 140 -p 58
speak en-us "Reduce!" "$SOUNDS/cancel.wav" -s 150 -p 50
speak de "Kürzen!" "$SOUNDS/kuerzen.wav" -s 140 -p 50

# --- Alert beeps: error, question, default. Each 0.1-0.3 s and clearly different. ---------
# error: a low double buzz
tone 0.07 square 165 "$TMP/e1.wav" lowpass 2000 fade h 0.003 0.07 0.01
silence 0.045 "$TMP/e_gap.wav"
$SOX "$TMP/e1.wav" "$TMP/e_gap.wav" "$TMP/e1.wav" "$TMP/error.wav"
finish "$TMP/error.wav" "$BEEPS/error.wav" 0.005 0.01 -7

# question: a rising two-tone
tone 0.09 triangle 660 "$TMP/q1.wav" fade h 0.003 0.09 0.01
tone 0.12 triangle 990 "$TMP/q2.wav" fade h 0.003 0.12 0.04
$SOX "$TMP/q1.wav" "$TMP/q2.wav" "$TMP/question.wav"
finish "$TMP/question.wav" "$BEEPS/question.wav" 0.005 0.02 -3

# default: a single soft ding
$SOX -n $FORMAT "$TMP/default.wav" synth 0.22 sine 1175 sine 2350 remix 1,2v0.15 fade q 0.003 0.22 0.2
finish "$TMP/default.wav" "$BEEPS/default.wav" 0.005 0.02 -3

for f in "$SOUNDS"/*.wav "$BEEPS"/*.wav; do
    printf '%-14s %s\n' "$(basename "$f")" "$(soxi -d "$f") $(soxi -r "$f") Hz $(soxi -c "$f") ch $(soxi -b "$f") bit"
done
