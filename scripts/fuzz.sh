#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz) and runs them all at once for SECONDS each
# (default 300), each on its committed seeds (fuzz/corpus/<target>) and past findings
# (fuzz/regressions/<target>). New inputs go to a temporary corpus, never into the committed
# folders. A crash, leak, timeout or failed check fails the run; its input is copied to
# fuzz/findings/<target>/ for a look (move it to fuzz/regressions/<target>/ once fixed).
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
targets=(save_record config_text skill_buff_params http_reply native_callback script_lines skill_desc_text)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  dict=fuzz/dict/$t.dict
  [ -f "$dict" ] || dict=fuzz/dict/json.dict  # the two JSON targets share one
  # Save files are the longest inputs (a few kB); 16 kB leaves room to grow them.
  ./build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$dict" -artifact_prefix="$work/$t/artifacts/" \
    "$work/$t/corpus" "fuzz/corpus/$t" "fuzz/regressions/$t" >"$work/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
passed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz $t: ok, $(grep -E '^Done [0-9]+ runs' "$work/$t/log" | tail -1)"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FAILED" >&2
    grep -E -A25 '^==[0-9]+==ERROR|runtime error|fuzz check failed|ALARM|out-of-memory' "$work/$t/log" | head -60 >&2 || tail -40 "$work/$t/log" >&2
    if compgen -G "$work/$t/artifacts/*" >/dev/null; then
      mkdir -p "fuzz/findings/$t"
      cp "$work/$t/artifacts/"* "fuzz/findings/$t/"
      echo "fuzz $t: input kept in fuzz/findings/$t/" >&2
    fi
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
