#!/usr/bin/env bash
# screens.sh BUILD_FOLDER [SIZE [en|de [OUTPUT_FOLDER [GROUP...]]]]
# Pictures every screen, dialog and popup page. It fails when one cannot be reached, or shows a text ID.
size=${2:-1024x768}
language=${3:-de}
output=$(realpath -m "${4:-$1/drive/screens}")
groups=("${@:5}")
[ ${#groups[@]} -gt 0 ] || groups=(first_start house products configurators settings damaged updates)
source "$(dirname "$0")/fixture.bash"
# A halted server would not hear that it is to end.
trap 'kill -CONT "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$output"
unset LC_ALL LC_MESSAGES

# in_language ENGLISH GERMAN
in_language() {
    if [ "$language" = de ]; then echo "$2"; else echo "$1"; fi
}
export LANG=$(in_language en_GB de_DE).UTF-8
loaded="until no text \"$(in_language 'Loading the model' 'Modell wird geladen')\""

# Plays the script on standard input, in which "picture NAME [SECONDS]" waits and takes one.
play() {
    local step rest name seconds
    while read -r step rest; do
        if [ "$step" = picture ]; then
            read -r name seconds <<<"$rest"
            printf '%s\n' "wait ${seconds:-0.5}" "screenshot \"$output/$name.png\"" texts
        else
            echo "$step $rest"
        fi
    done | drive --size "$size" >texts
    ! grep -E '\b[A-Z]{2,}(_[A-Z0-9]+)+\b' texts || fail "A text ID is on screen"
}

# The same, from the overview of an installed app.
play_from_overview() {
    if [ ! -e "$data/tracking.json" ]; then
        play <<<$'until scene 24h 120\nuntil object btnAccept\nwait 1\ntap btnAccept'
    fi
    { printf '%s\n' 'until scene 24h 120' 'wait 1.5' && cat; } | play
}

first_start() {
    rm -rf home
    update_url=http://127.0.0.1:1/ play <<END
picture start 0.02
until object Status/Failure 60
picture first-run-offline
END
    kill -STOP "$server_pid"
    play <<END
until object Status/Busy 60
picture first-run-checking
tap btnUpdateAbort
picture first-run-cancelled
END
    kill -CONT "$server_pid"
    play <<END
until object Details/Progress 60
picture first-run-installing 0.25
until object Status/Countdown 120
picture first-run-restart
until scene 24h 120
picture consent 1.5
END
}

house() {
    play_from_overview <<END
picture overview
pinch 500 150 600 40
picture overview-far 1
drag 300 150 600 200
picture overview-turned 2
tap btnLogo
wait 2
call ChapterMainResources OpenGalleryRecycle
picture gallery-recycling
tap btnGalleryClose
wait 0.5
tap btnEnergyDay
wait 3
call TimeOfDay SetHour 7
picture day-morning
call TimeOfDay SetHour 13
picture day-noon
call TimeOfDay SetHour 19
picture day-dusk
call TimeOfDay SetHour 22
picture day-night
tap btnSelfSufficiency
picture day-self-sufficiency 1
tap btnClose
tap btnDetail1
picture day-detail-1 8
tap btnBack
wait 1
tap btnDetail2
picture day-detail-2 8
tap btnBack
wait 1
tap btnBasement
picture day-basement 3
END
}

# area BUTTON, product LINK: the steps that open and picture one.
area() {
    printf '%s\n' 'tap btnLogo' 'wait 2' "tap btn$1" 'wait 1' "$loaded" "picture area-$1 1"
}

product() {
    printf '%s\n' "tap $1" 'wait 1' "$loaded" "picture product-$1 1"
}

products() {
    play_from_overview <<END
$(area Module)
tap btnGallery
picture gallery
tap btnNext
until text "0:02"
picture gallery-video
tap btnGalleryClose
$(product Veruzu60VIruri)
$(area Battery)
$(product BatteryBase)
$(area EnergyManager)
$(product Halvik)
tap btnAccessories
wait 1
$loaded
picture area-Accessories 1
$(product EnergyMeter)
$(area Carport)
$(area Company)
END
}

configurators() {
    local roof battery
    roof=$(in_language 'Plan your roof' 'Dach planen')
    battery=$(in_language 'Plan your battery' 'Speicher planen')
    play_from_overview <<END
tap btnModule
until text "$roof"
wait 1
tap "$roof"
until scene moduleconfigurator
picture configurator-modules 2
drag Handle $((${size%x*} * 6 / 10)) 100 1
picture configurator-modules-full
tap btnLogo
until scene 24h
wait 2
tap btnBattery
until text "$battery"
wait 1
tap "$battery"
until scene batteryconfigurator
picture configurator-battery 2
drag Handle 100 100 1
picture configurator-battery-full
END
}

settings() {
    play_from_overview <<END
call NotificationMessageManager AddHint ["Orvanta","example.com"]
tap btnMessages
picture notifications
tap 100 400
set Rating:MainResources _ratingIntervall -1
tap btnLogo
until object btnRatingLater
set Rating:MainResources _ratingIntervall 1000
picture rating
tap btnRatingLater
wait 0.5
tap btnSettings
picture settings-General
$(for tab in Camera Graphics Update Fair; do printf '%s\n' "tap tab$tab" "picture settings-$tab"; done)
tap tglFairMode
drag sldIdleTime 0 300
tap btnSettingsClose
wait 34
until object Hand/Pressing
picture demo 0.1
tap 100 400
wait 0.5
set FairMode FairModeActive false
END
}

updates() {
    play_from_overview <<END
call SceneStackInterface LoadUpdateScene
until object Status/Success
picture update-current
tap btnUpdateClose
picture update-files
tap btnPanelProxy
wait 0.3
tap tglProxyCustom
picture update-proxy
tap btnProxyDiscard
tap btnPanelServer
picture update-server
END
    publish_changes
    play_from_overview <<END
call SceneStackInterface LoadUpdateScene
until object btnUpdateInstall
picture update-available
tap btnUpdateLater
picture update-changes
END
    # The server goes away between the check and the download.
    {
        printf '%s\n' 'allow errors' 'until scene 24h' 'wait 1' 'call SceneStackInterface LoadUpdateScene' \
            'until object btnUpdateInstall' 'wait 0.5' "screenshot $work/checked.png"
        timeout 120 sh -c 'until [ -e checked.png ]; do sleep 0.1; done'
        kill "$server_pid"
        printf '%s\n' 'tap btnUpdateInstall' 'until object Status/Failure' 'picture update-failed'
    } | play
    play_from_overview <<END
call SceneStackInterface LoadUpdateScene
until object Status/Failure
picture update-no-answer
tap btnUpdateSettings
picture update-connection
END
    start_server "$build" published newer.log --app-version 99.0
    play_from_overview <<END
call SceneStackInterface LoadUpdateScene
until object btnUpdateStore
picture update-new-app
END
}

damaged() {
    rm -rf home published/{pictures,videos,assetbundles/android/product}
    play_from_overview <<END
allow errors
tap btnModule
wait 1
$loaded
picture damaged-model 1
tap btnGallery
picture damaged-picture
tap btnNext
until no text "$(in_language 'Loading' 'wird geladen')"
picture damaged-video
END
    echo '{' >published/chapter_main.json
    play_from_overview <<END
allow errors
call UpdateLogic StartProcessAutomatic
until object btnRepair 120
picture damaged-content
END
    cp -r "$build"/sample-content/* published
    rm -r home
}

for group in "${groups[@]}"; do
    "$group"
done
