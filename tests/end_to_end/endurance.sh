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

# Each visit is two changes: into a chapter, and back to the overview. Each of the last round of
# visits, one to each chapter, ends in a census.
visit_chapters() {
    local i visits=$(($1 / 2))
    for ((i = 0; i < visits; ++i)); do
        printf '%s\n' "call SceneStackInterface ${chapters[i % ${#chapters[@]}]}" \
            "until no text \"Your home. Your power.\"" "wait 0.5" draw "tap btnBack" \
            "until text \"Your home. Your power.\"" draw
        if ((i >= visits - ${#chapters[@]})); then
            # The second frame sees the view at rest, so that the census finds the full-size images.
            printf '%s\n' "wait 1" draw draw census
        fi
    done
}

# Each ten minutes of the demo loop end in a census.
run_demo() {
    local minute
    for ((minute = 0; minute < $1; minute += 10)); do
        printf '%s\n' "wait 600" draw census
    done
}

# least NAME CENSUS...: the least value of NAME in those censuses.
least() {
    printf '%s\n' "${@:2}" | grep -oP "\b$1 \K\d+" | sort -n | head -n 1
}

# expect_level NAME SLACK BEFORE AFTER
expect_level() {
    (($4 <= $3 + $2)) || fail "$1 grew from $3 to $4"
}

first_run
demo_censuses=$(((minutes / 2 + 9) / 10))
mapfile -t census < <({
    printf '%s\n' "until scene 24h" "wait 1" "tap btnAccept"
    visit_chapters $((changes / 2))
    visit_chapters $((changes / 2))
    echo "set FairMode FairModeActive true"
    run_demo $((minutes / 2))
    run_demo $((minutes / 2))
} | drive 2>drive.log | grep ^census)
printf '%s\n' "${census[@]}"
rounds=(${#chapters[@]} ${#chapters[@]} "$demo_censuses" "$demo_censuses")
[ ${#census[@]} -eq $((rounds[0] + rounds[1] + rounds[2] + rounds[3])) ] || fail "$(tail -n 5 drive.log)"

# Each half of the chapter visits and of the demo loop is set against the half before it.
start=0
for half in 0 1 2 3; do
    group=("${census[@]:start:rounds[half]}")
    start=$((start + rounds[half]))
    # A census at the same step of the round, for the counts, which differ from chapter to chapter.
    last[half]=${group[-1]}
    # A picture or a video frame that is being decoded, or a chapter's content that is being let go
    # of, can hold ten megabytes more at the moment of one census, and more of them are under way
    # on a loaded machine; the least heap of a round is free of what is only passing through.
    heap[half]=$(least heap_kb "${group[@]}")
done
for first in 0 2; do
    # The log store is still filling up to its limit, which the heap's slack allows for; what a
    # chapter change or a round of the demo left behind would add up far beyond it.
    expect_level heap_kb 6000 "${heap[first]}" "${heap[first + 1]}"
    for count in objects listeners gl_objects; do
        expect_level $count 8 "$(least $count "${last[first]}")" "$(least $count "${last[first + 1]}")"
    done
done
