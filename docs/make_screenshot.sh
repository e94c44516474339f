#!/usr/bin/env bash
# make_screenshot.sh [program] [output.png] [sponsor|plan]
# Starts the program on a virtual X display with a window manager, clicks "[赞助]" and takes
# a picture of the main window with the sponsor window open in front of it; with "plan",
# clicks "[方案]" instead, on a wider display, and takes the plan window beside the main window.
# PROJECT=<file> starts the program on that project.
# SCREEN=1366x768 (and QT_SCALE_FACTOR=2) take the whole screen of that size instead, as a
# user with that laptop sees it.
# Needs xvfb, xauth, openbox, xdotool and imagemagick (apt-get install them if missing).
# For the README only; no test needs it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
what=${3:-sponsor}
# Each label's place in the client area, in pixels: left + 10, top + 5 of its twips / 15.
case "$what" in
sponsor) screen=800x520x24 label_x=105 title='^Sorvanta-赞助$' ;;
plan) screen=2000x760x24 label_x=149 title='^方案明细' ;;
*) echo "unknown picture: $what (sponsor or plan)" >&2; exit 2 ;;
esac
if [ -n "${SCREEN:-}" ]; then
    screen=${SCREEN}x24
fi
scale=${QT_SCALE_FACTOR:-1}
program=$(realpath "${1:-$here/../build/src/app/sorvanta}")
output=$(realpath -m "${2:-$here/screenshot-$what.png}")

if [ -z "${SORVANTA_SCREENSHOT_INNER:-}" ]; then
    export SORVANTA_SCREENSHOT_INNER=1
    exec xvfb-run -a -s "-screen 0 $screen" bash "$0" "$program" "$output" "$what"
fi

openbox >/dev/null 2>&1 &
wm=$!
# PROJECT=file.sorvanta opens that project in the plan window.
"$program" ${PROJECT:+"$PROJECT"} >/dev/null 2>&1 &
app=$!
trap 'kill $app $wm 2>/dev/null || true' EXIT

main=
for _ in $(seq 300); do
    main=$(xdotool search --onlyvisible --name '^Sorvanta v' 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && break
    sleep 0.2
done
[ -n "$main" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 1

# "[赞助]" sits at 1425, 4560 twips, "[方案]" at 2085, 4560: 95 and 139, 304 pixels (times the
# scale factor).
# A click that comes while the window manager is still placing the window can be lost, so
# it is tried again.
opened=
for _ in 1 2 3; do
    xdotool mousemove --window "$main" "$(awk -v x="$label_x" -v s="$scale" 'BEGIN { print int(x * s) }')" \
        "$(awk -v s="$scale" 'BEGIN { print int(309 * s) }')" click 1
    for _ in $(seq 25); do
        if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
            opened=1
            break 2
        fi
        sleep 0.2
    done
done
[ -n "$opened" ] || { echo "the $what window did not show" >&2; exit 1; }
xdotool mousemove 0 0
# Time for the new window to be drawn on a busy machine.
sleep 2

mkdir -p "$(dirname "$output")"
if [ -n "${SCREEN:-}" ]; then
    import -window root -strip "$output"
else
    import -window root -trim +repage -strip "$output"
fi
echo "$output"
