#!/usr/bin/env bash
# Makes a program's manual page from its own --help and --version with help2man, so that the
# page cannot drift from the program, and its compressed copy for installing.
#   make-man-page.sh PROGRAM NAME "WHAT IT IS" OUT.1 [INCLUDE.h2m] [--subcommands]
# With --subcommands (vixo), each command listed under "Commands:" in the help gets a section
# with its own --help, so that the page names every option of every command.
set -euo pipefail
program=$1 name=$2 what=$3 out=$4 include=${5:-} subcommands=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Help text as groff that shows it as it stands.
verbatim() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }

: >"$work/include.h2m"
[ -n "$include" ] && cat "$include" >>"$work/include.h2m"
if [ "$subcommands" = --subcommands ]; then
    {
        echo "[COMMANDS]"
        for command in $("$program" --help | sed -n '/^Commands:/,/^$/p' |
                         sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | uniq); do
            echo ".SS $command"
            echo ".nf"
            "$program" "$command" --help | verbatim
            echo ".fi"
        done
    } >>"$work/include.h2m"
fi
help2man --no-info --no-discard-stderr --name="$what" --include="$work/include.h2m" \
         --output="$out" "$program"
gzip -9nc "$out" >"$out.gz"
