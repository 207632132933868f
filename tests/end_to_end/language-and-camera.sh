#!/usr/bin/env bash
# Choosing German turns the words and the figures' digit grouping at once, and the language and the
# mouse's camera speeds (pan 2, rotate inverted at 1, zoom 0.5) are there again after a restart. A
# language file that is cut short is logged each time, and the other languages load all the same.
source "$(dirname "$0")/fixture.bash"
echo '{"id": "fr", "translations": [{"id": "SCENE_OVERVIEW", ' >published/localisation/fr.json
drive 2>log <<<$'allow errors\nuntil scene 24h 120'

# Opens the energy day and stops it at the same moment each time.
stopped_day() {
    echo 'click btnEnergyDay'
    echo "until text \"$1\""
    echo 'wait 20'
    echo 'click btnPlay'
    echo 'wait 0.5'
    echo 'get Figures/Generation/Value:Text Content'
}

drive >before 2>>log <<END
allow errors
until scene 24h
wait 1.5
click btnAccept
$(stopped_day Feed-in)
click btnSettings
wait 0.5
click "Deutsch"
expect text "Einspeisung"
expect no text "Feed-in"
get Figures/Generation/Value:Text Content
click "Kamera"
wait 0.5
set sldPan:Slider Value 2
set sldRotate:Slider Value 1
click tglRotateInvert
set sldZoom:Slider Value 0.5
wait 1.5
END
mapfile -t shown < <(grep -E '^([0-9.,]+|true|false)$' before)
[[ ${shown[0]} =~ ^[0-9]{1,3}(,[0-9]{3})+$ && ${shown[1]} == "${shown[0]//,/.}" ]] ||
    fail "The figure did not change its grouping with the language: ${shown[*]}"

drive >after 2>>log <<END
allow errors
until scene 24h
wait 1.5
until text "Ihr Solarhaus"
$(stopped_day Einspeisung)
click btnSettings
wait 0.5
click "Kamera"
wait 0.5
get sldPan:Slider Value
get sldRotate:Slider Value
get tglRotateInvert:Toggle IsOn
get sldZoom:Slider Value
END
mapfile -t restored < <(grep -E '^([0-9.,]+|true|false)$' after)
[[ ${restored[0]} == "${shown[1]}" ]] || fail "The figure after the restart reads ${restored[0]}"
[[ "${restored[*]:1}" == "2.0 1.0 true 0.5" ]] || fail "The camera speeds read ${restored[*]:1}"
for key in Pan:2.0 Rotate:-1.0 Zoom:0.5; do
    grep -A1 "VantoriCamera${key%%:*}_M_Camera" home/config/orvanta/preferences.json |
        grep -q "\"float\": ${key#*:}" || fail "${key%%:*} was not stored as ${key#*:}"
done
[[ $(grep -c "^error: " log) -ge 2 && $(grep -c "^error: " log) == $(grep -c "file: .*/localisation/fr.json" log) ]] ||
    fail "Errors other than the cut-short language file, or none: $(grep "^error: " log)"
