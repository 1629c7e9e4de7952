#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs: the programs
# side by side, the menu entries (desktop-file-validate) with their window classes, the
# document types (xmllint) and their handlers, the icons, the thumbnailer, the manual pages
# naming every option of every subcommand, --help and --version without a display, and the
# Debian package: its contents, its dependencies, lintian without errors, stripped programs
# without a path of the build tree in them.
#   InstallTest.sh BUILD_DIR VIXO
# VIXO_INSTRUMENTED=1 marks a sanitizer or fuzzing build, whose programs name their sources.
set -uo pipefail
build=$1
vixo=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate xmllint groff; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/dev.sh installs it)" >&2; exit 1; }
done

cmake --install "$build" --prefix "$prefix/usr" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
share="$prefix/usr/share"

for file in bin/Vixo_NQ bin/Kelmo_NQ bin/vixo \
            share/vixo-nq/examples/sample.svxo share/vixo-nq/examples/house.jpg \
            share/vixo-nq/docs/vixo-nq-manual.md share/doc/vixo-nq/copyright \
            share/doc/vixo-nq/changelog.gz \
            share/applications/vixo-nq.desktop share/applications/kelmo-nq.desktop \
            share/mime/packages/vixo-nq.xml share/thumbnailers/vixo-nq.thumbnailer \
            share/icons/hicolor/scalable/apps/vixo-nq.svg \
            share/icons/hicolor/scalable/apps/kelmo-nq.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-vixo-svxo.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-vixo-stzk.svg \
            share/man/man1/vixo.1.gz share/man/man1/Vixo_NQ.1.gz share/man/man1/Kelmo_NQ.1.gz; do
    [ -s "$prefix/usr/$file" ] || fail "$file not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    for icon in vixo-nq kelmo-nq; do
        png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
        [ "$(file -b "$png" 2>/dev/null | sed -n 's/.*PNG image data, \([0-9]*\) x \([0-9]*\).*/\1x\2/p')" = "${size}x${size}" ] ||
            fail "no ${size}x${size} PNG icon $icon"
    done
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
# The window class is the program's, as the windows carry it (their application name).
for pair in vixo-nq:Vixo_NQ kelmo-nq:Kelmo_NQ; do
    grep -qx "StartupWMClass=${pair#*:}" "$share/applications/${pair%%:*}.desktop" ||
        fail "${pair%%:*}.desktop: no StartupWMClass=${pair#*:}"
done

# --help and --version print and end, also without a display.
for program in Vixo_NQ Kelmo_NQ; do
    for option in --help --version; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 \
              "$prefix/usr/bin/$program" $option 2>&1) || fail "$program $option: $out"
        grep -q "$program" <<<"$out" || fail "$program $option does not name the program: $out"
    done
done

mime="$share/mime/packages/vixo-nq.xml"
xmllint --noout "$mime" || fail "vixo-nq.xml is not well-formed"
for svg in "$share"/icons/hicolor/scalable/*/*.svg; do
    xmllint --noout "$svg" || fail "$svg is not well-formed"
done
glob() { xmllint --xpath "string(//*[local-name()='mime-type'][@type='$1']/*[local-name()='glob']/@pattern)" "$mime"; }
[ "$(glob application/x-vixo-svxo)" = "*.svxo" ] || fail "no *.svxo glob"
[ "$(glob application/x-vixo-vxo)" = "*.vxo" ] || fail "no *.vxo glob"
[ "$(glob application/x-vixo-stzk)" = "*.stzk" ] || fail "no *.stzk glob"
# Each type a menu entry opens is one of ours or a standard picture type, and both document
# types open in the editor.
for entry in vixo-nq kelmo-nq; do
    for type in $(sed -n 's/^MimeType=//p' "$share/applications/$entry.desktop" | tr ';' ' '); do
        case "$type" in
            image/*) ;;
            *) [ -n "$(glob "$type")" ] || fail "$entry.desktop opens $type, which no package declares" ;;
        esac
    done
done
for type in application/x-vixo-svxo application/x-vixo-vxo application/x-vixo-stzk; do
    grep -q "^MimeType=.*$type;" "$share/applications/vixo-nq.desktop" ||
        fail "the editor does not open $type"
done
if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses vixo-nq.xml"
    grep -q '^\*\.svxo$\|:\*\.svxo$' "$share/mime/globs2" 2>/dev/null || fail "*.svxo not in the built database"
fi

# The thumbnailer's command, run as a file manager runs it, gives a PNG that fits the size.
thumbnailer="$share/thumbnailers/vixo-nq.thumbnailer"
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
thumbnail="$prefix/thumbnail.png"
command_line=${exec_line//%i/$share/vixo-nq/examples/sample.svxo}
command_line=${command_line//%o/$thumbnail}
command_line=${command_line//%s/128}
(cd "$prefix/usr/bin" && PATH="$prefix/usr/bin:$PATH" eval "$command_line") ||
    fail "the thumbnailer's command failed: $command_line"
size=$(file -b "$thumbnail" 2>/dev/null | sed -n 's/.*PNG image data, \([0-9]*\) x \([0-9]*\).*/\1 \2/p')
[ -n "$size" ] && [ "$(tr ' ' '\n' <<<"$size" | sort -n | tail -1)" = 128 ] ||
    fail "the thumbnail is no PNG of 128 pixels: $size"
grep -q '^MimeType=.*application/x-vixo-svxo;' "$thumbnailer" || fail "no thumbnails of documents"

# The manual pages: made from the programs' help, so vixo's names every option of every
# subcommand that vixo --help lists.
render_page() { zcat "$share/man/man1/$1.1.gz" | groff -man -Tutf8 -ww 2>"$prefix/groff.err" | col -b; }
for program in vixo Vixo_NQ Kelmo_NQ; do
    render_page "$program" >"$prefix/$program.txt"
    [ -s "$prefix/groff.err" ] && fail "the page of $program: $(cat "$prefix/groff.err")"
    grep -q -- "--help" "$prefix/$program.txt" || fail "the page of $program lacks --help"
done
commands=$("$vixo" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u)
[ -n "$commands" ] || fail "vixo --help lists no commands"
for command in $commands; do
    grep -q "usage: vixo $command " "$prefix/vixo.txt" || fail "the man page has no section for '$command'"
    for option in $("$vixo" "$command" --help | grep -o -- '^  -[^ ]*\(, --[a-z-]*\)\?' | tr -d ','); do
        grep -q -- "$option" "$prefix/vixo.txt" || fail "the man page does not name '$command $option'"
    done
done

# The Debian package: the same files, and the runtime packages as its dependencies.
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
    packages="$prefix/packages"
    (cd "$build" && cpack -G DEB -B "$packages" >/dev/null 2>&1) || fail "cpack -G DEB"
    deb=$(ls "$packages"/vixo-nq_*.deb 2>/dev/null | head -1)
    if [ -n "$deb" ]; then
        contents=$(dpkg-deb -c "$deb")
        for file in ./usr/bin/Vixo_NQ ./usr/bin/Kelmo_NQ ./usr/bin/vixo \
                    ./usr/share/applications/vixo-nq.desktop ./usr/share/mime/packages/vixo-nq.xml \
                    ./usr/share/man/man1/vixo.1.gz ./usr/share/doc/vixo-nq/copyright \
                    ./usr/share/doc/vixo-nq/changelog.gz; do
            grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
        done
        depends=$(dpkg-deb -f "$deb" Depends)
        for package in libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic; do
            grep -q "$package" <<<"$depends" || fail "the package does not depend on $package"
        done
        grep -q ';' <<<"$(dpkg-deb -f "$deb" Description)" && fail "a ';' in the description"
        # Stripped programs, with no path of the build tree (or the sources) in them.
        unpacked="$prefix/unpacked"
        dpkg-deb -x "$deb" "$unpacked"
        source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
        for program in Vixo_NQ Kelmo_NQ vixo; do
            file -b "$unpacked/usr/bin/$program" | grep -q ', stripped' ||
                fail "$program is not stripped in the package"
            # The sanitizers keep every instrumented file's name in the program for their
            # reports, whatever the prefix maps say; a package is only ever made from a plain build.
            [ "${VIXO_INSTRUMENTED:-0}" = 1 ] && continue
            grep -q -a -e "$source" -e "$(cd "$build" && pwd)" "$unpacked/usr/bin/$program" &&
                fail "$program holds a path of the build tree"
        done
        if command -v lintian >/dev/null; then
            findings=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v -e '^running with root' -e '^N: ')
            grep -q '^E: ' <<<"$findings" && fail "lintian: $findings"
            [ -n "$findings" ] && echo "lintian: $findings" >&2
        else
            fail "lintian is missing (tools/dev.sh installs it)"
        fi
    else
        fail "cpack made no vixo-nq_*.deb"
    fi
fi

[ $failures -eq 0 ] && echo "install checks passed"
exit $((failures > 0))
