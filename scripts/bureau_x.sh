#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server (Xvfb) with a window manager (openbox), both started
# here and stopped by their process ids when the command ends, whatever its outcome. The command finds the desktop
# in DISPLAY and in COMMANDE_BUREAU_X; a command run this way from inside such a desktop uses it instead of
# starting another one, so one desktop serves a whole test run.
#   bash scripts/bureau_x.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [ -n "${COMMANDE_BUREAU_X:-}" ]; then
    export DISPLAY=$COMMANDE_BUREAU_X
    exec "$@"
fi

dossier=$(mktemp -d)
pid_serveur=
pid_gestionnaire=
arreter() {
    [ -n "$pid_gestionnaire" ] && kill "$pid_gestionnaire" 2>/dev/null && wait "$pid_gestionnaire" 2>/dev/null
    [ -n "$pid_serveur" ] && kill "$pid_serveur" 2>/dev/null && wait "$pid_serveur" 2>/dev/null
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

attendre() { # attendre DESCRIPTION CONDITION...: up to 20 s
    local description=$1
    shift
    for _ in $(seq 200); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    echo "bureau_x: $description ne répond pas" >&2
    exit 1
}

# Xvfb picks a free display number itself and writes it once it accepts connections. The screen is large enough
# for every window at its stored place and size.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dossier/numero" 2>"$dossier/xvfb.log" &
pid_serveur=$!
attendre "Xvfb" test -s "$dossier/numero"
export DISPLAY=":$(head -n 1 "$dossier/numero")"
export COMMANDE_BUREAU_X=$DISPLAY

# openbox is ready once it has announced itself on the root window (EWMH).
openbox --sm-disable >"$dossier/openbox.log" 2>&1 &
pid_gestionnaire=$!
attendre "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

"$@"
