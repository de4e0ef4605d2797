#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly, with Debian's Emscripten)
# into build/web/ and serves it on this machine:
#
#   bash tools/web.sh                # build, then serve on 127.0.0.1 (a free port, printed)
#   bash tools/web.sh --build-only   # build only (the browser test uses this)
#   bash tools/web.sh --port 8123    # serve on that port (one line and exit 1 when it is taken)
#
# What it serves is build/web-site/, the game's files alone (made by
# tools/web_site.py, served by tools/web_server.py): the folder to copy to a
# web host.
#
# It installs the Debian packages it needs (Emscripten, Chromium for the
# browser test) and builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and
# FreeType from Debian's source packages for WebAssembly, once: they are
# cached under ~/.cache/carmakeover-web/, keyed by their versions and the
# options they are built with (only the parts the game uses). The
# sources are fetched through a private apt folder; /etc/apt is not changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source tools/apt.sh   # apt_get: waits for another apt's locks

serve=1
port=0   # a free one
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port)
      port=${2:-}
      [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] ||
        { echo "web: --port needs a port number from 1 to 65535" >&2; exit 2; }
      shift ;;
    *) echo "web: unknown option $1 (--build-only, --port N)" >&2; exit 2 ;;
  esac
  shift
done

fail() { echo "web: $*" >&2; exit 1; }
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-3}

# --- the Debian packages ----------------------------------------------------

bash tools/install_deps.sh || fail "installing the build's dependencies failed"
# brotli: the site's precompressed copies.
web_packages=(emscripten chromium brotli)
command -v npm >/dev/null || web_packages+=(npm)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's Emscripten: its own Python, and its acorn where Node finds it.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- the SDL libraries, from Debian's sources, once --------------------------

cache="${XDG_CACHE_HOME:-$HOME/.cache}/carmakeover-web"
apt_dir="$cache/apt"
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype)

source_versions() {
  local p
  for p in "${sources[@]}"; do
    echo "$p $(apt-cache "${apt_options[@]}" showsrc "$p" | sed -n 's/^Version: //p' | head -1)"
  done
}

mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# Two clones at once take turns here: the second finds the libraries built.
exec 8>"$cache/libs.lock"
flock 8
# The system's package sources, as source-package sources.
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/*.sources >"$apt_dir/sources.list.d/debian-src.sources"
if [ -z "$(find "$apt_dir/lists" -name '*Sources*' -mtime -7 2>/dev/null | head -1)" ]; then
  apt_get --as-me "${apt_options[@]}" update >"$cache/apt-update.log" 2>&1 || { cat "$cache/apt-update.log" >&2; fail "apt-get update (sources) failed"; }
fi
versions="$(source_versions)"
# The key: the sources' versions and this recipe.
key="$( (echo "$versions"; sed -n '/^build_libraries()/,/^}/p' "$0") | sha1sum | cut -c1-12)"
prefix="$cache/libs-$key"

build_libraries() {  # unpacks and builds every library into $prefix
  local work="$cache/work-$key"
  rm -rf "$work" "$prefix.partial"
  mkdir -p "$work"
  (cd "$work" && apt_get --as-me "${apt_options[@]}" source "${sources[@]}") >"$work/source.log" 2>&1 ||
    { cat "$work/source.log" >&2; fail "apt-get source failed"; }
  local find=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "-DCMAKE_INSTALL_PREFIX=$prefix.partial"
              "-DCMAKE_FIND_ROOT_PATH=$prefix.partial" -G Ninja)
  one() {  # NAME-GLOB CMAKE-OPTIONS...
    local dir
    dir=$(find "$work" -maxdepth 1 -type d -name "$1" | head -1)
    [ -n "$dir" ] || fail "no source folder $1"
    shift
    echo "web: building $(basename "$dir")"
    (emcmake cmake -S "$dir" -B "$dir/build-web" "${find[@]}" "$@" && cmake --build "$dir/build-web" -j "$jobs" &&
      cmake --install "$dir/build-web") >"$dir.log" 2>&1 || { tail -40 "$dir.log" >&2; fail "building $(basename "$dir") failed"; }
  }
  # Only what the game uses: video, render, events, timers, audio, files and
  # the web address opener; no game controllers, force feedback, sensors,
  # battery, locale or folder queries, and no dummy or offscreen drivers.
  one 'libsdl2-2*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
      -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
      -DSDL_FILESYSTEM=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  one 'freetype-*' -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_ZLIB=ON \
      -DFT_DISABLE_BROTLI=ON
  # Pictures: SVG (the content) and PNG (screenshots) only.
  one 'libsdl2-image-*' -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
      -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
      -DSDL2IMAGE_XV=OFF
  # With stb_image the library needs no JPEG or PNG package, but its
  # installed package file still asks for them.
  sed -i -e 's/^\( *\)\(find_dependency(\(JPEG\|PNG\)\)/\1# \2/' -e 's/^\( *\)\(find_package(\(JPEG\|PNG\)\)/\1# \2/' \
      "$prefix.partial"/lib/cmake/SDL2_image/*.cmake
  one 'libsdl2-mixer-*' -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
      -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
      -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
  one 'libsdl2-ttf-*' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
  # The game's JSON library is header-only: its headers and package file.
  mkdir -p "$prefix.partial/include" "$prefix.partial/share/cmake"
  cp -r /usr/include/nlohmann "$prefix.partial/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix.partial/share/cmake/"
  mv "$prefix.partial" "$prefix"
  rm -rf "$work"
}

if [ ! -d "$prefix" ]; then
  echo "web: building the SDL libraries for WebAssembly (once; cached in $prefix)"
  echo "$versions" | sed 's/^/web:   /'
  start=$SECONDS
  build_libraries
  echo "web: the libraries took $((SECONDS - start)) s"
fi
exec 8>&-

# --- the game ----------------------------------------------------------------

mkdir -p build
# Two builds in one clone (the browser test's and a reader's) take turns.
exec 7>build/web.lock
flock 7
# CMake keeps where it found the libraries: a build made with another set
# of them is configured afresh.
if [ -f build/web/CMakeCache.txt ] && ! grep -qxF "SDL2_DIR:PATH=$prefix/lib/cmake/SDL2" build/web/CMakeCache.txt; then
  rm -rf build/web/CMakeCache.txt build/web/CMakeFiles
fi
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_FIND_ROOT_PATH=$prefix" \
  -DCARMAKEOVER_BENCH=OFF >build/web-configure.log 2>&1 || { cat build/web-configure.log >&2; fail "configuring the web build failed"; }
cmake --build build/web -j "$jobs" || fail "the web build failed"
python3 tools/web_site.py build/web build/web-site || fail "making the site folder failed"
exec 7>&-

if [ "$serve" -eq 1 ]; then
  # It prints the address once it is really bound there.
  exec python3 tools/web_server.py build/web-site --port "$port"
fi
