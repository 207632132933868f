#!/usr/bin/env bash
# Without a display or a usable OpenGL ES 3.0 the app says so in one line and exits non-zero.
source "$(dirname "$0")/x_server.bash"

# expect_refusal WHAT COMMAND...: the command fails with one line that names WHAT.
expect_refusal() {
    local what=$1 status=0
    shift
    timeout 60 "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    [[ $status != 0 && $status != 124 ]] || fail "$* should fail at once, not end with $status"
    [[ $(wc -l <"$work/err") == 1 ]] || fail "$* should say one line, not: $(cat "$work/err")"
    grep -q "$what" "$work/err" || fail "$* should name '$what', not: $(cat "$work/err")"
}

# X11 only, so that a console that the app could take over does not count.
expect_refusal "No display is available" \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$build/bin/orvanta"
# Offscreen, with no OpenGL driver to be found.
expect_refusal "OpenGL ES 3.0 is not available" \
    env __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json \
    "$build/bin/orvanta-drive" --home "$work/drive" -
# In a window of a display whose driver offers OpenGL ES 2 at most.
start_x_server
expect_refusal "OpenGL ES 3.0 is not available" \
    env MESA_GLES_VERSION_OVERRIDE=2.0 "$build/bin/orvanta"
