#!/usr/bin/env bash
# Runs a command in a Plasma-like Wayland session of its own: KWin on a virtual screen (no display hardware, no input
# device: the command may send input through KWin's protocol for it), with Xwayland beside it, at a scale of the caller's choice, started here and stopped by its process id
# when the command ends, whatever its outcome. KWin starts the command itself, as a session's first program, with
# WAYLAND_DISPLAY and DISPLAY (its Xwayland) set; the scale is in COMMANDE_ECHELLE_SESSION, for the command to know
# what to expect.
#   bash scripts/bureau_kwin.sh [--echelle 1.25] COMMAND [ARGUMENTS...]
# --echelle: the screen's scale, 1 by default; 1.25 is GNOME's and Plasma's 125 %. The screen is 1280 x 1024 logical
#   pixels at every scale (1600 x 1280 device pixels at 1.25).
set -euo pipefail

echelle=1
if [ "${1:-}" = --echelle ]; then
    echelle=$2
    shift 2
fi
racine=$(cd "$(dirname "$0")/.." && pwd)

dossier=$(mktemp -d)
pid_compositeur=
pid_bus=
arreter() {
    [ -n "$pid_compositeur" ] && kill "$pid_compositeur" 2>/dev/null && wait "$pid_compositeur" 2>/dev/null
    [ -n "$pid_bus" ] && kill "$pid_bus" 2>/dev/null && wait "$pid_bus" 2>/dev/null
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

# shellcheck source=scripts/attente.sh
source "$(dirname "$0")/attente.sh"
exiger kwin_wayland:kwin-wayland Xwayland:xwayland

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$dossier/execution"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# KWin's settings and state in folders of its own; its services on a session bus of its own.
mkdir "$dossier/reglages"
export XDG_CONFIG_HOME="$dossier/reglages" XDG_CACHE_HOME="$dossier/reglages" XDG_DATA_HOME="$dossier/reglages"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dossier/bus" 2>"$dossier/bus.log" &
pid_bus=$!
attendre "le bus de session" test -s "$dossier/bus" || exit 1
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dossier/bus")

# The command, as KWin starts it: its output this script's, its exit code kept in a file, its platform as the caller
# set it (KWin runs on a Qt platform of its own).
printf -v commande '%q ' "$@"
cat >"$dossier/session.sh" <<FIN
#!/usr/bin/env bash
exec >/proc/$$/fd/1 2>/proc/$$/fd/2
$( [ -n "${QT_QPA_PLATFORM+x}" ] && printf 'export QT_QPA_PLATFORM=%q\n' "$QT_QPA_PLATFORM" || echo 'unset QT_QPA_PLATFORM')
export COMMANDE_ECHELLE_SESSION=$echelle
cd $(printf '%q' "$PWD")
$commande
echo \$? >$(printf '%q' "$dossier/code")
FIN
chmod +x "$dossier/session.sh"

# kwin_wayland carries a file capability (to raise its own limits). Where the system cannot grant it (a container
# whose bounding set lacks it), running the file fails at once; as root the script then runs, in a mount namespace of
# its own, a copy without the capability in the file's place (KWin's platform checks the path it runs from).
kwin=(kwin_wayland)
if ! kwin_wayland --version >/dev/null 2>&1; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "bureau_kwin: kwin_wayland ne démarre pas" >&2
        exit 1
    fi
    cp /usr/bin/kwin_wayland "$dossier/kwin_wayland"
    kwin=(unshare --mount sh -c 'mount --bind "$0" /usr/bin/kwin_wayland && exec /usr/bin/kwin_wayland "$@"'
        "$dossier/kwin_wayland")
fi
# The session has no input device: the command may send its own through KWin's protocol for it, which KWin offers
# only to the programs it trusts, here any (KWIN_WAYLAND_NO_PERMISSION_CHECKS).
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "${kwin[@]}" --virtual --xwayland --no-lockscreen \
    --no-global-shortcuts --no-kactivities --width 1280 --height 1024 --scale "$echelle" \
    --socket "commande-$$" --exit-with-session "$dossier/session.sh" >"$dossier/kwin.log" 2>&1 &
pid_compositeur=$!
wait "$pid_compositeur" || true
pid_compositeur=
if [ ! -s "$dossier/code" ]; then
    echo "bureau_kwin: la session s'est terminée sans la commande" >&2
    cat "$dossier/kwin.log" >&2
    exit 1
fi
exit "$(cat "$dossier/code")"
