#!/usr/bin/env bash
# What the app holds has to level off, over many chapter changes and over a long demo loop.
# The second and third arguments set how many changes and how long a demo loop: hours, or minutes
# when written 20m. bench/endurance uses the full ones, the sanitized builds short ones.
source "$(dirname "$0")/fixture.bash"
changes=${2:-160}
demo=${3:-1}
if [[ $demo == *m ]]; then
    minutes=${demo%m}
else
    minutes=$((demo * 60))
fi

chapters=("Load24hMainScene" "LoadHouseBasementScene" "LoadBatteryConfiguratorScene"
    "LoadModuleConfiguratorScene" "LoadProduct Module" "LoadProduct Halvik" "LoadProduct Carport"
    "LoadProduct BatteryBase")

# Each visit is two changes: into a chapter, and back to the overview.
visit_chapters() {
    local i
    for ((i = 0; i < $1 / 2; ++i)); do
        printf '%s\n' "call SceneStackInterface ${chapters[i % ${#chapters[@]}]}" \
            "until no text \"Your home. Your power.\"" "wait 0.5" draw "tap btnBack" \
            "until text \"Your home. Your power.\"" draw
    done
    # The second frame sees the view at rest, so that the census finds the full-size images.
    printf '%s\n' "wait 1" draw draw census
}

run_demo() {
    local minute
    for ((minute = 0; minute < $1; minute += 10)); do
        printf '%s\n' "wait 600" draw
    done
    echo census
}

# expect_level NAME SLACK FIRST_CENSUS LATER_CENSUS
expect_level() {
    local before after
    before=$(grep -oP "\b$1 \K\d+" <<<"$3")
    after=$(grep -oP "\b$1 \K\d+" <<<"$4")
    ((after <= before + $2)) || fail "$1 grew from $before to $after"
}

first_run
mapfile -t census < <({
    printf '%s\n' "until scene 24h" "wait 1" "tap btnAccept"
    visit_chapters $((changes / 2))
    visit_chapters $((changes / 2))
    echo "set FairMode FairModeActive true"
    run_demo $((minutes / 2))
    run_demo $((minutes / 2))
} | drive 2>drive.log | grep ^census)
printf '%s\n' "${census[@]}"
[ ${#census[@]} -eq 4 ] || fail "$(tail -n 5 drive.log)"

for first in 0 2; do
    pair=("${census[first]}" "${census[first + 1]}")
    # The log store is still filling up to its limit, and a picture or a video frame that is being
    # decoded on another thread can hold a few megabytes more at the moment of the census. The
    # heap's slack allows for both; what a chapter change left behind would add up far beyond it.
    expect_level heap_kb 6000 "${pair[@]}"
    expect_level objects 8 "${pair[@]}"
    expect_level listeners 8 "${pair[@]}"
    expect_level gl_objects 8 "${pair[@]}"
done
