#!/usr/bin/env bash
# Every shared control is operated, by finger and by mouse, and left pictured in the build folder.
# Further arguments go to the driver.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
pictures=$1/drive/controls
mkdir -p "$pictures"

values=$("$1/bin/orvanta-drive" --home "$home" --assets "$(dirname "$0")/../ui/assets" --scene controls "${@:2}" - <<SCRIPT
wait 0.5
expect text "Modules"
tap Toggle
click "Two"
click Slider/Track
tap Field
type "Größe"
key Return
click Dropdown
wait 0.3
tap "Gamma"
wait 0.3
tap "30"
wheel 1080 620 -10
expect text "Row 6"
tap "Open"
wait 0.3
click "Close"
expect no text "Dialog"
frames 2
screenshot $pictures/controls.png
get Toggle:Toggle IsOn
get One:Toggle IsOn
get Slider:Slider Value
get Field:InputField Content
get Dropdown:Dropdown Value
get IntItemSelection Value
SCRIPT
)
values=$(tail -n 6 <<<"$values" | xargs)
[[ $values == "true false 5.0 Größe 2 30" ]] || fail "The controls hold: $values"
