#!/usr/bin/env bash
# Makes the documentation's pictures: every script in docs/scripts/ that
# takes pictures runs offscreen, each on a fresh data folder, in a folder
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
# The pictures are drawn as the game draws them by default (OpenGL), in
# whatever build and test preset runs this (the asan tests ask for SDL's
# software renderer, which rounds some edges otherwise).
export SDL_RENDER_DRIVER=opengl

# Each script that takes pictures, with the options it is run with.
declare -A runs=(
  [workshop_play.txt]="--scene 3"
  [wash_bay.txt]="--scene 4"
  [paint_booth.txt]="--scene 5"
  [assisted_workshop.txt]="--assisted --scene 3"
  [assisted_corner.txt]=""
  [autoplay_tour.txt]="--autoplay"
)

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
for script in "${!runs[@]}"; do
  grep -q '^screenshot build/' "$root/docs/scripts/$script" ||
    fail "docs/scripts/$script takes no picture into build/ (its entry here is out of date)"
  mkdir -p "$work/$script/build"
  # shellcheck disable=SC2086  # the options are words
  (cd "$work/$script" && "$program" --offscreen --content "$root/content" --data-dir "$work/$script/data" \
      ${runs[$script]} --script "$root/docs/scripts/$script") >"$work/$script.log" 2>&1 ||
    { cat "$work/$script.log" >&2; fail "docs/scripts/$script failed"; }
  for picture in "$work/$script"/build/*.png; do made+=("$picture"); done
done
# Every script that takes a picture has its entry above.
for script in "$root"/docs/scripts/*.txt; do
  name=$(basename "$script")
  if grep -q '^screenshot ' "$script" && [ -z "${runs[$name]+x}" ]; then
    fail "docs/scripts/$name takes pictures but has no entry in tools/screenshots.sh"
  fi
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
