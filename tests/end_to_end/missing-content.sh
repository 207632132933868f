#!/usr/bin/env bash
# A chapter stays usable when its pictures, video, datasheets and models were never published,
# and a resource file that cannot be read leads to the update chapter.
source "$(dirname "$0")/fixture.bash"
rm -r published/pictures published/videos published/assetbundles/android/product
find published -name '*.pdf' -delete

drive <<'END'
allow errors
until scene 24h 120
wait 1
tap btnAccept
tap btnModule
until text "The model cannot be shown."
wait 1
tap btnGallery
wait 0.5
tap btnNext
until text "This video cannot be played."
tap btnNext
tap btnGalleryClose
tap Veruzu60VIruri
until text "At a glance"
wait 1
tap btnDatenblatt
tap btnBack
until text "Good reasons"
tap btnBack
until scene 24h
END

echo '{' >published/chapter_main.json
drive <<'END'
allow errors
until scene 24h
call UpdateLogic StartProcessAutomatic
until text "The content cannot be read" 120
wait 1
tap btnRepair
until scene updateCheck
END
