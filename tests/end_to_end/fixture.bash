# Sourced by the tests of this folder, which are given the build folder. Each has a temporary folder
# of its own, with a copy of the sample content in published/ and a server for it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 ORVANTA_UPDATE_USER=stand ORVANTA_UPDATE_PASSWORD=test-only

data=home/data/orvanta
cp -r "$build/sample-content" published
start_server "$build" published server.log

# Plays the script on standard input. Arguments go to the driver.
drive() {
    "$build/bin/orvanta-drive" --home "$work/home" "$@" - -updateurl "$update_url"
}

first_run() {
    drive <<<'until scene 24h 120'
}

# One new, one changed and one removed file.
publish_changes() {
    echo new >published/new.txt
    echo >>published/rating.json
    rm "$(find published -name '*.pdf' -print -quit)"
}

expect_mirrored() {
    diff -r "${1:-published}" "$data/content" || fail "The installed content is not the published one"
}
