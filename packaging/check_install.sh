#!/usr/bin/env bash
# check_install.sh <build dir> <scratch prefix> <application id> <project file>
#                  <install prefix> <bin dir> <module dir>
# Installs the build into the scratch prefix and checks what a Linux desktop needs there.
# It also starts the installed program on the project file through the desktop entry's
# command line, offscreen, and checks that the program opened it. The bin and module
# folders are relative to the prefix, as GNUInstallDirs gives them; the install prefix is the
# one the build was configured for, where the installed program looks for its module.
set -euo pipefail
build=$1
prefix=$2
id=$3
sample=$4
install_prefix=$5
bindir=$6
moduledir=$7
type=application/x-sorvanta-project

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
expect "share/mime/packages/$id.xml"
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
expect "$moduledir/sorvanta-workbook.so"
[ $status -eq 0 ] || exit $status

# Neither the installed program nor its module looks for libraries relative to where it lies
# (a copy of it would load what lies beside the copy) or to the current folder.
for binary in "$prefix/$bindir/sorvanta" "$prefix/$moduledir/sorvanta-workbook.so"; do
    paths=$(readelf -d "$binary" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
    if [ -n "$paths" ] && ! grep -qE '^/[^:$]*(:/[^:$]*)*$' <<<"$paths"; then
        echo "$binary searches for libraries in $paths"
        exit 1
    fi
done

# Installed anywhere but where the build was configured to install it, the program is a copy:
# it loads no module from the install folders beside it.
printf 'old' >"$prefix/old.xlsx"
refusal=0
QT_QPA_PLATFORM=offscreen "$prefix/$bindir/sorvanta" --export xlsx "$sample" "$prefix/old.xlsx" \
    2>"$prefix/refusal.log" || refusal=$?
if [ $refusal -ne 1 ] || [ "$(cat "$prefix/old.xlsx")" != old ] ||
    ! grep -q '无法载入生成Excel工作簿的组件' "$prefix/refusal.log"; then
    echo "the program installed away from $install_prefix loaded a module (exit $refusal):"
    cat "$prefix/refusal.log"
    exit 1
fi

# At its installed place (the scratch prefix put there in a mount namespace of its own), the
# installed program finds the workbook's module where it was installed. Only where such a
# namespace can be made, and where hiding the install prefix hides no library the program
# needs.
if ldd "$prefix/$bindir/sorvanta" | grep -qF " $install_prefix/" || [ ! -d "$install_prefix" ] ||
    ! unshare --mount --propagation private true 2>/dev/null; then
    echo "not checked: the installed program at $install_prefix (no mount namespace here)"
else
    QT_QPA_PLATFORM=offscreen unshare --mount --propagation private bash -c \
        'mount --bind "$1" "$2" && exec "$2/$3/sorvanta" --export xlsx "$4" "$5"' \
        _ "$prefix" "$install_prefix" "$bindir" "$sample" "$prefix/plan.xlsx"
    if [ "$(head -c 2 "$prefix/plan.xlsx")" != PK ]; then
        echo "the installed program wrote no workbook"
        exit 1
    fi
fi

entry="$prefix/share/applications/$id.desktop"
# The entry starts the installed program by name with the file it is given, shows the
# installed icon and handles project files; the metainfo says so too.
for line in 'Exec=sorvanta %f' "Icon=$id" "MimeType=$type;"; do
    grep -qxF "$line" "$entry" || {
        echo "the desktop entry lacks $line"
        exit 1
    }
done
grep -qF "<mediatype>$type</mediatype>" "$prefix/share/metainfo/$id.metainfo.xml" || {
    echo "the metainfo does not provide $type"
    exit 1
}

desktop-file-validate "$entry"
# Checks the metainfo together with the desktop entry and the icons it points to.
appstreamcli validate-tree --no-net "$prefix"

# The installed file type, built into a database as the package's trigger does: a project's
# name says its type.
messages=$(XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$prefix/share" \
    update-mime-database "$prefix/share/mime" 2>&1)
if [ -n "$messages" ] || ! grep -qxF "50:$type:*.sorvanta" "$prefix/share/mime/globs2"; then
    echo "the installed MIME database does not map *.sorvanta to $type: $messages"
    exit 1
fi

# The command line a desktop runs for a project: the Exec value split into words (the entry
# quotes nothing, so no unquoting applies) and %f replaced by the file's path, whole, even
# with blanks and Chinese characters in it.
project="$prefix/方案 一号.sorvanta"
cp "$sample" "$project"
exec_value=$(sed -n 's/^Exec=//p' "$entry")
case $exec_value in
*[\"\'\\\`\$]*)
    echo "the Exec line quotes or escapes, which this check does not unquote: $exec_value"
    exit 1
    ;;
esac
read -r -a words <<<"$exec_value"
command=()
for word in "${words[@]}"; do
    case $word in
    %f) command+=("$project") ;;
    *%*)
        echo "the Exec line has a field code other than %f: $exec_value"
        exit 1
        ;;
    *) command+=("$word") ;;
    esac
done
found=$(PATH="$prefix/bin"; command -v "${command[0]}" || true)
if [ "$found" != "$prefix/bin/sorvanta" ] || [ ${#command[@]} -ne 2 ] ||
    [ "${command[1]}" != "$project" ]; then
    echo "the Exec line does not run the installed program on the file alone: $exec_value"
    exit 1
fi

# The installed program started on that command line opens the project: it then lists it
# among its recent projects, in a settings folder of this check's own.
log="$prefix/open.log"
config="$prefix/config"
PATH="$prefix/bin:$PATH" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen \
    timeout --kill-after=5 60 "${command[@]}" >"$log" 2>&1 &
program=$!
opened=
for _ in $(seq 300); do
    if grep -qs 'recentProjects=.*sorvanta' "$config/Sorvanta/Sorvanta.conf"; then
        opened=1
        break
    fi
    kill -0 $program 2>/dev/null || break
    sleep 0.1
done
kill $program 2>/dev/null || true
wait $program 2>/dev/null || true
if [ -z "$opened" ]; then
    echo "sorvanta started on a project through the desktop entry did not open it:"
    cat "$log"
    cat "$config/Sorvanta/Sorvanta.conf" 2>/dev/null || true
    exit 1
fi
