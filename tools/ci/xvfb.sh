# Sourced by the scripts that show windows on no screen of the machine's (tests, the AT-SPI walk,
# the Wine checks): a virtual X display of their own.

# Starts Xvfb with a 1280 × 1024 screen on a display number the server chooses itself, so that
# runs side by side never share one, and exports DISPLAY for it. The server's process id is left
# in xvfbServer for the caller to end; the display's number is written to the file. Fails with a
# message when the server has not started within 10 s.
#   startXvfb <file for the display's number> [further Xvfb options...]
startXvfb() {
    local numberFile=$1
    shift
    exec 3>"$numberFile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" >/dev/null 2>&1 &
    xvfbServer=$!
    exec 3>&-
    local tries
    for tries in $(seq 100); do
        [ -s "$numberFile" ] && break
        sleep 0.1
    done
    if [ ! -s "$numberFile" ]; then
        echo "FAIL: Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(cat "$numberFile")"
    export DISPLAY
}
