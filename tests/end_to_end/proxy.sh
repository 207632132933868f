#!/usr/bin/env bash
# An update goes through a real proxy whose password was typed into the dialog.
source "$(dirname "$0")/fixture.bash"

start_proxy() {
    port=$((20000 + RANDOM % 10000))
    printf '%s\n' "Port $port" "Listen 127.0.0.1" "BasicAuth porter open-sesame" >proxy.conf
    setpriv --pdeathsig KILL tinyproxy -d -c proxy.conf >proxy.log 2>&1 &
    until grep -q 'Accepting connections' proxy.log; do
        kill -0 $! 2>/dev/null || return 1
        sleep 0.05
    done
}
start_proxy || start_proxy || fail "tinyproxy did not start: $(cat proxy.log)"

# With nothing published the first run stops on the page that offers the settings.
mv published/ withheld/
mkdir published
{
    cat <<END
until text "No usable answer" 60
wait 2
tap btnUpdateSettings
tap btnUpdateProxy
tap tglProxyCustom
tap inpProxyAddress
type "127.0.0.1"
tap inpProxyPort
key End
key Backspace
type "$port"
tap inpProxyUser
type "porter"
tap inpProxyPassword
type "open-sesame"
expect no text "open-sesame"
END
    until [ "$(grep -c request=check server.log)" -ge 2 ] || ((SECONDS > 60)); do sleep 0.05; done
    mv withheld/* published/
    printf '%s\n' 'tap btnProxySave' 'until scene 24h 120'
} | drive

expect_mirrored
files=$(find published -type f | wc -l)
proxied=$(grep -c 'Request .*GET http://.*/files/' proxy.log)
[ "$proxied" -eq "$files" ] || fail "$proxied of $files files came through the proxy"
! grep -r open-sesame home || fail "The password was written to disk"
