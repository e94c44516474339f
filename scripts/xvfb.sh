# Sourced, not run: start_xvfb <workdir> [screen] starts a private Xvfb server that picks a free
# display number, waits (10 s at most) until it is up, and exports DISPLAY. The server's pid is
# left in xvfb_pid for the caller's cleanup; on failure the server's log goes to stderr and the
# function returns 1.
start_xvfb() {
    local workdir=$1 screen=${2:-1280x800x24}
    exec 3>"$workdir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$workdir/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$workdir/display" ]; then
        echo "Xvfb did not start within 10 seconds:" >&2
        cat "$workdir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
    export DISPLAY
}

# stop_xvfb_session <workdir>: for an EXIT trap; ends the program started under the server
# (its pid in app_pid, if any), the server, and removes the working folder.
stop_xvfb_session() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$1"
}
