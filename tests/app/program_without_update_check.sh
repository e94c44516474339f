#!/usr/bin/env bash
# program_without_update_check.sh <sorvanta>: the program built without the update check
# links no network code, and starts and shows its main window (under a virtual X server).
# What the window shows is checked by program_test, which runs the same Program in this build.
set -euo pipefail
program=$1

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "linked libraries:" $needed
if ! grep -q '^libQt6Widgets\.so' <<<"$needed"; then
    echo "FAIL: readelf found no Qt Widgets among the linked libraries; the check below would prove nothing"
    exit 1
fi
if grep -q '^libQt6Network\.so' <<<"$needed"; then
    echo "FAIL: the program links QtNetwork although it was built without the update check"
    exit 1
fi

workdir=$(mktemp -d)
xvfb_pid=
app_pid=
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
trap 'stop_xvfb_session "$workdir"' EXIT
start_xvfb "$workdir" || { echo "FAIL: no X server"; exit 1; }
export XDG_RUNTIME_DIR=$workdir
unset QT_QPA_PLATFORM

"$program" &
app_pid=$!
for _ in $(seq 300); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid" && status=0 || status=$?
        app_pid=
        echo "FAIL: the program ended (status $status) before its window appeared"
        exit 1
    fi
    if xwininfo -root -tree 2>/dev/null | grep -q '"Sorvanta v[^"]*"'; then
        echo "the program started and shows its main window"
        exit 0
    fi
    sleep 0.1
done
echo "FAIL: the program's window did not appear within 30 seconds"
exit 1
