# Sourced by the tests of this folder that need a real X11 display: starts a virtual one, on a
# display number that is free, for as long as the test runs, and sets DISPLAY to it.
start_x_server() {
    local work=$1 number=""
    command -v Xvfb >/dev/null || fail "Xvfb is missing: ./test installs what packages.txt lists"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/x.log" &
    x_server=$!
    for _ in $(seq 100); do
        number=$(cat "$work/display")
        [[ -n $number ]] && break
        kill -0 "$x_server" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/x.log")"
        sleep 0.1
    done
    [[ -n $number ]] || fail "Xvfb did not say its display"
    export DISPLAY=:$number
}

stop_x_server() {
    [[ -z ${x_server:-} ]] || kill "$x_server" 2>/dev/null || true
}
