#!/usr/bin/env bash
# Start-up time of the editor and the converter against a bare main window of the same toolkit:
# each program is started RUNS times under Xvfb with openbox, and the time from the start to
# its first visible (mapped) top-level window is taken from outside by polling the X server.
# Prints the median of each and the ratio to the bare window.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]        (defaults: build, 10)
#
# Needs xvfb, openbox and xdotool (apt-get install xvfb openbox xdotool).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-10}
bin="$build/bin"
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 1; }
done
for program in Vixo_NQ Kelmo_NQ BareWindow; do
    [ -x "$bin/$program" ] || { echo "startup.sh: $bin/$program is missing (build first)" >&2; exit 1; }
done

scratch=$(mktemp -d)
display=:$((90 + RANDOM % 9))
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# Settings and undo snapshots of the runs stay in the scratch folder.
export VIXO_NQ_HOME=$scratch/home
mkdir -p "$VIXO_NQ_HOME"

now_ms() { date +%s%3N; }

# Milliseconds from the start of the program until a visible window of its process exists.
measure() {
    local program=$1 start pid elapsed
    start=$(now_ms)
    "$bin/$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then echo "startup.sh: $program ended early" >&2; exit 1; fi
        if [ $(( $(now_ms) - start )) -gt 20000 ]; then echo "startup.sh: $program showed no window" >&2; exit 1; fi
    done
    elapsed=$(( $(now_ms) - start ))
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    echo "$elapsed"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A result
for program in BareWindow Vixo_NQ Kelmo_NQ; do
    measure "$program" >/dev/null  # one run to warm the file cache
    times=()
    for _ in $(seq "$runs"); do times+=("$(measure "$program")"); done
    result[$program]=$(printf '%s\n' "${times[@]}" | median)
    echo "$program: ${times[*]} ms -> median ${result[$program]} ms"
done
for program in Vixo_NQ Kelmo_NQ; do
    awk -v p="$program" -v a="${result[$program]}" -v b="${result[BareWindow]}" \
        'BEGIN { printf "%s: %.2f times the bare window\n", p, a / b }'
done
