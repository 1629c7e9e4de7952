#!/usr/bin/env bash
# Start-up time of the editor and the converter against a bare main window of the same toolkit:
# under Xvfb with openbox, each program is started RUNS times and the time from its start to
# its first viewable top-level window is taken from outside (bin/FirstWindow, which follows
# the X server's window events and asks it nothing while the program starts). The programs
# take turns (bare window, text window, editor, converter, again) so that whatever else the
# machine does falls on all alike. Prints the median of each and the ratio to the bare window;
# beside it the ratio to a bare window that shows one line of text of the programs' kind
# (bin/TextWindow: full-width digits, a status message), which pays the toolkit's cost of a
# first text as the programs do. Single runs scatter widely on a shared machine (a third either
# way): take 30 runs or more.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]        (defaults: build, 30)
#
# Needs xvfb and openbox (apt-get install xvfb openbox). A desktop session has a message bus;
# without one the toolkit starts a helper program to look for it in the middle of the start
# (and fails): the script runs itself in a bus session of its own when none is there.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-30}
bin="$build/bin"
for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 1; }
done
for program in Vixo_NQ Kelmo_NQ BareWindow TextWindow FirstWindow; do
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
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# Settings and undo snapshots of the runs stay in the scratch folder. Each run starts from an
# empty one, as a first start: a run is ended from outside, which leaves its undo folder for
# the next start to clear away.
export VIXO_NQ_HOME=$scratch/home

measure() {
    rm -rf "$VIXO_NQ_HOME"
    mkdir -p "$VIXO_NQ_HOME"
    # The X server and the window manager let go of the last program's windows first: that
    # work would otherwise fall on the start of the next program.
    sleep 0.2
    "$bin/FirstWindow" "$bin/$1"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

programs=(BareWindow TextWindow Vixo_NQ Kelmo_NQ)
# One turn to warm the file cache.
for program in "${programs[@]}"; do measure "$program" >/dev/null; done
declare -A times
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do times[$program]+="$(measure "$program") "; done
done
declare -A result
for program in "${programs[@]}"; do
    result[$program]=$(printf '%s\n' ${times[$program]} | median)
    echo "$program: ${times[$program]}ms -> median ${result[$program]} ms"
done
for program in Vixo_NQ Kelmo_NQ; do
    awk -v p="$program" -v a="${result[$program]}" -v b="${result[BareWindow]}" \
        -v t="${result[TextWindow]}" \
        'BEGIN { printf "%s: %.2f times the bare window (%.2f times the window with text)\n", p, a / b, a / t }'
done
