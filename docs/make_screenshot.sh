#!/usr/bin/env bash
# make_screenshot.sh [program] [output.png]
# Starts the program on a virtual X display with a window manager, clicks "[赞助]" and takes
# a picture of the main window with the sponsor window open in front of it.
# Needs xvfb, xauth, openbox, xdotool and imagemagick (apt-get install them if missing).
# For the README only; no test needs it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/src/app/sorvanta}")
output=$(realpath -m "${2:-$here/screenshot-sponsor.png}")

if [ -z "${SORVANTA_SCREENSHOT_INNER:-}" ]; then
    export SORVANTA_SCREENSHOT_INNER=1
    exec xvfb-run -a -s '-screen 0 800x520x24' bash "$0" "$program" "$output"
fi

openbox >/dev/null 2>&1 &
wm=$!
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app $wm 2>/dev/null || true' EXIT

main=
for _ in $(seq 50); do
    main=$(xdotool search --name '^Sorvanta v' 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && break
    sleep 0.2
done
[ -n "$main" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 1

# "[赞助]" sits at 1425, 4560 twips in the client area: 95, 304 pixels.
xdotool mousemove --window "$main" 105 309 click 1
for _ in $(seq 25); do
    xdotool search --name '^Sorvanta-赞助$' >/dev/null 2>&1 && break
    sleep 0.2
done
xdotool mousemove 0 0
sleep 1

mkdir -p "$(dirname "$output")"
import -window root -trim +repage -strip "$output"
echo "$output"
