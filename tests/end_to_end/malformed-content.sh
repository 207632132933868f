#!/usr/bin/env bash
# A day's file that is malformed and configurator files that lack their tables are logged, and their
# chapters stay usable. A configurator file that cannot be read at all leads to the repair screen.
source "$(dirname "$0")/fixture.bash"
sed -i '100s/;[0-9]*;/;much;/' published/days/de.csv
echo '{}' >published/chapter_moduleconfigurator.json
echo '{"_batteryStackRowLimit": 10, "_batteryStackColumnLimit": 4, "_batteryWidthMM": 600}' \
    >published/chapter_batteryconfigurator.json

# expect_logged TEXT...
expect_logged() {
    local text
    for text; do
        grep -qF "$text" log || fail "Not logged: $text"
    done
}

drive 2>log >printed <<'END' || fail "$(tail log)"
allow errors
until scene 24h 120
wait 1.5
tap btnAccept
wait 1.5
tap btnEnergyDay
until text "Feed-in"
tap btnSettings
wait 0.5
tap "Deutschland"
get Figures/Consumption/Value:Text Content
tap "España"
get Figures/Consumption/Value:Text Content
tap btnSettingsClose
wait 0.5
tap btnBack
until object btnModule
wait 2

tap btnModule
until text "Plan your roof"
wait 1
tap "Plan your roof"
until scene moduleconfigurator
wait 1.5
drag Handle 760 150 1
tap btnBack
until scene product
wait 1
tap btnBack
until scene 24h
wait 2

tap btnBattery
until text "Plan your battery"
wait 1
tap "Plan your battery"
until scene batteryconfigurator
wait 1.5
expect text "0.60"
texts
tap btnBack
until scene product
END
expect_logged 'days/de.csv: column 1' 'Resource power per module missing' 'Resource insolation missing'
[[ $(head -2 printed | xargs) =~ ^0\ [1-9] ]] || fail "The day was not emptied and filled again"
grep -A1 'Own power' printed | grep -qx -- - || fail "The missing autarky value is not a dash"

echo '{"_batteryStackRowLimit": "ten"}' >published/chapter_batteryconfigurator.json
drive 2>log <<'END' || fail "$(tail log)"
allow errors
until scene 24h
call UpdateLogic StartProcessAutomatic
until text "The content cannot be read" 120
END
expect_logged 'chapter_batteryconfigurator.json: _batteryStackRowLimit'
