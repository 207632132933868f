#!/usr/bin/env bash
# On an English and on a German device, a first visit gets to the chapters by tapping the things
# themselves, and logs no warning but the usual ones.
source "$(dirname "$0")/fixture.bash"

# The analytics switch, the new build's clearing, the languages that are not installed yet, the
# update dialog, the start event that comes before consent, and a product that is still loading
# when the app ends, which the loader then ends as stopped.
usual='AnalyticsServiceSwitch|GlobalClear|LocalDirectoryJSON.Load|data: updateCheck|Tracking is disabled'
usual+='|AssetBundleLoader.LogResult.*Code: -110 '

# visit LOCALE ACCEPT_CAPTION OVERVIEW_TITLE AREA_TEXT
visit() {
    rm -rf home
    LC_ALL= LC_MESSAGES= LANG=$1 drive >output 2>&1 <<END || fail "$(cat output)"
until scene 24h 120
wait 1
tap "$2"
wait 1
expect text "$3"
# The bins.
tap 1160 540
wait 0.5
tap btnGalleryClose
tap recycle
wait 0.5
tap btnGalleryClose
wait 0.5
# The roof.
tap 740 250
until text "$4"
wait 1
tap btnArgument1
wait 0.5
tap btnGalleryClose
tap btnGallery
wait 0.5
tap btnNext
until text "0:01"
tap btnGalleryClose
tap Veruzu60VIruri
wait 1
tap btnDatenblatt
tap btnLogo
until text "$3"
wait 1
# The van, then the car.
tap 200 480
until text "Lumarek"
expect scene product
tap btnBack
wait 1
tap 970 500
until scene product
END
    grep -q "datasheets/${1:0:2}/veruzu60viruri.pdf" output || fail "The datasheet did not open for $1"
    ! grep '^warning:' output | grep -Ev "$usual" || fail "Unusual warnings for $1"
    for page in recycle module/c_tier1_module_arg1 module/c_tier1_gallery company carport; do
        grep -q "\"/main/$page\"" "$data/analytics.jsonl" || fail "No page view of $page for $1"
    done
}

visit en_US.UTF-8 Accept "Your solar home" "Good reasons"
visit de_DE.UTF-8 Zustimmen "Ihr Solarhaus" "Gute Gründe"
