#!/usr/bin/env bash
# A played day goes through noon, dusk, a lit house at night and dawn. Its figures and its chart are
# those of the region's file, and another region brings another day.
source "$(dirname "$0")/fixture.bash"

# The steps that print one moment.
probe() {
    echo 'get TimeOfDay Time'
    printf 'get Figures/%s/Value:Text Content\n' Generation Consumption FeedIn Charge HeatPump
    echo 'get DayScreen/Story:IntState Value'
    echo 'get World/Sun:Transform EulerAngles'
    echo 'get Anchors/LightLiving:Light Enabled'
}

drive >printed <<END
until scene 24h 120
wait 1.5
tap btnAccept
tap btnSettings
wait 0.5
tap "United Kingdom"
tap btnSettingsClose
wait 1.5
tap btnEnergyDay
until text "Feed-in"
wait 10
$(probe)
wait 39
$(probe)
wait 11
$(probe)
wait 41
$(probe)
wait 25
$(probe)
get ResolutionIdependentSVG SvgImageString
tap btnSettings
wait 0.5
tap "España"
$(probe)
get ResolutionIdependentSVG SvgImageString
tap btnSettingsClose
wait 0.5
tap btnSelfSufficiency
wait 1
tap Size1
tap "10"
wait 1
tap "5000"
wait 1
get Result/Value:Text Content
END
exec 3< <(grep -v -e '<' -e '="' -e '^$' printed) 4< <(grep -oP ' d="\K[^"]*' printed)

# expect_moment NAME REGION LOWEST_SUN HIGHEST_SUN LAMP_IS_ON
expect_moment() {
    local lines shown wanted
    mapfile -t -n 9 -u 3 lines
    # The files have a row for every five minutes.
    wanted=$(awk -F '[;,]' -v row=$((lines[0] / 5 + 2)) 'NR == row { print $2, $4, $5, $6, $8, $7 }' \
        "published/days/$2.csv")
    shown=${lines[*]:1:6}
    [ "${shown//,/}" = "$wanted" ] || fail "$1 in $2 shows $shown instead of $wanted"
    awk -F '[[,]' -v low="$3" -v high="$4" '{ sun = $2 > 180 ? $2 - 360 : $2 }
        END { exit sun < low || sun > high }' <<<"${lines[7]}" || fail "$1 has its sun at ${lines[7]}"
    [ "${lines[8]}" = "$5" ] || fail "$1 has its lamp wrong"
}

# The next chart's three paths follow generation, consumption and the lesser of the two. Smoothing
# moves them a little, so this looks at their mean distance from the file's values.
expect_chart() {
    local paths
    mapfile -t -n 3 -u 4 paths
    printf '%s\n' "${paths[@]}" | awk -F '[;,]' '
        function abs(x) { return x < 0 ? -x : x }
        NR == FNR {
            rows = FNR - 1
            value[1, rows] = $2
            value[2, rows] = $4
            value[3, rows] = $2 < $4 ? $2 : $4
            if (rows > 0 && $2 > highest) highest = $2
            if (rows > 0 && $4 > highest) highest = $4
            next
        }
        {
            for (row = 1; row <= rows; ++row)
                distance[FNR] += abs(1 - $(row + 2) / 120 - value[FNR, row] / highest) / rows
            close_paths += distance[FNR] < 0.02
        }
        END { exit close_paths != 3 }' "published/days/$1.csv" - || fail "The chart is not that of $1"
}

expect_moment Noon gb 45 55 false
expect_moment Dusk gb -4 4 true
expect_moment Night gb -30 -12 true
expect_moment Dawn gb -4 6 true
expect_moment "The day's end" gb 33 42 false
expect_chart gb
expect_moment "The day's end" es 33 42 false
expect_chart es
[ "$(tail -1 printed)" = 63 ] || fail "The self-sufficiency panel does not follow its choices"
