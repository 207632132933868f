#!/usr/bin/env bash
# speed.sh [BUILD_FOLDER]
# Prints how fast the app draws, starts and changes chapter at 1280 x 720 with default settings.
# Machines differ, so frame times also stand as multiples of one lit, shadowed quad over the screen.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
source "$root/scripts/common.sh"
[ $# -gt 0 ] || (cd "$root" && build release orvanta-drive orvanta-server sample_content >&2)
build=$(realpath "${1:-$root/build}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export LC_ALL=C.UTF-8
start_server "$build" "$build/sample-content" "$home/server.log"

# drive [OPTION...]: plays the script on standard input.
drive() {
    "$build/bin/orvanta-drive" --home "$home" "$@" - -updateurl "$update_url"
}

# Milliseconds from the launch to the end of the script on standard input.
launch_time() {
    local start
    start=$(date +%s%N)
    drive "$@" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
}

# chapter NAME LIMIT HANDLER...: a row for the chapter that the handler opens from the overview.
# The quad is timed just before it, under the same load.
chapter() {
    local quad
    quad=$(drive --assets "$root/bench/assets" --scene quad <<<$'frames 10\nframes 100' | tail -n 1)
    drive <<SCRIPT | awk -v name="$1" -v limit="$2" -v quad="$(cut -d' ' -f4 <<<"$quad")" '
        NR == 2 { change = $6 }
        NR == 3 { printf "%-22s %8.1f %7.1f %6.1f (%d) %8.2f %6d %10d %10.0f\n",
                         name, $4, quad, $4 / quad, limit, $8, $10, $12, change }'
until scene 24h
frames 3
frames 40 SceneStackInterface ${*:3}
wait 3
frames 120
SCRIPT
}

printf 'until scene 24h 120\nwait 1\ntap "Accept"\nwait 1\n' | drive
printf '%-22s %8s %7s %10s %8s %6s %10s %10s\n' \
    chapter frame_ms quad_ms 'quads (max)' logic_ms draws triangles change_ms
chapter overview 8 LoadOverviewScene
chapter 'energy day' 8 Load24hMainScene
chapter basement 8 LoadHouseBasementScene
chapter 'product area' 5 LoadProduct Module
chapter product 5 LoadProduct BatteryBase
chapter 'battery configurator' 5 LoadBatteryConfiguratorScene
chapter 'module configurator' 5 LoadModuleConfiguratorScene

echo "first frame: $(launch_time <<<'frames 1') ms"
echo "overview usable: $(launch_time --realtime <<<$'until scene 24h\nframes 1') ms"
{
    echo 'until scene 24h'
    for handler in Load24hMainScene 'LoadProduct Module' 'LoadProduct BatteryMain' \
        LoadBatteryConfiguratorScene LoadModuleConfiguratorScene LoadOverviewScene; do
        printf 'frames 40 SceneStackInterface %s\n' "$handler"
    done
} | drive | awk 'END { print "peak memory: " $14 " MB" }'
