# Sourced by the tests of this folder that need a real X11 display, with the build folder as the
# first argument. Sets build, here, and work: a temporary folder that is also the app's home.
# start_x_server starts a virtual display on a free number and sets DISPLAY to it; the display, and
# whatever the test adds to stop_with_x, end with the test.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/common.sh"
build=$1
work=$(mktemp -d)
stop_with_x=()
trap 'stop_x_server; rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

start_x_server() {
    local number=""
    command -v Xvfb >/dev/null || fail "Xvfb is missing: ./test installs what packages.txt lists"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/x.log" &
    stop_with_x+=($!)
    for _ in $(seq 100); do
        number=$(cat "$work/display")
        [[ -n $number ]] && break
        kill -0 "${stop_with_x[-1]}" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/x.log")"
        sleep 0.1
    done
    [[ -n $number ]] || fail "Xvfb did not say its display"
    export DISPLAY=:$number
}

stop_x_server() {
    [[ ${#stop_with_x[@]} -eq 0 ]] || kill "${stop_with_x[@]}" 2>/dev/null || true
}
