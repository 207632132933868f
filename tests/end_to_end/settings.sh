#!/usr/bin/env bash
# The chosen language and region outlast both an update's restart and the process.
source "$(dirname "$0")/fixture.bash"
first_run
publish_changes

drive <<'END'
until scene 24h
wait 1.5
tap btnAccept
tap btnSettings
wait 0.5
tap "Deutsch"
tap "España"
call UpdateLogic StartProcessAutomatic
until scene start 120
until text "Ihr Solarhaus"
END
drive <<<'until text "Ihr Solarhaus"'
grep -A1 VantoriRegionSet home/config/orvanta/preferences.json | grep -q '"es"' ||
    fail "The region was lost"
