#!/usr/bin/env bash
# program_workbook_module.sh <sorvanta> <workbook module> <project>: the program starts without
# the workbook's library and writes a workbook through its module; a program whose module is
# missing or of another kind refuses the workbook, says why, and leaves the file it was to
# replace as it was.
set -euo pipefail
program=$1
module=$2
project=$3
export QT_QPA_PLATFORM=offscreen

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if ! grep -q '^libQt6Widgets\.so' <<<"$needed"; then
    echo "FAIL: readelf found no Qt Widgets among the linked libraries; the check below would prove nothing"
    exit 1
fi
for library in libxlsxwriter libcrypto libminizip; do
    if grep -q "^$library\.so" <<<"$needed"; then
        echo "FAIL: the program links $library, which only the workbook needs"
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" --export xlsx "$project" "$work/plan.xlsx"
if [ "$(head -c 2 "$work/plan.xlsx")" != PK ]; then
    echo "FAIL: the workbook written through the module is not a zip file"
    exit 1
fi

# refused <why> <expected message>: the program in $work/alone refuses the workbook.
refused() {
    printf 'old' >"$work/old.xlsx"
    local status=0
    "$work/alone/sorvanta" --export xlsx "$project" "$work/old.xlsx" 2>"$work/stderr" || status=$?
    if [ "$status" != 1 ]; then
        echo "FAIL ($1): exit status $status, not 1"
        exit 1
    fi
    if ! grep -q "$2" "$work/stderr"; then
        echo "FAIL ($1): no \"$2\" in:"
        cat "$work/stderr"
        exit 1
    fi
    if [ "$(cat "$work/old.xlsx")" != old ]; then
        echo "FAIL ($1): the file to be replaced was changed"
        exit 1
    fi
}

mkdir "$work/alone"
cp "$program" "$work/alone/sorvanta"
refused "no module" "无法载入生成Excel工作簿的组件"

# A library that is not the workbook's module, under the module's name.
cp "$(ldd "$program" | sed -n 's/.*libz\.so\.1 => \([^ ]*\).*/\1/p')" "$work/alone/$(basename "$module")"
refused "another library" "与本程序的版本不符"

# The module itself beside the copy is found there.
cp "$module" "$work/alone/"
"$work/alone/sorvanta" --export xlsx "$project" "$work/again.xlsx"
cmp -s "$work/plan.xlsx" "$work/again.xlsx" || { echo "FAIL: the module beside the program wrote another workbook"; exit 1; }
echo "ok"
