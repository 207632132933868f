# Shared by ./run, ./test and the end-to-end tests.

fail() {
    echo "$*" >&2
    exit 1
}

install_missing_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This is not a Debian system. Install what packages.txt lists, then build with CMake."
    # shellcheck disable=SC2046 # one package a word
    install_packages $(sed 's/#.*//' packages.txt)
}

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "This is not a Debian system. Install: $*"

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=() by_hand="As root, run: apt-get update && apt-get install ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "Packages are missing and there is no sudo. $by_hand"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed. $by_hand"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# start_server BUILD_FOLDER CONTENT_FOLDER LOG_FILE [SERVER_OPTION...]
# Serves the content on a free loopback port until this process ends, and sets update_url.
# The server has a session of its own: where a test halts it to play a server that does not answer,
# a halted process in the test's own process group would be hung up by the system as soon as that
# group lost its last tie to its parent's, which the runner of the tests may bring about at any time.
start_server() {
    : >"$3"
    setpriv --pdeathsig TERM setsid "$1/bin/orvanta-server" --root "$2" --port 0 "${@:4}" >>"$3" 2>&1 &
    server_pid=$!
    until update_url=$(grep -om1 'http://127[0-9.:]*/$' "$3"); do
        kill -0 "$server_pid" 2>/dev/null || fail "The content server did not start: $(cat "$3")"
        sleep 0.05
    done
}
