#!/usr/bin/env bash
# The view that is shown, and no earlier one, is framed anew when the window changes its shape.
source "$(dirname "$0")/fixture.bash"

drive >answers <<'END'
until scene 24h 120
wait 1
tap btnAccept
resize 1024 768
wait 2
get CameraOrbit FieldOfView
tap btnModule
until object Veruzu60VIruri
wait 1
resize 1280 720
wait 2
get CameraOrbit FieldOfView
END
angles=$(xargs printf '%.1f ' <answers)
[[ $angles == "44.0 22.6 " ]] || fail "The fields of view are $angles"
