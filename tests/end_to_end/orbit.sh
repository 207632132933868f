#!/usr/bin/env bash
# On the overview of the house, fingers and the wheel move the camera, and the view's limits hold.
# Left alone, the house slowly turns.
source "$(dirname "$0")/fixture.bash"

{
    printf '%s\n' "until scene 24h 120" "wait 1" "tap btnAccept" "wait 2" \
        "get CameraOrbit Azimut" "drag 1200 150 900 150 1" "wait 1" "get CameraOrbit Azimut" \
        "get CameraOrbit Distance" "pinch 640 250 300 360" "wait 1" "get CameraOrbit Distance"
    for step in $(seq 12); do printf '%s\n' "wheel 640 250 -1" "wait 0.1"; done
    printf '%s\n' "wait 1" "get CameraOrbit Distance"
    for step in $(seq 12); do printf '%s\n' "wheel 640 250 1" "wait 0.1"; done
    printf '%s\n' "wait 1" "get CameraOrbit Distance" \
        "drag 1240 120 1240 700 1" "wait 1" "get CameraOrbit Elevation" \
        "drag 1050 640 1050 80 1" "wait 1" "get CameraOrbit Elevation" \
        "wait 22" "get CameraOrbit Azimut" "wait 4" "get CameraOrbit Azimut"
} | drive >answers

mapfile -t got < <(tail -n 10 answers)
echo "azimut ${got[0]} ${got[1]}, distance ${got[2]} ${got[3]} ${got[4]} ${got[5]}," \
    "elevation ${got[6]} ${got[7]}, idle azimut ${got[8]} ${got[9]}"
awk -v a="${got[0]}" -v b="${got[1]}" 'BEGIN { exit !(b - a > 10 || a - b > 10) }' ||
    fail "One finger did not turn the house: ${got[0]} to ${got[1]}"
awk -v a="${got[2]}" -v b="${got[3]}" 'BEGIN { exit !(b < a * 0.9 && b > a * 0.7) }' ||
    fail "Spreading two fingers did not bring the house nearer: ${got[2]} to ${got[3]}"
[[ ${got[4]} == 37.0 && ${got[5]} == 18.0 ]] ||
    fail "The wheel should zoom to the farthest and nearest distances: ${got[4]}, ${got[5]}"
[[ ${got[6]} == 50.0 && ${got[7]} == 5.0 ]] ||
    fail "Turning should stop at the highest and lowest elevations: ${got[6]}, ${got[7]}"
awk -v a="${got[8]}" -v b="${got[9]}" 'BEGIN { exit !(b - a > 3 || a - b > 3) }' ||
    fail "Left alone, the house should turn slowly: ${got[8]} to ${got[9]}"
