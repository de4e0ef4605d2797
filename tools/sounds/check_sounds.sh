#!/usr/bin/env bash
# Prints a table of the game's sounds: length, rate, channels, peak level,
# the first and last sample, and for the looping ones how smooth the join is.
#
#   bash tools/sounds/check_sounds.sh [SOUND_DIR]     (default: content/sounds)
#
# Join check: the file is played twice in a row and the largest sample-to-sample
# step in the 20 ms around the join is compared with the largest step anywhere
# in the file. A click would show up as a join step far above the file's own.
# Exits non-zero if a file is missing, clips, peaks above -3 dBFS (with a
# little slack for the encoder) or a loop joins with a jump.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
dir="${1:-$root/content/sounds}"

sounds=(click playbtn grown_up main_menu car_accident carjack wheel iron_cutter welding
        tasl_complete scene_completion shower dryer spray placement blade
        cutsound bomb_sound game_over music_menu music_stage)
loops=" carjack welding shower dryer spray music_menu music_stage "

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# stat_of FILE FIELD [EFFECTS...]: one number from "sox FILE -n EFFECTS stat".
stat_of() {
  local f=$1 field=$2; shift 2
  sox "$f" -n "$@" stat 2>&1 | awk -F: -v k="$field" '$1 ~ k { gsub(/ /, "", $2); print $2; exit }'
}

bad=0
printf '%-18s %8s %6s %3s %8s %9s %9s %5s %10s %10s\n' \
  file seconds rate ch peak_dB first last loop join_step max_step
for s in "${sounds[@]}"; do
  f="$dir/$s.ogg"
  if [ ! -f "$f" ]; then echo "$s.ogg: missing"; bad=1; continue; fi
  secs=$(soxi -D "$f"); rate=$(soxi -r "$f"); ch=$(soxi -c "$f")
  peak=$(stat_of "$f" "Maximum amplitude")
  peak_db=$(awk -v p="$peak" 'BEGIN { printf "%.2f", 20 * log(p) / log(10) }')
  sox "$f" -t dat "$tmp/s.dat"
  first=$(awk '!/^;/ { printf "%.5f", $2; exit }' "$tmp/s.dat")
  last=$(awk '!/^;/ { v = $2 } END { printf "%.5f", v }' "$tmp/s.dat")
  loop=no join=- maxd=-
  if [[ $loops == *" $s "* ]]; then
    loop=yes
    sox "$f" "$f" "$tmp/twice.wav"
    join=$(stat_of "$tmp/twice.wav" "Maximum delta" trim "$(awk -v d="$secs" 'BEGIN { print d - 0.01 }')" 0.02)
    maxd=$(stat_of "$f" "Maximum delta")
    if awk -v j="$join" -v m="$maxd" 'BEGIN { exit !(j > m * 1.05) }'; then
      echo "$s.ogg: the loop join steps by $join, more than anywhere inside ($maxd)"; bad=1
    fi
  fi
  printf '%-18s %8.3f %6s %3s %8s %9s %9s %5s %10s %10s\n' \
    "$s.ogg" "$secs" "$rate" "$ch" "$peak_db" "$first" "$last" "$loop" "$join" "$maxd"
  if awk -v p="$peak_db" 'BEGIN { exit !(p > -2.5) }'; then
    echo "$s.ogg: peak $peak_db dBFS is too hot"; bad=1
  fi
done
# Sounds whose impact must land on a picture's impact: name, and the time (s)
# the picture shows it. The first 10 ms window that reaches half the file's
# peak must start within 40 ms of it.
impacts=("car_accident 1.5")   # the car reaches the pole (content/animations/accident_drive.json)
for entry in "${impacts[@]}"; do
  read -r s at <<<"$entry"
  f="$dir/$s.ogg"
  [ -f "$f" ] || continue
  onset=$(sox "$f" -t dat - | awk '!/^;/ { v = $2 < 0 ? -$2 : $2; w = int($1 * 100); if (v > m[w]) m[w] = v; if (v > peak) peak = v; if (w > last) last = w }
    END { for (i = 0; i <= last; i++) if (m[i] >= peak / 2) { printf "%.2f", i / 100; exit } }')
  echo "$s.ogg: impact at ${onset} s (the picture's at ${at} s)"
  if awk -v o="$onset" -v a="$at" 'BEGIN { d = o - a; if (d < 0) d = -d; exit !(d > 0.04) }'; then
    echo "$s.ogg: the impact lands at $onset s, not with the picture's at $at s"; bad=1
  fi
done
echo "total: $(du -cb "$dir"/*.ogg | tail -1 | cut -f1) bytes"
exit $bad
