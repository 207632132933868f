#!/usr/bin/env bash
# play.sh BUILD_FOLDER SCRIPT OUTPUT_FOLDER [app switches]
# Plays a drive script from an empty data folder against the sample content on a real server.
# The script runs in the output folder, so its screenshots end up there. A line "# options: ..." in
# it gives options for orvanta-drive.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(realpath "$1")
script=$(realpath "$2")
mkdir -p "$3"
cd "$3"
shift 3

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
rm -f ./*.png
start_server "$build" "$build/sample-content" "$home/server.log"
read -ra options <<<"$(sed -n 's/^# options: //p' "$script")"
LC_ALL=C.UTF-8 "$build/bin/orvanta-drive" --home "$home" "${options[@]}" "$script" "$@" \
    -updateurl "$update_url"
