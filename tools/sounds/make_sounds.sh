#!/usr/bin/env bash
# Builds every sound effect and both music loops of the game with SoX.
#
#   bash tools/sounds/make_sounds.sh [OUTPUT_DIR]     (default: content/sounds)
#
# Needs sox with Ogg Vorbis support (Debian: apt-get install sox libsox-fmt-all).
# Everything is synthesised from fixed parameters and `sox -R` seeds the noise
# generators, so running it again rebuilds the very same files.
#
# House style: soft and friendly. Every sound starts and ends with a short fade
# (no clicks), peaks sit at -3 dBFS or lower, and the looping sounds are built
# so that their last sample runs straight back into their first.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/content/sounds}"

RATE=44100
FX_QUALITY=2      # Ogg Vorbis quality (-C) for the effects
MUSIC_QUALITY=3   # and for the two music loops

if ! command -v sox >/dev/null 2>&1; then
  echo "make_sounds: sox is missing (apt-get install sox libsox-fmt-all)" >&2
  exit 1
fi
if ! sox -h 2>/dev/null | grep -q 'vorbis'; then
  echo "make_sounds: this sox cannot write Ogg Vorbis (apt-get install libsox-fmt-all)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/notes"

# ---------------------------------------------------------------------------
# Small building blocks. Intermediate files are mono 32-bit float WAV, kept
# well below full scale (see HEADROOM) until the final normalisation.
# ---------------------------------------------------------------------------
FLOAT=(-b 32 -e floating-point)

# SoX works in fixed point internally, so even float files clip at full
# scale. The synth writes at full scale; turning it down straight away leaves
# room for filters and mixes further on (finish normalises at the end).
HEADROOM=0.1

# gen OUT "SYNTH ARGS" [EFFECTS...]: synthesise from nothing (mono).
# shellcheck disable=SC2086
gen() { local o=$1 s=$2; shift 2; sox -R -r "$RATE" -c 1 -n "${FLOAT[@]}" "$o" synth $s vol "$HEADROOM" "$@"; }

# gen_n CHANNELS OUT "SYNTH ARGS" [EFFECTS...]: one tone per channel (the
# effects must bring it down to mono, e.g. with "remix -").
# shellcheck disable=SC2086
gen_n() { local c=$1 o=$2 s=$3; shift 3; sox -R -r "$RATE" -c "$c" -n "${FLOAT[@]}" "$o" synth $s vol "$HEADROOM" "$@"; }

# silence OUT SAMPLES
silence() { sox -R -r "$RATE" -c 1 -n "${FLOAT[@]}" "$1" trim 0 "$2s"; }

# fx IN OUT EFFECTS...: process a file.
fx() { local i=$1 o=$2; shift 2; sox -R "$i" "${FLOAT[@]}" "$o" "$@"; }

# place IN OUT START [VOLUME]: delay a sound by START seconds.
place() { fx "$1" "$2" pad "$3" vol "${4:-1}"; }

# mix OUT IN...: add sounds together at their own levels (no 1/n scaling).
mix() {
  local o=$1; shift
  local args=() f
  for f in "$@"; do args+=(-v 1 "$f"); done
  if [ $# -eq 1 ]; then cp "$1" "$o"; else sox -R -m "${args[@]}" "${FLOAT[@]}" "$o"; fi
}

# calc EXPR: floating point arithmetic.
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# samples SECONDS: the same time as a whole number of samples.
samples() { awk -v s="$1" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }'; }

# semi NOTE: semitones from A4 (440 Hz), e.g. C5 -> 3, F#4 -> -3, Bb3 -> -11.
semi() {
  local n=$1 letter=${1:0:1} rest=${1:1} acc=0 base
  case $letter in
    C) base=-9 ;; D) base=-7 ;; E) base=-5 ;; F) base=-4 ;;
    G) base=-2 ;; A) base=0 ;; B) base=2 ;;
    *) echo "make_sounds: bad note '$n'" >&2; return 1 ;;
  esac
  case $rest in
    \#*) acc=1; rest=${rest:1} ;;
    b*) acc=-1; rest=${rest:1} ;;
  esac
  echo $(( base + acc + (rest - 4) * 12 ))
}

# The decaying envelope used by the pitched "ding" sounds: a 5 ms rise, then a
# quarter-sine fade multiplied by a linear one, which falls off like a
# struck bar and reaches silence exactly at the end.
ding_env() { # LENGTH_IN_SAMPLES
  local n=$1 a=220
  [ "$n" -gt $((a * 4)) ] || a=$((n / 4))
  echo fade q "${a}s" "${n}s" "$((n - a))s" fade t 0 "${n}s" "${n}s"
}

# bell OUT SECONDS NOTE: sine with a soft octave partial, struck and decaying.
bell() {
  local o=$1 n s
  n=$(samples "$2"); s=$(semi "$3")
  # shellcheck disable=SC2046
  gen_n 2 "$o" "${n}s sine %$s sine %$((s + 12))" remix 1v0.78,2v0.22 $(ding_env "$n")
}

# tone OUT SECONDS WAVE FREQ ATTACK RELEASE [EFFECTS...]: a shaped tone or
# noise; the effects run before the fades so the ends stay silent.
tone() {
  local o=$1 len=$2 wave=$3 freq=$4 a=$5 r=$6; shift 6
  if [ "$freq" = - ]; then
    gen "$o" "$len $wave" "$@" fade q "$a" "$len" "$r"
  else
    gen "$o" "$len $wave $freq" "$@" fade q "$a" "$len" "$r"
  fi
}

# A tiny random generator (fixed seed) for the crackle patterns.
RND=12345
rnd() { RND=$(( (RND * 1103515245 + 12345) % 2147483648 )); }  # result in RND

# crackle OUT SECONDS PER_SECOND SEED LOW_HZ HIGH_HZ: sparse little noise
# bursts at pseudo-random times (sparks, crackles, droplets). The result is
# exactly SECONDS long and every burst is over before the end, so it can loop.
crackle() {
  local o=$1 len=$2 rate=$3 lo=$5 hi=$6 total i v
  RND=$4
  total=$(samples "$len")
  local d="$work/crackle.$$"
  mkdir -p "$d"
  # Four burst shapes of different length and colour.
  for i in 0 1 2 3; do
    local bl=$(( 130 + i * 90 ))
    gen "$d/b$i.wav" "${bl}s whitenoise" highpass "$lo" lowpass "$hi" lowpass "$hi" \
      fade q 40s "${bl}s" "$((bl - 40))s"
  done
  local mean=$(( RATE / rate )) cursor=0 parts=() k=0
  while :; do
    rnd; local gap=$(( 40 + RND % (2 * mean) ))
    rnd; local shape=$(( RND % 4 ))
    rnd; v=$(calc "0.35 + ($RND % 65) / 100")
    local bl=$(( 130 + shape * 90 ))
    if [ $((cursor + gap + bl)) -ge $((total - 200)) ]; then break; fi
    fx "$d/b$shape.wav" "$d/p$k.wav" pad "${gap}s" vol "$v"
    parts+=("$d/p$k.wav")
    cursor=$((cursor + gap + bl)); k=$((k + 1))
  done
  sox -R "${parts[@]}" "${FLOAT[@]}" "$d/all.wav"
  fx "$d/all.wav" "$o" pad 0 "$((total - cursor))s" trim 0 "${total}s"
  rm -rf "$d"
}

# noise_bed OUT SECONDS EXTRA COLOUR [EFFECTS...]: filtered noise, EXTRA seconds
# longer than asked (room for the loop cross-fade). A short pre-roll is cut
# off so the filters have settled at the first sample.
noise_bed() {
  local o=$1 len=$2 extra=$3 colour=$4; shift 4
  local pre=0.25
  gen "$o.raw.wav" "$(calc "$pre + $len + $extra") $colour" "$@"
  fx "$o.raw.wav" "$o" trim "$pre"
  rm -f "$o.raw.wav"
}

# hum OUT SECONDS "WAVE FREQ WAVE FREQ" MIX [EFFECTS...]: two steady tones,
# mixed as MIX (remix channel weights), exactly SECONDS long. Pick frequencies that make
# whole cycles in SECONDS and in the pre-roll (0.25 s) and the hum loops by
# itself: the pre-roll lets the filters settle before the first sample.
hum() {
  local o=$1 len=$2 tones=$3 weights=$4 n; shift 4
  n=$(samples "$len")
  gen_n 2 "$o.raw.wav" "$(calc "0.25 + $len") $tones" remix "$weights" "$@"
  fx "$o.raw.wav" "$o" trim 0.25 "${n}s"
  rm -f "$o.raw.wav"
}

# make_loop IN OUT SECONDS XFADE: IN is at least SECONDS+XFADE long. The part
# after SECONDS is cross-faded (equal power) over the head, so sample N-1 is
# followed by what originally came after it, and the loop has no seam.
make_loop() {
  local in=$1 o=$2 n x
  n=$(samples "$3"); x=$(samples "$4")
  fx "$in" "$o.head.wav" trim 0 "${x}s" fade q "${x}s"
  fx "$in" "$o.tail.wav" trim "${n}s" "${x}s" fade q 0 "${x}s" "${x}s"
  fx "$in" "$o.body.wav" trim "${x}s" "$((n - x))s"
  mix "$o.join.wav" "$o.head.wav" "$o.tail.wav"
  sox -R "$o.join.wav" "$o.body.wav" "${FLOAT[@]}" "$o"
  rm -f "$o.head.wav" "$o.tail.wav" "$o.body.wav" "$o.join.wav"
}

# fit IN OUT SECONDS: cut, or pad with silence, to exactly SECONDS.
fit() {
  local want have
  want=$(samples "$3"); have=$(soxi -s "$1")
  if [ "$have" -lt "$want" ]; then fx "$1" "$2" pad 0 "$((want - have))s"
  else fx "$1" "$2" trim 0 "${want}s"; fi
}

# finish NAME IN PEAK_DB [SECONDS]: a one-shot effect. Cut or pad with
# silence to exactly SECONDS if given, put LEAD seconds of silence in front
# (the encoder smears a sharp onset backwards a little; this way the file still
# starts from silence), normalise to PEAK_DB and write NAME.ogg.
LEAD=0.01
finish() {
  local name=$1 in=$2 peak=$3 len=${4:-}
  if [ -n "$len" ]; then fit "$in" "$in.fit.wav" "$len"; in="$in.fit.wav"; fi
  sox -R "$in" -r "$RATE" -c 1 -C "$FX_QUALITY" "$out/$name.ogg" pad "$LEAD" gain -n "$peak"
  echo "  $name.ogg"
}

# finish_loop NAME IN PEAK_DB [QUALITY]: a looping sound, written as it is.
finish_loop() {
  sox -R "$2" -r "$RATE" -c 1 -C "${4:-$FX_QUALITY}" "$out/$1.ogg" gain -n "$3"
  echo "  $1.ogg (loop)"
}

# ---------------------------------------------------------------------------
# Effects
# ---------------------------------------------------------------------------
w="$work"
echo "effects:"

# Click: a soft wooden tick for every button.
tone "$w/a.wav" 0.05 sine 1300:450 0.002 0.045 lowpass 3000
tone "$w/b.wav" 0.018 whitenoise - 0.001 0.016 lowpass 2500 vol 0.25
mix "$w/m.wav" "$w/a.wav" "$w/b.wav"
fx "$w/m.wav" "$w/m2.wav" lowpass 3500 lowpass 3500
finish click "$w/m2.wav" -6 0.08

# Playbtn: two rising chime notes.
bell "$w/a.wav" 0.20 C5
bell "$w/b.wav" 0.29 G5
place "$w/b.wav" "$w/b2.wav" 0.11
mix "$w/m.wav" "$w/a.wav" "$w/b2.wav"
finish playbtn "$w/m.wav" -4

# Grown Up: a doorbell "ding-dong" (E5, then C5) as the grown-ups' gate opens:
# go and fetch a grown-up.
bell "$w/a.wav" 0.32 E5
bell "$w/b.wav" 0.48 C5
place "$w/b.wav" "$w/b2.wav" 0.24
mix "$w/m.wav" "$w/a.wav" "$w/b2.wav"
finish grown_up "$w/m.wav" -5

# Main Menu: a happy two-tone "beep-beep" horn, then a little engine vroom.
horn() { # OUT
  gen_n 2 "$1" "0.19 triangle G4 triangle B4" remix - lowpass 1600 lowpass 2200 \
    tremolo 30 15 fade q 0.02 0.19 0.05
}
horn "$w/h.wav"
place "$w/h.wav" "$w/h2.wav" 0.26
tone "$w/v.wav" 0.52 triangle 70:150 0.08 0.28 tremolo 26 55 lowpass 700
tone "$w/vn.wav" 0.52 brownnoise - 0.08 0.28 lowpass 300 tremolo 26 60 vol 0.5
mix "$w/vr.wav" "$w/v.wav" "$w/vn.wav"
place "$w/vr.wav" "$w/vr2.wav" 0.48 0.8
mix "$w/m.wav" "$w/h.wav" "$w/h2.wav" "$w/vr2.wav"
finish main_menu "$w/m.wav" -4

# Car Accident: the car rolls in (a soft engine purr rising as it speeds up,
# a short tyre squeal just before the pole), then a soft cartoon bump, a
# little rattle of bits and a boing. The sound starts on the accident scene's
# first frame and the car reaches the pole 1.5 s later (the accident_drive
# animation), so the bump is placed to land on that very frame.
IMPACT=$(calc "1.5 - $LEAD")
tone "$w/eng.wav" "$IMPACT" triangle 55:95 0.35 0.06 tremolo 22 45 lowpass 650 vol 0.22
tone "$w/engn.wav" "$IMPACT" brownnoise - 0.35 0.06 lowpass 260 tremolo 22 50 vol 0.14
tone "$w/sq.wav" 0.32 sine 980:760 0.04 0.05 tremolo 38 25 vol 0.12
tone "$w/sqn.wav" 0.32 whitenoise - 0.04 0.05 bandpass 1700 2q vol 0.1
mix "$w/sqm.wav" "$w/sq.wav" "$w/sqn.wav"
place "$w/sqm.wav" "$w/sq2.wav" "$(calc "$IMPACT - 0.34")"
tone "$w/thud.wav" 0.40 sine 120:40 0.003 0.37
tone "$w/bump.wav" 0.30 brownnoise - 0.003 0.28 lowpass 350 vol 0.8
mix "$w/hit.wav" "$w/thud.wav" "$w/bump.wav"
place "$w/hit.wav" "$w/hit2.wav" "$IMPACT"
parts=("$w/eng.wav" "$w/engn.wav" "$w/sq2.wav" "$w/hit2.wav")
i=0
for hit in "0.12 1000 0.35" "0.19 1350 0.30" "0.26 1150 0.27" "0.33 1500 0.22" \
           "0.41 1050 0.20" "0.50 1250 0.15"; do
  read -r at f v <<<"$hit"
  n=$(samples 0.07)
  # shellcheck disable=SC2046
  gen "$w/tk.wav" "${n}s triangle $f" lowpass 2800 $(ding_env "$n")
  tone "$w/tn.wav" 0.03 whitenoise - 0.001 0.028 bandpass "$f" 1.5q lowpass 4000 vol 0.4
  mix "$w/t.wav" "$w/tk.wav" "$w/tn.wav"
  place "$w/t.wav" "$w/t$i.wav" "$(calc "$IMPACT + $at")" "$v"
  parts+=("$w/t$i.wav"); i=$((i + 1))
done
# The boing: a tone springing upwards, wobbling as it goes.
tone "$w/boing.wav" 0.45 sine 180/420 0.01 0.30 tremolo 16 60 vol 0.8
place "$w/boing.wav" "$w/boing2.wav" "$(calc "$IMPACT + 0.62")"
parts+=("$w/boing2.wav")
mix "$w/m.wav" "${parts[@]}"
finish car_accident "$w/m.wav" -4 "$(calc "$IMPACT + 1.2")"

# carJack: ratchet loop, three pumps of four clicks each, every 0.5 s.
tone "$w/tick.wav" 0.018 triangle 1100 0.001 0.016 lowpass 3000
tone "$w/tickn.wav" 0.010 whitenoise - 0.001 0.009 bandpass 1800 1q vol 0.6
mix "$w/click.wav" "$w/tick.wav" "$w/tickn.wav"
tone "$w/clunk.wav" 0.07 sine 170:90 0.002 0.065 vol 0.7
parts=()
for pump in 0 1 2; do
  base=$(calc "$pump * 0.5")
  place "$w/clunk.wav" "$w/c$pump.wav" "$(calc "$base + 0.005")"
  parts+=("$w/c$pump.wav")
  for tooth in 0 1 2 3; do
    place "$w/click.wav" "$w/k$pump$tooth.wav" "$(calc "$base + 0.01 + $tooth * 0.055")" \
      "$(calc "0.9 - $tooth * 0.12")"
    parts+=("$w/k$pump$tooth.wav")
  done
done
mix "$w/m.wav" "${parts[@]}"
fit "$w/m.wav" "$w/m2.wav" 1.5
finish_loop carjack "$w/m2.wav" -5

# Wheel: a rubbery thunk and a small bounce.
tone "$w/a.wav" 0.18 sine 140:60 0.003 0.17
tone "$w/b.wav" 0.12 brownnoise - 0.003 0.11 lowpass 500 vol 0.7
tone "$w/c.wav" 0.10 sine 120:70 0.003 0.09 vol 0.4
place "$w/c.wav" "$w/c2.wav" 0.17
mix "$w/m.wav" "$w/a.wav" "$w/b.wav" "$w/c2.wav"
finish wheel "$w/m.wav" -4 0.4

# Iron Cutter: a grinder spinning up, with a few soft sparks. Low-passed.
tone "$w/a.wav" 1.5 sawtooth 150:200 0.15 0.30 lowpass 1200 lowpass 1500
tone "$w/b.wav" 1.5 triangle 380:460 0.25 0.30 lowpass 2000 vol 0.25
crackle "$w/c.wav" 1.5 35 777 2000 5000
fx "$w/c.wav" "$w/c2.wav" vol 0.3 fade q 0.2 1.5 0.3
mix "$w/m.wav" "$w/a.wav" "$w/b.wav" "$w/c2.wav"
fx "$w/m.wav" "$w/m2.wav" lowpass 5000
finish iron_cutter "$w/m2.wav" -5

# Welding: a crackly buzz, loopable (1.5 s).
noise_bed "$w/bed.wav" 1.5 0.2 pinknoise highpass 400 lowpass 3500
make_loop "$w/bed.wav" "$w/bedl.wav" 1.5 0.2
hum "$w/hum.wav" 1.5 "triangle 100 sine 200" 1v0.6,2v0.4 lowpass 1200
crackle "$w/cr.wav" 1.5 45 4242 1200 4500
fx "$w/bedl.wav" "$w/bed2.wav" vol 0.35
fx "$w/hum.wav" "$w/hum2.wav" vol 0.30
fx "$w/cr.wav" "$w/cr2.wav" vol 0.5
mix "$w/m.wav" "$w/bed2.wav" "$w/hum2.wav" "$w/cr2.wav"
finish_loop welding "$w/m.wav" -5

# Tasl Complete: a bright little ta-da.
parts=()
i=0
for n in "0 C5 0.26" "0.08 E5 0.26" "0.16 G5 0.30" "0.26 C6 0.44"; do
  read -r at note len <<<"$n"
  bell "$w/n.wav" "$len" "$note"
  place "$w/n.wav" "$w/n$i.wav" "$at"
  parts+=("$w/n$i.wav"); i=$((i + 1))
done
mix "$w/m.wav" "${parts[@]}"
finish tasl_complete "$w/m.wav" -4

# Scene Completion: rising arpeggio, a ringing chord, and sparkles.
parts=()
i=0
for n in "0 G4 0.30 0.8" "0.07 C5 0.30 0.8" "0.14 E5 0.30 0.8" "0.21 G5 0.30 0.8" \
         "0.28 C6 0.30 0.8" "0.42 C5 1.05 0.6" "0.42 E5 1.05 0.5" "0.42 G5 1.05 0.5" \
         "0.42 C6 1.05 0.5" "0.52 E6 0.16 0.25" "0.64 G6 0.16 0.22" "0.76 C7 0.14 0.18" \
         "0.92 G6 0.16 0.2" "1.06 E6 0.16 0.18" "1.20 C7 0.14 0.14"; do
  read -r at note len v <<<"$n"
  bell "$w/n.wav" "$len" "$note"
  place "$w/n.wav" "$w/n$i.wav" "$at" "$v"
  parts+=("$w/n$i.wav"); i=$((i + 1))
done
mix "$w/m.wav" "${parts[@]}"
finish scene_completion "$w/m.wav" -4 1.5

# Shower: soft water spray with a few droplets, loopable (2 s).
noise_bed "$w/bed.wav" 2 0.25 whitenoise highpass 600 lowpass 4500 lowpass 4500
make_loop "$w/bed.wav" "$w/bedl.wav" 2 0.25
noise_bed "$w/bed.wav" 2 0.25 pinknoise lowpass 3000 highpass 150
make_loop "$w/bed.wav" "$w/bed2l.wav" 2 0.25
crackle "$w/cr.wav" 2 28 99 1000 4000
fx "$w/bed2l.wav" "$w/b2.wav" vol 0.6
fx "$w/cr.wav" "$w/cr2.wav" vol 0.25
mix "$w/m.wav" "$w/bedl.wav" "$w/b2.wav" "$w/cr2.wav"
finish_loop shower "$w/m.wav" -7

# Dryer: warm air blowing with a quiet motor hum, loopable (2 s).
noise_bed "$w/bed.wav" 2 0.25 brownnoise lowpass 1200 highpass 60
make_loop "$w/bed.wav" "$w/bedl.wav" 2 0.25
noise_bed "$w/bed.wav" 2 0.25 pinknoise lowpass 1500 highpass 200
make_loop "$w/bed.wav" "$w/bed2l.wav" 2 0.25
hum "$w/hum.wav" 2 "sine 120 sine 240" 1v0.7,2v0.3
fx "$w/bed2l.wav" "$w/b2.wav" vol 0.45
fx "$w/hum.wav" "$w/hum2.wav" vol 0.06
mix "$w/m.wav" "$w/bedl.wav" "$w/b2.wav" "$w/hum2.wav"
finish_loop dryer "$w/m.wav" -6

# Spray: a paint-can psssh, loopable (1.5 s).
noise_bed "$w/bed.wav" 1.5 0.2 whitenoise highpass 2500 lowpass 6500 lowpass 6500
make_loop "$w/bed.wav" "$w/bedl.wav" 1.5 0.2
noise_bed "$w/bed.wav" 1.5 0.2 pinknoise highpass 1500 lowpass 5000
make_loop "$w/bed.wav" "$w/bed2l.wav" 1.5 0.2
fx "$w/bed2l.wav" "$w/b2.wav" vol 0.7
mix "$w/m.wav" "$w/bedl.wav" "$w/b2.wav"
finish_loop spray "$w/m.wav" -8

# Placement: a soft snap with a tiny sparkle.
tone "$w/a.wav" 0.05 sine 600:250 0.002 0.045
tone "$w/b.wav" 0.012 whitenoise - 0.001 0.011 lowpass 3000 vol 0.3
bell "$w/c.wav" 0.12 C6
bell "$w/d.wav" 0.17 G6
place "$w/c.wav" "$w/c2.wav" 0.05 0.35
place "$w/d.wav" "$w/d2.wav" 0.12 0.3
mix "$w/m.wav" "$w/a.wav" "$w/b.wav" "$w/c2.wav" "$w/d2.wav"
fx "$w/m.wav" "$w/m2.wav" lowpass 6000
finish placement "$w/m2.wav" -4 0.3

# blade: a quick swoosh, narrow noise bands rising one after the other.
parts=()
i=0
for band in "0 450 0.10 0.8" "0.03 700 0.10 0.9" "0.06 1050 0.10 0.9" \
            "0.09 1550 0.10 0.7" "0.13 2300 0.12 0.5"; do
  read -r at f len v <<<"$band"
  half=$(calc "$len / 2")
  tone "$w/s.wav" "$len" whitenoise - "$half" "$half" bandpass "$f" 3q bandpass "$f" 3q
  place "$w/s.wav" "$w/s$i.wav" "$at" "$v"
  parts+=("$w/s$i.wav"); i=$((i + 1))
done
mix "$w/m.wav" "${parts[@]}"
fx "$w/m.wav" "$w/m2.wav" lowpass 4000 lowpass 4000 fade q 0.01 0.25 0.08
finish blade "$w/m2.wav" -5 0.25

# cutSound: a juicy chop: a thock, a wet squelch and a little bloop.
tone "$w/a.wav" 0.07 sine 260:110 0.002 0.065
tone "$w/b.wav" 0.03 whitenoise - 0.001 0.028 lowpass 2500 vol 0.5
tone "$w/c.wav" 0.22 pinknoise - 0.01 0.18 bandpass 700 2q tremolo 35 90 vol 0.9
tone "$w/d.wav" 0.12 sine 520:180 0.005 0.11 vol 0.5
place "$w/c.wav" "$w/c2.wav" 0.02
place "$w/d.wav" "$w/d2.wav" 0.04
mix "$w/m.wav" "$w/a.wav" "$w/b.wav" "$w/c2.wav" "$w/d2.wav"
fx "$w/m.wav" "$w/m2.wav" lowpass 4000 lowpass 4000
finish cutsound "$w/m2.wav" -4 0.3

# Bomb Sound: a muffled cartoon poof.
n=$(samples 0.8)
# shellcheck disable=SC2046
gen "$w/a.wav" "${n}s brownnoise" lowpass 500 $(ding_env "$n")
tone "$w/b.wav" 0.35 pinknoise - 0.005 0.33 lowpass 1800 vol 0.5
tone "$w/c.wav" 0.45 sine 90:35 0.005 0.43 vol 0.8
mix "$w/m.wav" "$w/a.wav" "$w/b.wav" "$w/c.wav"
finish bomb_sound "$w/m.wav" -5

# Game Over: a gentle, descending "wah wah wah waaah".
wah() { # OUT SECONDS NOTE [EFFECTS...]
  local o=$1 len=$2 s; s=$(semi "$3"); shift 3
  gen_n 2 "$o" "$len triangle %$s:%$(calc "$s - 0.4") sine %$s" remix 1v0.6,2v0.4 \
    lowpass 1100 "$@" fade q 0.05 "$len" "$(calc "$len * 0.4")"
}
# (the sweep above goes from the note to 0.4 semitones under it, a sagging wah)
wah "$w/n0.wav" 0.23 G4
wah "$w/n1.wav" 0.23 F#4
wah "$w/n2.wav" 0.23 F4
wah "$w/n3.wav" 0.50 E4 tremolo 6 45
place "$w/n1.wav" "$w/p1.wav" 0.23
place "$w/n2.wav" "$w/p2.wav" 0.46
place "$w/n3.wav" "$w/p3.wav" 0.69
mix "$w/m.wav" "$w/n0.wav" "$w/p1.wav" "$w/p2.wav" "$w/p3.wav"
finish game_over "$w/m.wav" -4 1.2

# ---------------------------------------------------------------------------
# Music. A voice is a list of NOTE/LENGTH tokens, LENGTH in sixteenth notes,
# "-" for a rest. Every note is rendered into exactly its own slot and has
# died away before the slot ends, so a voice is exactly as long as its bars
# and starts and ends in silence: the tune loops without a seam.
# ---------------------------------------------------------------------------

# Instruments: inst_NAME OUT TOKEN SAMPLES, output exactly SAMPLES long.

inst_bell() { # melody: struck sine with a soft octave partial
  local o=$1 s n=$3; s=$(semi "$2")
  # shellcheck disable=SC2046
  gen_n 2 "$o" "${n}s sine %$s sine %$((s + 12))" remix 1v0.8,2v0.2 $(ding_env "$n")
}

inst_flute() { # second melody colour: soft triangle with a gentle swell
  local o=$1 s n=$3; s=$(semi "$2")
  local a=$((RATE / 40)) r=$((n / 2))
  gen "$o" "${n}s triangle %$s" lowpass 1800 fade q "${a}s" "${n}s" "${r}s"
}

inst_bass() { # round triangle bass
  local o=$1 s n=$3; s=$(semi "$2")
  local a=$((RATE / 120))
  gen "$o" "${n}s triangle %$s" lowpass 600 \
    fade q "${a}s" "${n}s" "$((n - a))s" fade t 0 "${n}s" "$((n * 3 / 4))s"
}

chord_notes() { # chord symbol -> notes of a close voicing around middle C
  case $1 in
    C) echo C4 E4 G4 ;; F) echo C4 F4 A4 ;; G) echo B3 D4 G4 ;;
    Am) echo C4 E4 A4 ;; Em) echo B3 E4 G4 ;; D) echo A3 D4 F#4 ;;
    *) echo "make_sounds: unknown chord '$1'" >&2; return 1 ;;
  esac
}

chord_synth() { # OUT CHORD SAMPLES WAVE: one channel per chord note, mixed down
  local o=$1 n=$3 wave=$4 args=() note
  for note in $(chord_notes "$2"); do args+=("$wave" "%$(semi "$note")"); done
  local a=$((RATE / 100)) len=$((n * 7 / 10))
  gen_n 3 "$o" "${len}s ${args[*]}" remix - lowpass 1500 \
    fade q "${a}s" "${len}s" "$((len - a))s" fade t 0 "${len}s" "${len}s" pad 0 "$((n - len))s"
}
inst_keys() { chord_synth "$1" "$2" "$3" triangle; }   # soft keyboard stabs
inst_pluck() { chord_synth "$1" "$2" "$3" pluck; }     # plucked off-beat chords

inst_drum() { # k = soft kick, h = shaker
  local o=$1 n=$3 len
  case $2 in
    k) len=$(samples 0.13)
       gen "$o" "${len}s sine 100:45" fade q 30s "${len}s" "$((len - 30))s" \
         pad 0 "$((n - len))s" ;;
    h) len=$(samples 0.045)
       gen "$o" "${len}s whitenoise" highpass 5000 lowpass 9000 \
         fade q 80s "${len}s" "$((len - 80))s" vol 0.5 pad 0 "$((n - len))s" ;;
    *) echo "make_sounds: unknown drum '$2'" >&2; return 1 ;;
  esac
}

# render_voice INSTRUMENT STEP_SAMPLES BARS OUT TOKENS...
render_voice() {
  local inst=$1 step=$2 bars=$3 o=$4; shift 4
  local parts=() total=0 tok note len n f
  for tok in "$@"; do
    note=${tok%/*}; len=${tok#*/}
    n=$((len * step)); total=$((total + len))
    f="$work/notes/${inst}_${note//#/s}_$n.wav"
    if [ ! -f "$f" ]; then
      if [ "$note" = - ]; then
        silence "$f" "$n"
      else
        "inst_$inst" "$f" "$note" "$n"
        f_len=$(soxi -s "$f")
        [ "$f_len" -eq "$n" ] || { echo "make_sounds: $inst $note is $f_len samples, not $n" >&2; exit 1; }
      fi
    fi
    parts+=("$f")
  done
  if [ "$total" -ne $((bars * 16)) ]; then
    echo "make_sounds: $inst voice in $o has $total sixteenths, expected $((bars * 16))" >&2
    exit 1
  fi
  sox -R "${parts[@]}" "${FLOAT[@]}" "$o" gain -n -12
}

# song NAME STEP_SAMPLES BARS: mixes the voices listed in the array VOICES
# ("instrument level tokens..." strings) into NAME.ogg.
song() {
  local name=$1 step=$2 bars=$3 v i=0 files=()
  for v in "${VOICES[@]}"; do
    # shellcheck disable=SC2086
    set -- $v
    local inst=$1 level=$2; shift 2
    render_voice "$inst" "$step" "$bars" "$work/voice$i.wav" "$@"
    fx "$work/voice$i.wav" "$work/voicev$i.wav" vol "$level"
    files+=("$work/voicev$i.wav"); i=$((i + 1))
  done
  mix "$work/song.wav" "${files[@]}"
  finish_loop "$name" "$work/song.wav" -4 "$MUSIC_QUALITY"
}

echo "music:"

# Menu tune: C major, 100 bpm (a sixteenth is 0.15 s = 6615 samples), 8 bars.
# Chords: C | G | Am | F | C | G | F G | C
MENU_MELODY="
  E5/2 G5/2 C6/2 G5/2 E5/2 G5/2 E5/4
  D5/2 G5/2 B5/2 G5/2 D5/4 -/4
  C5/2 E5/2 A5/2 E5/2 C6/3 B5/1 A5/4
  A5/2 G5/2 F5/2 E5/2 F5/4 -/4
  E5/2 G5/2 C6/2 E6/2 D6/2 C6/2 G5/4
  B5/2 A5/2 G5/2 F5/2 D5/4 G5/4
  A5/2 C6/2 A5/2 F5/2 G5/2 B5/2 D6/4
  C6/4 G5/2 E5/2 C5/4 -/4"
MENU_BASS="
  C3/4 -/4 G2/4 -/4
  G2/4 -/4 D3/4 -/4
  A2/4 -/4 E3/4 -/4
  F2/4 -/4 C3/4 -/4
  C3/4 -/4 G2/4 -/4
  G2/4 -/4 D3/4 -/4
  F2/4 -/4 G2/4 -/4
  C3/4 -/4 G2/4 -/4"
MENU_CHORDS="
  -/4 C/4 -/4 C/4
  -/4 G/4 -/4 G/4
  -/4 Am/4 -/4 Am/4
  -/4 F/4 -/4 F/4
  -/4 C/4 -/4 C/4
  -/4 G/4 -/4 G/4
  -/4 F/4 -/4 G/4
  -/4 C/4 -/4 C/4"
MENU_DRUMS=""
for _ in 1 2 3 4 5 6 7 8; do MENU_DRUMS+=" k/4 -/2 h/2 k/4 -/2 h/2"; done

VOICES=(
  "bell 1.0 $MENU_MELODY"
  "bass 0.75 $MENU_BASS"
  "keys 0.40 $MENU_CHORDS"
  "drum 0.30 $MENU_DRUMS"
)
song music_menu 6615 8

# Stage tune: G major, 112.5 bpm (a sixteenth is 5880 samples), 8 bars,
# busier: sixteenth pick-ups, an octave-jumping bass and off-beat plucks.
# Chords: G | C | D | G | Em | C | D | G
STAGE_MELODY="
  G5/2 B5/2 D6/2 B5/2 G5/1 A5/1 B5/2 A5/2 G5/2
  E5/2 G5/2 C6/2 G5/2 E5/1 F#5/1 G5/2 E5/4
  F#5/2 A5/2 D6/2 A5/2 F#5/1 G5/1 A5/2 F#5/2 D5/2
  G5/2 B5/1 A5/1 G5/2 D5/2 G5/4 -/4
  E5/1 F#5/1 G5/2 B5/2 E6/2 D6/2 B5/2 G5/4
  C6/2 B5/2 A5/2 G5/2 E5/2 G5/2 C6/4
  D6/1 C6/1 B5/2 A5/2 F#5/2 D5/2 F#5/2 A5/4
  B5/2 A5/2 G5/4 D5/2 -/2 -/4"
# A second, softer colour puts a chord tone under the tune's phrase ends.
STAGE_HARMONY="
  -/8 -/4 D5/4
  -/8 -/4 C5/4
  -/8 -/4 A4/4
  -/8 D5/4 -/4
  -/8 -/4 E5/4
  -/8 -/4 G5/4
  -/8 -/4 F#5/4
  -/4 D5/4 -/8"
stage_bass_bar() { # ROOT OCTAVE FIFTH
  echo "$1/2 -/2 $2/2 $1/2 $3/2 -/2 $2/2 -/2"
}
STAGE_BASS="
  $(stage_bass_bar G2 G3 D3)
  $(stage_bass_bar C3 C4 G2)
  $(stage_bass_bar D3 D4 A2)
  $(stage_bass_bar G2 G3 D3)
  $(stage_bass_bar E2 E3 B2)
  $(stage_bass_bar C3 C4 G2)
  $(stage_bass_bar D3 D4 A2)
  $(stage_bass_bar G2 G3 D3)"
STAGE_CHORDS=""
for c in G C D G Em C D G; do STAGE_CHORDS+=" -/2 $c/2 -/2 $c/2 -/2 $c/2 -/2 $c/2"; done
STAGE_DRUMS=""
for _ in 1 2 3 4 5 6 7 8; do STAGE_DRUMS+=" k/2 h/2 -/2 h/2 k/2 h/2 h/2 h/2"; done

VOICES=(
  "bell 1.0 $STAGE_MELODY"
  "flute 0.30 $STAGE_HARMONY"
  "bass 0.75 $STAGE_BASS"
  "pluck 0.40 $STAGE_CHORDS"
  "drum 0.30 $STAGE_DRUMS"
)
song music_stage 5880 8

echo "done: $(du -sh "$out" | cut -f1) in $out"
