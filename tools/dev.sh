#!/usr/bin/env bash
# Sets up a Debian machine for Vixo NQ (installing only what is missing), builds, and then
# either starts the editor on a sample document (run) or runs every test (test).
set -euo pipefail

usage() { echo "usage: tools/dev.sh run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
action=$1
case "$action" in run|test) ;; *) usage ;; esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic xvfb xauth imagemagick
          desktop-file-utils libxml2-utils qt6-svg-dev libfontconfig-dev libx11-dev librsvg2-bin
          help2man lintian dpkg-dev)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ "$action" = test ]; then
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    exit $?
fi

sample="$root/examples/sample.svxo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "tools/dev.sh run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or under a virtual one: xvfb-run -a tools/dev.sh run" >&2
    exit 1
fi
# The editor writes its document back (saves, turning the page): it works on a copy, so that
# the sample in the repository stays as it is.
work="$build/run"
mkdir -p "$work"
cp "$sample" "$work/sample.svxo"
echo "Starting Vixo_NQ on a copy of examples/sample.svxo: $work/sample.svxo"
exec "$build/bin/Vixo_NQ" "$work/sample.svxo"
