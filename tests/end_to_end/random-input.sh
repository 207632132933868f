#!/usr/bin/env bash
# Seeded random input, starting in each chapter in turn, must log no error and not end the app.
# The second and third arguments set the first seed and the number of steps in each chapter.
source "$(dirname "$0")/fixture.bash"
seed=${2:-1}
steps=${3:-120}

first_run
drive <<<$'until scene 24h\nwait 1\ntap btnAccept'
for chapter in LoadOverviewScene Load24hMainScene Load24hSub1Scene LoadHouseBasementScene \
    "LoadProduct Module" "LoadProduct Tessin" LoadBatteryConfiguratorScene \
    LoadModuleConfiguratorScene LoadUpdateScene; do
    echo "$chapter, seed $seed"
    printf '%s\n' "until scene 24h" "wait 1" "call SceneStackInterface $chapter" "wait 1" \
        "random $seed $steps" | drive
    # Counted here, not inside the pipeline, whose commands run in a subshell of their own.
    seed=$((seed + 1))
done
