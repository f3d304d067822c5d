# Sourced first by the real-window tests: reruns the test inside Xvfb (a 1080x1920 screen), with
# SDL's real video driver and a fresh data folder in $data, removed at exit.
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER
