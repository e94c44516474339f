#!/usr/bin/env bash
# make_big_seeds.sh <dir>: writes the seeds too big to keep in the repository into
# <dir>/<target>/: notices of 1 MiB with their markers at the very end, typed texts of
# 1 MiB, and project files and CSV tables of 10,000 and 10,001 groups, a project of just over
# 16 MiB and a CSV of just over 10 MB, and a logo padded to 2 MiB and to a byte more. The same
# files every time.
set -euo pipefail
out=$(mkdir -p "$1" && cd "$1" && pwd)
pictures=$(cd "$(dirname "$0")/corpus/fuzz_picture" && pwd)
mib=1048576

filler() { head -c "$1" /dev/zero | tr '\0' "$2"; }
utf16() { iconv -f UTF-8 -t UTF-16LE; }

version='版本号：v'
file='文件名：'

mkdir -p "$out/fuzz_notice" "$out/fuzz_typed_text" "$out/fuzz_project"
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

cd "$out/fuzz_project"
project_head='{"format":"sorvanta-project","version":1,"customer":"","site":"","author":"","diskTb":0,"layout":"跨区卷(JBOD)","recorder":{"channels":null,"bandwidth":null,"bays":null,"hotSpares":0},"groups":['
project_group='{"name":"分组","cameras":"8","days":"15","hours":"24","codec":"H.265","resolution":"1080p (1920x1080)","quality":"中","activity":"中","frames":"12","eventRecording":false,"eventShare":100,"measuredBitrate":null}'
groups() { awk -v n="$1" -v g="$project_group" 'BEGIN { for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? "," : ""), g }'; }
{ printf '%s' "$project_head"; groups 10000; printf ']}'; } >groups_10000
{ printf '%s' "$project_head"; groups 10001; printf ']}'; } >groups_10001
{ printf '%s' "$project_head"; printf ']}'; filler $((16 * mib)) ' '; } >over_16_mib

mkdir -p "$out/fuzz_group_import"
cd "$out/fuzz_group_import"
csv_head=$'\xEF\xBB\xBF名称,数量,压缩格式,分辨率,视频质量,场景活动,帧数,每天录像(小时),存储天数,录像方式,事件占比(%),码流来源,每路码流(Mbit/s)\r\n'
csv_group=$'分组,8,H.265,1080p (1920x1080),中,中,12,24,15,事件,30,实测,4.5\r\n'
csv_groups() { awk -v n="$1" -v g="$csv_group" 'BEGIN { for (i = 1; i <= n; i++) printf "%s", g }'; }
{ printf '%s' "$csv_head"; csv_groups 10000; } >groups_10000
{ printf '%s' "$csv_head"; csv_groups 10001; } >groups_10001
{ printf '%s' "$csv_head"; printf '%s' "$csv_group"; filler $((10 * 1000 * 1000)) ' '; } >over_10_mb

mkdir -p "$out/fuzz_picture"
cd "$out/fuzz_picture"
padded() { cat "$pictures/png_rgb"; filler $(($1 - $(wc -c <"$pictures/png_rgb"))) '\0'; }
padded $((2 * mib)) >png_padded_to_2_mib
padded $((2 * mib + 1)) >png_padded_past_2_mib
