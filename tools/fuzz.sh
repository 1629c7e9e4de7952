#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 600) on a copy of its seed corpus, one after
# the other. A crash stops that target and leaves its input in build-fuzz/findings/TARGET/;
# add it to tests/fuzz/corpus/TARGET once the fault is fixed. The last lines of each run
# (executions, coverage) go to build-fuzz/findings/TARGET.log.
#
#   tools/fuzz.sh [SECONDS]
set -euo pipefail

seconds=${1:-600}
case "$seconds" in ''|*[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2 ;; esac
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
targets=(DotFileFuzz SettingsFuzz DrawScriptFuzz BrailleFuzz PictureFuzz MarksFuzz SvgFuzz)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVIXO_FUZZ=ON -DVIXO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    cp -n "$root/tests/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
    echo "== $target: $seconds s"
    # Messages of refused inputs (scripts, pictures) go nowhere; crashes are still reported.
    if ! QT_QPA_PLATFORM=offscreen "$build/bin/$target" -max_total_time="$seconds" \
            -max_len=4096 -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
            -artifact_prefix="$findings/" "$corpus" >"$build/findings/$target.log" 2>&1; then
        status=1
        echo "   finding: see $findings/ and $build/findings/$target.log"
    fi
    grep -E "^#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|stat::average_exec_per_sec|cov:" \
        "$build/findings/$target.log" | tail -3 | sed 's/^/   /'
done
exit $status
