#!/usr/bin/env bash
# The content shipped with the programs is drawn from scripts kept beside it: the mark sets
# marks/NAME.stzk from marks/NAME.vxs (each mark in its box of the page, cut by "vixo marks"),
# the sample pages examples/pages/NAME.svxo with their figure and braille text files from
# examples/pages/NAME.vxs.
# This rebuilds them with a built vixo; with --check it only compares them with what the
# scripts draw now and fails on any difference (the test suite runs it so).
#   tools/shipped-content.sh [--check] VIXO
set -uo pipefail
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
vixo=${1:?usage: tools/shipped-content.sh [--check] VIXO}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# take BUILT SHIPPED: copies the built file over the shipped one, or compares them.
take() {
    if [ "$check" = 1 ]; then
        cmp -s "$1" "$2" || { echo "FAIL: ${2#"$source_dir"/} is not what its script draws" \
                                   "(rebuild: tools/shipped-content.sh $vixo)" >&2
                              failures=$((failures + 1)); }
    else
        cp "$1" "$2"
    fi
}

for script in "$source_dir"/marks/*.vxs; do
    name=$(basename "$script" .vxs)
    "$vixo" draw "$script" -o "$work/$name.svxo" >/dev/null &&
        "$vixo" marks "$work/$name.svxo" -o "$work/$name.stzk" ||
        { echo "FAIL: $script does not make a mark set" >&2; failures=$((failures + 1)); continue; }
    take "$work/$name.stzk" "$source_dir/marks/$name.stzk"
done
for script in "$source_dir"/examples/pages/*.vxs; do
    name=$(basename "$script" .vxs)
    "$vixo" draw "$script" -o "$work/$name.svxo" >/dev/null ||
        { echo "FAIL: $script does not draw" >&2; failures=$((failures + 1)); continue; }
    # The page, its figure file and its braille text file (pages without braille have none).
    for ext in svxo sezi stnj; do
        shipped="$source_dir/examples/pages/$name.$ext"
        if [ -f "$work/$name.$ext" ]; then
            take "$work/$name.$ext" "$shipped"
        elif [ -f "$shipped" ]; then
            if [ "$check" = 1 ]; then
                echo "FAIL: ${shipped#"$source_dir"/} is more than its script draws" >&2
                failures=$((failures + 1))
            else
                rm -f "$shipped"
            fi
        fi
    done
done
[ "$failures" = 0 ]
