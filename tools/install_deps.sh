#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: only what is missing is installed; apt-get update runs once.
# It waits for another apt's locks (tools/apt.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/apt.sh"

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgl1-mesa-dri libegl-mesa0 libegl1 libpng-dev time
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libasound2-dev
  xvfb xdotool x11-utils openbox
  python3 sox libsox-fmt-all
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
