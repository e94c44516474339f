#!/usr/bin/env bash
# make_big_seeds.sh <dir>: writes the seeds too big to keep in the repository into
# <dir>/<target>/: notices of 1 MiB with their markers at the very end, and typed texts of
# 1 MiB. The same files every time.
set -euo pipefail
out=$(mkdir -p "$1" && cd "$1" && pwd)
mib=1048576

filler() { head -c "$1" /dev/zero | tr '\0' "$2"; }
utf16() { iconv -f UTF-8 -t UTF-16LE; }

version='版本号：v'
file='文件名：'

mkdir -p "$out/fuzz_notice" "$out/fuzz_typed_text"
cd "$out/fuzz_notice"
{ filler $mib a; printf '%s' "${file}Setup.exe"$'\r\n'"${version}"; } >mib_version_marker_at_end
{ filler $mib a; printf '%s' "${version}01.02.03 "$'\r\n'"${file}"; } >mib_file_marker_at_end
{ filler $mib a; printf '%s' '版本号'; } >mib_presence_marker_at_end
{ printf '%s' '版本号'; filler $mib a; } >mib_presence_marker_only
filler $mib a >mib_no_marker
{ filler $mib '\0'; printf '%s' "${version}01.02.03 "$'\r\n'"${file}Setup.exe"; } >mib_nul_then_notice
{ filler $mib ' '; printf '%s' "${version}"; filler 9 ' '; printf '\r\n%s' "${file}"; filler 50 ' '; } >mib_spaces_and_fields_of_spaces
utf16 <mib_version_marker_at_end >mib_version_marker_at_end_utf16
utf16 <mib_file_marker_at_end >mib_file_marker_at_end_utf16
{ printf '\xff\xfe'; utf16 <mib_file_marker_at_end; } >mib_file_marker_at_end_utf16_bom

cd "$out/fuzz_typed_text"
filler $mib 7 >mib_digits
{ printf '0.'; filler $mib 0; printf '1'; } >mib_fraction_zeros
{ filler $mib ' '; printf '1'; filler $mib ' '; } >mib_blanks_around
{ printf '1E'; filler $mib 9; } >mib_exponent_digits
