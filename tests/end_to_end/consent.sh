#!/usr/bin/env bash
# Declining quits and records nothing; after accepting, each page is recorded once.
source "$(dirname "$0")/fixture.bash"
events=$data/analytics.jsonl

drive <<'END'
until scene 24h 120
wait 1
tap btnDecline
expect quit
END
[[ ! -e $events && ! -e $data/tracking.json ]] || fail "Declining left a record"

drive <<'END'
until text "Before you start"
wait 1
tap btnAccept
tap btnCarport
wait 1
tap btnBack
wait 1
tap btnModule
wait 1
tap Veruzu60VIruri
wait 1
tap btnDatenblatt
END
pages=$(grep '"pageview"' "$events" | grep -o '"page":"[^"]*' | cut -d'"' -f4 | xargs)
product=/main/module/veruzu60viruri
[[ $pages == "/main/carport /main/module $product $product/c_tier2_datasheet" ]] ||
    fail "Unexpected page views: $pages"

drive <<'END'
until scene 24h
wait 1
expect no text "Before you start"
END
[[ $(grep -c '"app_start"' "$events") == 1 ]] || fail "The start with consent was not recorded once"
