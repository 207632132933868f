#!/usr/bin/env bash
# What is chosen in the settings panel acts at once and is still there after a restart.
source "$(dirname "$0")/fixture.bash"

drive <<'SCRIPT'
until scene 24h 120
wait 1
tap btnAccept
wait 0.5
tap btnSettings
wait 0.5
tap "Deutsch"
expect text "Einstellungen"
expect text "Solarmodule"
expect no text "Settings"
tap "España"

tap tabFair
wait 0.3
tap sldIdleTime
tap tabGraphics
wait 0.3
tap sldGrass
tap ddQuality
wait 0.3
tap "Niedrig"
wait 0.3
tap btnGraphicsApply
tap tabCamera
wait 0.3
set sldPan:Slider Value 2
set sldZoom:Slider Value 0.5
tap tglRotateInvert
SCRIPT

drive >restored.txt <<'SCRIPT'
until scene 24h 120
wait 1
tap btnSettings
wait 0.5
expect text "Einstellungen"
tap tabFair
wait 0.3
expect text "300 s"
tap tabGraphics
wait 0.3
expect text "Niedrig"
expect text "50 %"
tap tabCamera
wait 0.3
expect text "200 %"
get UIPanelPreferencesCamera Pan
get UIPanelPreferencesCamera Rotate
get UIPanelPreferencesCamera RotateInvert
get UIPanelPreferencesCamera Zoom

# Changing the chapter closes the panel.
tap tabUpdate
wait 0.3
tap btnSettingsUpdate
until scene updateCheck
wait 0.5
expect no text "Einstellungen"
SCRIPT

[[ $(xargs <restored.txt) == "2.0 1.0 true 0.5" ]] || fail "The camera settings came back as: $(xargs <restored.txt)"
grep -rq '"es"' home/config || fail "The region was not stored"
