#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 600) on a copy of its seed corpus, one after
# the other. A crash stops that target and leaves its input in build-fuzz/findings/TARGET/;
# add it to tests/fuzz/corpus/TARGET once the fault is fixed. The last lines of each run
# (executions, coverage) go to build-fuzz/findings/TARGET.log. Each target runs with
# VIXO_NQ_HOME and its working folder in a scratch folder of its own, removed afterwards: an
# input that copies to the clipboard, saves a component or writes the preferences never
# reaches a developer's real files. The leak checker skips what tools/lsan-suppressions.txt
# names (the system's font library), as CI's sanitizer run does.
#
#   tools/fuzz.sh [SECONDS [TARGET...]]      (all targets unless some are named)
set -euo pipefail

seconds=${1:-600}
case "$seconds" in ''|*[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS [TARGET...]]" >&2; exit 2 ;; esac
shift || true
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
targets=(DotFileFuzz StreamedReadersFuzz SettingsFuzz PreferencesFuzz DrawScriptFuzz BrailleFuzz
         BrailleLabelsFuzz PictureFuzz MarksFuzz SvgFuzz FigureEditFuzz PasteFuzz)
if [ $# -gt 0 ]; then targets=("$@"); fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVIXO_FUZZ=ON -DVIXO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vixo-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings" "$scratch/$target/home"
    cp -n "$root/tests/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
    echo "== $target: $seconds s"
    # Messages of refused inputs (scripts, pictures) go nowhere; crashes are still reported.
    if ! (cd "$scratch/$target" &&
          VIXO_NQ_HOME="$scratch/$target/home" QT_QPA_PLATFORM=offscreen \
          LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0" \
          "$build/bin/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
              -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
              -artifact_prefix="$findings/" "$corpus" >"$build/findings/$target.log" 2>&1); then
        status=1
        echo "   finding: see $findings/ and $build/findings/$target.log"
    fi
    grep -E "^#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|stat::average_exec_per_sec|cov:" \
        "$build/findings/$target.log" | tail -3 | sed 's/^/   /'
done
exit $status
