#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when something is missing.
# Idempotent and quiet when everything is there.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  nlohmann-json3-dev
  libsdl2-dev
  libsdl2-image-dev
  libsdl2-ttf-dev
  libsdl2-mixer-dev
  fonts-wqy-microhei
  xvfb
  libcurl4-openssl-dev
  libcpp-httplib-dev  # tests only: the loopback stand-in for the game server
  clang-14            # fuzzing: the fuzz preset builds with clang
  libclang-rt-14-dev  # fuzzing: libFuzzer and the sanitizer runtimes that -fsanitize=fuzzer links
  python3-cairo       # art: scripts/gen_art.py draws the pictures (outputs are committed)
  librsvg2-bin        # art: rsvg-convert, for pictures kept as SVG
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "setup: need root (or sudo) to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
