#!/usr/bin/env bash
# Makes the documentation's pictures: every script in docs/scripts/ that
# takes pictures runs offscreen (some more than once: on other screens, in
# other languages), each on a fresh data folder, in a folder
# of its own (the scripts write build/NAME.png from the folder they run
# in, the build's folder, so a reader running one from the checkout leaves
# it as it was), and
# each picture that differs from the committed one beyond the reference
# pictures' tolerance (tests/app/Picture.h), or is new, is copied into
# docs/screenshots/ (one within it is left as it is: no churn).
#
#   bash tools/screenshots.sh            # builds the game (release), remakes docs/screenshots/
#   bash tools/screenshots.sh --check    # compares fresh pictures with the committed ones instead
#
# Every picture in docs/screenshots/ is made here and shown by README.md,
# docs/*.md or docs/screenshots/README.md, but for those made elsewhere
# (made_elsewhere below); a picture no run makes, or one no page shows,
# fails either way.
#
# --check fails, naming each, when a committed picture differs so; the
# test command runs it (CTest: docs_screenshots_are_current) with
# --program and --picture-diff naming the build's programs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=0
program=""
picture_diff=""
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --program) program=${2:?--program needs the game program}; shift ;;
    --picture-diff) picture_diff=${2:?--picture-diff needs the picture_diff program}; shift ;;
    *) echo "screenshots: unknown option $1 (--check, --program FILE, --picture-diff FILE)" >&2; exit 2 ;;
  esac
  shift
done
fail() { echo "screenshots: $*" >&2; exit 1; }
# shellcheck source=tools/lsan_tracer.sh
source "$root/tools/lsan_tracer.sh"
# The pictures are drawn as the game draws them by default (OpenGL), in
# whatever build and test preset runs this (the asan tests ask for SDL's
# software renderer, which rounds some edges otherwise).
export SDL_RENDER_DRIVER=opengl

# Each run: a script that takes pictures, with the options it is run with.
# A run named SCRIPT@TAG runs SCRIPT again, and each of its pictures gets
# _TAG before .png (main_menu.png on a tablet: main_menu_2048x1536.png).
declare -A runs=(
  [workshop_play.txt]="--scene 3"
  [wash_bay.txt]="--scene 4"
  [paint_booth.txt]="--scene 5"
  [decorate_car.txt]="--scene 6"
  [fruit_from_stage.txt]="--scene 4"
  [puzzle_from_stage.txt]="--scene 5"
  [assisted_workshop.txt]="--assisted --scene 3"
  [assisted_corner.txt]=""
  [autoplay_tour.txt]="--autoplay"
  [opening.txt]=""
  [opening.txt@2048x1536]="--size 2048x1536"
  [opening.txt@2340x1080]="--size 2340x1080"
  [menu_popups.txt]=""
  [consent_first_run.txt]=""
  [consent_first_run.txt@fr_2048x1536]="--language fr --size 2048x1536"
  [grownups_gate.txt]=""
  [grownups_gate.txt@2048x1536]="--size 2048x1536 --seed 1"
  [grownups_corner.txt]=""
  [grownups_corner.txt@de]="--language de"
  [grownups_corner.txt@2048x1536]="--size 2048x1536"
)
# Runs that start as a later launch: their data folder's store holds the
# privacy panel seen and the consent answered (prefs.json, written before
# the run); every other run is a first run, on an empty data folder.
later_store='{"AdsPopUp":1,"ConsentSet":1}'
declare -A later=(
  [opening.txt]=1 [opening.txt@2048x1536]=1 [opening.txt@2340x1080]=1
  [menu_popups.txt]=1
  [grownups_gate.txt]=1 [grownups_gate.txt@2048x1536]=1
  [grownups_corner.txt]=1 [grownups_corner.txt@de]=1 [grownups_corner.txt@2048x1536]=1
)
# Pictures that another command makes, skipped here knowingly: the browser
# test (tools/web_test.sh, tests/browser/) takes the accident, the loading
# screen and the page held upright in a browser at a phone's shape.
made_elsewhere=(browser_phone_844x390.png browser_loading_844x390.png browser_upright_390x844_ratio3.png)

if [ -z "$program" ] || [ -z "$picture_diff" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target carmakeover picture_diff) >&2 ||
    fail "the release build failed"
  [ -n "$program" ] || program="$root/build/release/carmakeover"
  [ -n "$picture_diff" ] || picture_diff="$root/build/release/tests/picture_diff"
fi

# Each script runs in a folder of its own: the programs by their full names.
program=$(realpath "$program")
picture_diff=$(realpath "$picture_diff")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
made=()
for run in "${!runs[@]}"; do
  script=${run%%@*}
  tag=""
  [ "$script" = "$run" ] || tag="_${run#*@}"
  grep -q '^screenshot build/' "$root/docs/scripts/$script" ||
    fail "docs/scripts/$script takes no picture into build/ (its entry here is out of date)"
  for attempt in 1 2; do
    rm -rf "${work:?}/$run"
    mkdir -p "$work/$run/build" "$work/$run/data"
    [ -z "${later[$run]+x}" ] || echo "$later_store" >"$work/$run/data/prefs.json"
    # shellcheck disable=SC2086  # the options are words
    if (cd "$work/$run" && "$program" --offscreen --content "$root/content" --data-dir "$work/$run/data" \
        ${runs[$run]} --script "$root/docs/scripts/$script") >"$work/$run.log" 2>&1; then
      break
    fi
    if [ "$attempt" -eq 1 ] && lsan_tracer_crashed "$work/$run.log"; then
      echo "screenshots: run $run: the leak checker's tracer crashed at exit; running it once more" >&2
      continue
    fi
    cat "$work/$run.log" >&2
    fail "docs/scripts/$script (run $run) failed"
  done
  for picture in "$work/$run"/build/*.png; do
    named="$work/$run/build/$(basename "$picture" .png)$tag.png"
    [ "$picture" = "$named" ] || mv "$picture" "$named"
    made+=("$named")
  done
done
# Every script that takes a picture has its entry above.
for script in "$root"/docs/scripts/*.txt; do
  name=$(basename "$script")
  if grep -q '^screenshot ' "$script" && [ -z "${runs[$name]+x}" ]; then
    fail "docs/scripts/$name takes pictures but has no entry in tools/screenshots.sh"
  fi
done

# Every picture in docs/screenshots/ is made by a run above or elsewhere,
# and a page shows it.
declare -A known=()
for picture in "${made[@]}"; do known[$(basename "$picture")]=1; done
for name in "${made_elsewhere[@]}"; do known[$name]=1; done
pages=("$root/README.md" "$root"/docs/*.md)
[ ! -f "$root/docs/screenshots/README.md" ] || pages+=("$root/docs/screenshots/README.md")
for committed in "$root"/docs/screenshots/*.png; do
  name=$(basename "$committed")
  [ -n "${known[$name]+x}" ] || fail "docs/screenshots/$name is made by no run here (a script, or git rm it)"
done
for name in "${!known[@]}"; do
  grep -qF "$name" "${pages[@]}" || fail "docs/screenshots/$name is shown by no page (README.md, docs/*.md, docs/screenshots/README.md)"
done

different=0
for picture in "${made[@]}"; do
  committed="$root/docs/screenshots/$(basename "$picture")"
  if [ -f "$committed" ] && "$picture_diff" "$picture" "$committed" >&2; then continue; fi
  [ -f "$committed" ] || echo "screenshots: docs/screenshots/$(basename "$picture") is new" >&2
  different=$((different + 1))
  [ "$check" -eq 1 ] || cp "$picture" "$committed"
done
if [ "$check" -eq 0 ]; then
  echo "screenshots: made ${#made[@]} pictures; $different of them differed and are new in docs/screenshots/"
elif [ "$different" -gt 0 ]; then
  fail "$different of ${#made[@]} committed pictures are out of date: bash tools/screenshots.sh makes them again"
else
  echo "screenshots: the ${#made[@]} committed pictures that scripts make are current"
fi
