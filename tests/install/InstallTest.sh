#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs: the programs
# side by side, the menu entries (desktop-file-validate), the document types (xmllint), the
# icons, the man page with every subcommand, and the Debian package's contents and
# dependencies.
#   InstallTest.sh BUILD_DIR VIXO
set -uo pipefail
build=$1
vixo=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate xmllint; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/dev.sh installs it)" >&2; exit 1; }
done

cmake --install "$build" --prefix "$prefix/usr" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
share="$prefix/usr/share"

for file in bin/Vixo_NQ bin/Kelmo_NQ bin/vixo \
            share/vixo-nq/examples/sample.svxo share/vixo-nq/examples/house.jpg \
            share/applications/vixo-nq.desktop share/applications/kelmo-nq.desktop \
            share/mime/packages/vixo-nq.xml \
            share/icons/hicolor/scalable/apps/vixo-nq.svg \
            share/icons/hicolor/scalable/apps/kelmo-nq.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-vixo-svxo.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-vixo-stzk.svg \
            share/man/man1/vixo.1; do
    [ -s "$prefix/usr/$file" ] || fail "$file not installed"
done
[ -x "$prefix/usr/bin/Kelmo_NQ" ] || fail "the converter is not beside the editor"

# desktop-file-validate prints hints too; any output is a finding.
for entry in vixo-nq kelmo-nq; do
    out=$(desktop-file-validate "$share/applications/$entry.desktop" 2>&1) || fail "$entry.desktop: $out"
    [ -z "$out" ] || fail "$entry.desktop: $out"
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$share/applications/$entry.desktop")
    [ -x "$prefix/usr/bin/$exec" ] || fail "$entry.desktop starts '$exec', which is not installed"
    icon=$(sed -n 's/^Icon=//p' "$share/applications/$entry.desktop")
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry.desktop: no icon '$icon'"
done
grep -q '^MimeType=.*application/x-vixo-svxo;' "$share/applications/vixo-nq.desktop" ||
    fail "the editor does not handle the document type"

mime="$share/mime/packages/vixo-nq.xml"
xmllint --noout "$mime" || fail "vixo-nq.xml is not well-formed"
for svg in "$share"/icons/hicolor/scalable/*/*.svg; do
    xmllint --noout "$svg" || fail "$svg is not well-formed"
done
glob() { xmllint --xpath "string(//*[local-name()='mime-type'][@type='$1']/*[local-name()='glob']/@pattern)" "$mime"; }
[ "$(glob application/x-vixo-svxo)" = "*.svxo" ] || fail "no *.svxo glob"
[ "$(glob application/x-vixo-stzk)" = "*.stzk" ] || fail "no *.stzk glob"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses vixo-nq.xml"
    grep -q '^\*\.svxo$\|:\*\.svxo$' "$share/mime/globs2" 2>/dev/null || fail "*.svxo not in the built database"
fi

# Every subcommand that vixo --help lists has its section in the man page.
page="$share/man/man1/vixo.1"
commands=$("$vixo" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || fail "vixo --help lists no commands"
for command in $commands; do
    grep -q "^\.BR $command " "$page" || fail "the man page has no section for '$command'"
done
if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "the man page: $warnings"
fi

# The Debian package: the same files, and the runtime packages as its dependencies.
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
    packages="$prefix/packages"
    (cd "$build" && cpack -G DEB -B "$packages" >/dev/null 2>&1) || fail "cpack -G DEB"
    deb=$(ls "$packages"/vixo-nq_*.deb 2>/dev/null | head -1)
    if [ -n "$deb" ]; then
        contents=$(dpkg-deb -c "$deb")
        for file in ./usr/bin/Vixo_NQ ./usr/bin/Kelmo_NQ ./usr/bin/vixo \
                    ./usr/share/applications/vixo-nq.desktop ./usr/share/mime/packages/vixo-nq.xml \
                    ./usr/share/man/man1/vixo.1; do
            grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
        done
        depends=$(dpkg-deb -f "$deb" Depends)
        for package in libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic; do
            grep -q "$package" <<<"$depends" || fail "the package does not depend on $package"
        done
    else
        fail "cpack made no vixo-nq_*.deb"
    fi
fi

[ $failures -eq 0 ] && echo "install checks passed"
exit $((failures > 0))
