#!/usr/bin/env bash
# A first run installs everything without a tap, a second publish moves only what has changed, and
# from then on the app needs no server.
source "$(dirname "$0")/fixture.bash"

first_run
expect_mirrored

publish_changes
: >server.log
drive <<'END'
until scene 24h
wait 2
call SceneStackInterface LoadUpdateScene
until text "New content is available"
tap btnUpdateInstall
until text "Orvanta restarts in a moment" 60
tap btnUpdateRestart
until scene 24h 60
END
expect_mirrored
downloads=$(grep -o '/files/.*' server.log | sort | xargs)
[ "$downloads" = "/files/new.txt /files/rating.json" ] || fail "Downloaded: $downloads"

kill "$server_pid"
first_run
