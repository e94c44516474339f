#!/usr/bin/env bash
# Installs what is missing, builds and starts Sorvanta.
#
# On a desktop the program simply starts. Where there is no display (a server, a
# container, CI), it starts under a virtual X server instead, saves a screenshot of the
# window and ends, so that the command shows the program working anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh run
bash scripts/build.sh build -- sorvanta
program=$root/build/src/app/sorvanta

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

screenshot=${SORVANTA_SCREENSHOT:-$root/out/sorvanta-window.png}
mkdir -p "$(dirname "$screenshot")"
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."
echo "Starting Sorvanta under Xvfb instead; a screenshot of its window goes to $screenshot"

workdir=$(mktemp -d)
xvfb_pid=
app_pid=
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
trap 'stop_xvfb_session "$workdir"' EXIT
start_xvfb "$workdir"

"$program" &
app_pid=$!

# Wait until the main window is mapped, then give it a moment to paint.
window=
for _ in $(seq 200); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        echo "Sorvanta ended before its window appeared." >&2
        exit 1
    fi
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Sorvanta v[^"]*"/ && /[0-9]+x[0-9]+/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "The Sorvanta window did not appear within 20 seconds." >&2
    exit 1
fi
sleep 1
import -window "$window" "$screenshot"
echo "Sorvanta started and showed its window; screenshot saved to $screenshot"
