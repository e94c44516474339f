#!/usr/bin/env bash
# program_module_loading.sh <sorvanta> <workbook module> <project> <planted library>
#                           <module missing a symbol>
# What the program loads and from where. A module file that is not whole, not a plain file or
# not a library, or that needs a function nobody provides, is refused in words, with exit
# status 1 and the file to be replaced left as it was, and never stops or stalls the program;
# a copy of the program loads no module from a folder beside it or above it, and neither the
# program nor its module looks for libraries in the current folder.
set -euo pipefail
program=$1
module=$2
project=$3
planted=$4
missing_symbol=$5
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL ($1): $2"
    failures=$((failures + 1))
}

# The search paths of a binary, one entry a line; an empty entry is the current folder to the
# loader, and so is the start of a relative one.
search_path() {
    readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p' | tr ':' '\n'
}
for binary in "$program" "$module"; do
    readelf -d "$binary" | grep -q '(NEEDED)' ||
        fail "readelf $(basename "$binary")" "readelf lists no needed library; the check would prove nothing"
    while IFS= read -r entry; do
        case $entry in
        /*) ;;
        *)
            fail "search path of $(basename "$binary")" \
                "'$(search_path "$binary" | paste -sd:)' has an entry of the current folder or relative to it"
            break
            ;;
        esac
    done < <(search_path "$binary")
done

# export <folder> <program> <output>: runs the program there on the project, bounded, its
# exit status in $status and its messages in $work/stderr.
export_from() {
    status=0
    (cd "$1" && SORVANTA_PLANTED_MARKER="$work/marker" timeout --kill-after=5 30 \
        "$2" --export xlsx "$project" "$3" 2>"$work/stderr") || status=$?
}

# refused <row> <folder> <program> <expected message>: the program refuses the workbook with
# that message and leaves the old file and no marker of a planted library behind.
refused() {
    rm -f "$work/marker"
    printf 'old' >"$work/old.xlsx"
    export_from "$2" "$3" "$work/old.xlsx"
    if [ "$status" = 124 ] || [ "$status" = 137 ]; then
        fail "$1" "the program hung"
    elif [ "$status" != 1 ]; then
        fail "$1" "exit status $status, not 1: $(head -c 400 "$work/stderr")"
    elif ! grep -qF "$4" "$work/stderr"; then
        fail "$1" "no \"$4\" in: $(head -c 400 "$work/stderr")"
    fi
    [ "$(cat "$work/old.xlsx")" = old ] || fail "$1" "the file to be replaced was changed"
    [ ! -e "$work/marker" ] || fail "$1" "the planted library was loaded"
}

# A copy of the program in a folder of its own, with each kind of broken module beside it.
copy="$work/copy"
mkdir "$copy"
cp "$program" "$copy/sorvanta"
beside="$copy/$(basename "$module")"
damaged() { printf 'Excel组件已损坏（%s：%s），请重新安装Sorvanta' "$beside" "$1"; }
size=$(stat -c %s "$module")
# Cuts within the loaded part of the module (a bus error once), and in the part after it.
for cut in 0 1 60 5000 65536 300000 700000 $((size / 4)) $((size / 2)) $((size - 1)); do
    [ "$cut" -lt "$size" ] || continue
    head -c "$cut" "$module" >"$beside"
    refused "module cut at $cut of $size bytes" "$work" "$copy/sorvanta" "$(damaged 文件不完整)"
done
rm -f "$beside"
mkfifo "$beside"
refused "a FIFO in the module's place" "$work" "$copy/sorvanta" "$(damaged 不是普通文件)"
rm -f "$beside"
mkdir "$beside"
refused "a folder in the module's place" "$work" "$copy/sorvanta" "$(damaged 不是普通文件)"
rmdir "$beside"
printf 'this is not a library\n' >"$beside"
refused "a text file in the module's place" "$work" "$copy/sorvanta" "$(damaged 不是本机的程序库)"
printf 'PK' >"$beside"
refused "two bytes of another kind in the module's place" "$work" "$copy/sorvanta" "$(damaged 不是本机的程序库)"
cp "$missing_symbol" "$beside"
refused "a module needing a function nobody provides" "$work" "$copy/sorvanta" "$(damaged 系统无法载入它)"
rm -f "$beside"

# A copy at D/x/sorvanta with a library planted in D/lib/sorvanta/, where the installed
# program's module would be if D were its prefix: not looked at.
mkdir -p "$work/D/x" "$work/D/lib/sorvanta"
cp "$program" "$work/D/x/sorvanta"
cp "$planted" "$work/D/lib/sorvanta/$(basename "$module")"
refused "a library planted in ../lib/sorvanta/" "$work" "$work/D/x/sorvanta" "无法载入生成Excel工作簿的组件"
rm -f "$work/D/lib/sorvanta/$(basename "$module")"
mkfifo "$work/D/lib/sorvanta/$(basename "$module")"
refused "a FIFO planted in ../lib/sorvanta/" "$work" "$work/D/x/sorvanta" "无法载入生成Excel工作簿的组件"

# The program of the build tree, with its module, started from a folder holding a planted
# libxlsxwriter: writes the workbook with the system's library.
here="$work/here"
mkdir "$here"
xlsxwriter=$(ldd "$module" | sed -n 's/^[[:space:]]*\(libxlsxwriter\.so[^ ]*\) =>.*/\1/p')
if [ -z "$xlsxwriter" ]; then
    fail "planted in the current folder" "ldd names no libxlsxwriter for the module"
else
    cp "$planted" "$here/$xlsxwriter"
    rm -f "$work/marker"
    export_from "$here" "$program" "$work/plan.xlsx"
    [ "$status" = 0 ] || fail "planted $xlsxwriter in the current folder" "exit status $status: $(head -c 400 "$work/stderr")"
    [ ! -e "$work/marker" ] || fail "planted $xlsxwriter in the current folder" "it was loaded"
    [ "$(head -c 2 "$work/plan.xlsx" 2>/dev/null)" = PK ] ||
        fail "planted $xlsxwriter in the current folder" "no workbook was written"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "ok"
