#!/usr/bin/env bash
# check_install.sh <build dir> <scratch prefix> <application id>
# Installs the build into the scratch prefix and checks what a Linux desktop needs there.
set -euo pipefail
build=$1
prefix=$2
id=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
    if [ ! -f "$prefix/$1" ]; then
        echo "missing: $1"
        status=1
    fi
}
expect bin/sorvanta
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
for size in 16 32 48; do
    expect "share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ]; then
        got=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
        case $got in
        "PNG image data, $size x $size,"*) ;;
        *)
            echo "wrong icon for ${size}x${size}: $got"
            status=1
            ;;
        esac
    fi
done
[ -x "$prefix/bin/sorvanta" ] || { echo "not executable: bin/sorvanta"; status=1; }
[ $status -eq 0 ] || exit $status

# The entry starts the installed program by name and shows the installed icon.
for line in 'Exec=sorvanta' "Icon=$id"; do
    grep -qx "$line" "$prefix/share/applications/$id.desktop" || {
        echo "the desktop entry lacks $line"
        exit 1
    }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
# Checks the metainfo together with the desktop entry and the icons it points to.
appstreamcli validate-tree --no-net "$prefix"
