#!/bin/sh
# The whole-game play script's processor time against its game time: the real executable plays
# scripts/play/whole-game.txt headless with its storage on a RAM disk (/dev/shm), so the figure is
# the game's own work and not the disk's. Prints user and system seconds, the game's seconds
# (frames times the step) and how many times faster than real time that is.
#   scripts/whole-game-cpu.sh [BUILD_DIR] [RUNS]   (defaults: build, 1)
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
runs=${2:-1}
step=0.0166666667
exe=$build/roadhero
[ -x "$exe" ] || { echo "no $exe: build the default preset first" >&2; exit 2; }
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    dir=$(mktemp -d /dev/shm/whole-game-cpu.XXXXXX)
    /usr/bin/time -f '%U %S' -o "$dir/time" "$exe" --headless --seed 1 --clock 2027-01-05T08:00:00Z \
        --fixed-step "$step" --storage "$dir/storage" --script "$repo/scripts/play/whole-game.txt" \
        >"$dir/out" 2>&1 && rc=0 || rc=$?
    frames=$(sed -n 's/.*host: stopped after \([0-9]*\) frames.*/\1/p' "$dir/out" | tail -n 1)
    presses=$(grep -c 'autoplay: press ' "$dir/out" || true)
    read -r user sys <<EOF
$(tail -n 1 "$dir/time")
EOF
    awk -v u="$user" -v s="$sys" -v f="${frames:-0}" -v st="$step" -v p="$presses" -v rc="$rc" 'BEGIN {
        g = f * st; c = u + s;
        printf "user %.2f s  sys %.2f s  game %.0f s (%d frames)  %.0fx real time  %d presses  exit %d\n", u, s, g, f, (c > 0 ? g / c : 0), p, rc }'
    rm -rf "$dir"
done
