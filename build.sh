#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what the project needs (as root, or
# through sudo for apt-get alone), builds it, then either starts the game or runs every test.
#   ./build.sh play [game flags...]
#   ./build.sh test
#   ./build.sh fuzz [seconds per target]   (CI: every parser of outside data under libFuzzer)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake g++ pkg-config make
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libwebp-dev libfreetype-dev libharfbuzz-dev
  libzip-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libssl-dev libicu-dev
  libcpp-httplib-dev
  fonts-noto-core fonts-noto-cjk fonts-thai-tlwg fonts-noto-color-emoji
  wordnet-base
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool imagemagick zip clang libclang-rt-14-dev
)

install_packages() { tools/install-packages.sh "${PACKAGES[@]}"; }

source tools/compiler-launcher.sh

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER_FLAGS[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in
  play)
    install_packages
    configure_and_build build
    exec ./build/app/duoglyph "$@"
    ;;
  test)
    install_packages
    configure_and_build build
    export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  fuzz)
    install_packages
    seconds=${1:-15}
    CC=clang CXX=clang++ configure_and_build build-fuzz -DDUOGLYPH_FUZZ=ON -DDUOGLYPH_TESTS=OFF -DDUOGLYPH_BENCH=OFF
    for target in build-fuzz/fuzz/fuzz_*; do
      [ -x "$target" ] || continue
      echo "fuzzing $(basename "$target") for ${seconds}s"
      if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$target-" > "$target.log" 2>&1; then
        tail -n 40 "$target.log"
        echo "$(basename "$target") found a crash" >&2
        exit 1
      fi
      tail -n 1 "$target.log"
    done
    ;;
  *)
    echo "usage: $0 play [game flags...] | test | fuzz [seconds]" >&2
    exit 2
    ;;
esac
