#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server with a window manager, both started here and stopped by
# their process ids when the command ends, whatever its outcome. The command finds the desktop in DISPLAY and in
# COMMANDE_BUREAU_X; a command run this way from inside such a desktop uses it instead of starting another one, so one
# desktop serves a whole test run, unless it asks for another shape of desktop (another number of monitors, another
# window manager), which it then gets on a desktop of its own.
#   bash scripts/bureau_x.sh [--gestionnaire openbox|metacity] [--ecrans 1|2] [--taille LxH] COMMAND [ARGUMENTS...]
# --gestionnaire: the window manager (default: the surrounding desktop's, else openbox). openbox stands for the
#   managers that draw the whole frame as the window's parent; metacity for the GNOME family (invisible resize borders
#   around the visible frame, buttons as the desktop's settings say).
# --ecrans 2: two monitors of 1280x1024 side by side on one 2560x1024 screen (Xvnc and RandR 1.5 monitors: Xvfb
#   cannot split its screen); 1 (default): one 1280x1024 screen (Xvfb).
# --taille 1280x720: each monitor's size in pixels (default 1280x1024), e.g. a small laptop screen.
set -euo pipefail

gestionnaire=
ecrans=1
taille=1280x1024
while [ $# -gt 0 ]; do
    case $1 in
    --gestionnaire) gestionnaire=$2; shift 2 ;;
    --ecrans) ecrans=$2; shift 2 ;;
    --taille) taille=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
case ${gestionnaire:-openbox} in
openbox | metacity) ;;
*) echo "bureau_x: gestionnaire inconnu : $gestionnaire (openbox ou metacity)" >&2; exit 2 ;;
esac
case $ecrans in
1 | 2) ;;
*) echo "bureau_x: --ecrans 1 ou 2" >&2; exit 2 ;;
esac
if ! [[ $taille =~ ^([0-9]+)x([0-9]+)$ ]]; then
    echo "bureau_x: --taille LARGEURxHAUTEUR, par exemple 1280x720" >&2
    exit 2
fi
largeur=${BASH_REMATCH[1]}
hauteur=${BASH_REMATCH[2]}

if [ -n "${COMMANDE_BUREAU_X:-}" ] && [ "$ecrans" = "${COMMANDE_BUREAU_X_ECRANS:-1}" ] &&
    [ "$taille" = "${COMMANDE_BUREAU_X_TAILLE:-1280x1024}" ] &&
    { [ -z "$gestionnaire" ] || [ "$gestionnaire" = "${COMMANDE_BUREAU_X_GESTIONNAIRE:-}" ]; }; then
    export DISPLAY=$COMMANDE_BUREAU_X
    exec "$@"
fi
gestionnaire=${gestionnaire:-${COMMANDE_BUREAU_X_GESTIONNAIRE:-openbox}}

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

# The server picks a free display number itself and writes it once it accepts connections; it listens on no network.
# Each screen is large enough for every window at its stored place and size.
if [ "$ecrans" = 1 ]; then
    Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp -noreset 3>"$dossier/numero" 2>"$dossier/serveur.log" &
else
    Xvnc -displayfd 3 -geometry "$((2 * largeur))x$hauteur" -depth 24 -rfbport -1 -SecurityTypes None -nolisten tcp -noreset \
        3>"$dossier/numero" 2>"$dossier/serveur.log" &
fi
pid_serveur=$!
attendre "le serveur X" test -s "$dossier/numero"
export DISPLAY=":$(head -n 1 "$dossier/numero")"
export COMMANDE_BUREAU_X=$DISPLAY COMMANDE_BUREAU_X_ECRANS=$ecrans COMMANDE_BUREAU_X_GESTIONNAIRE=$gestionnaire
export COMMANDE_BUREAU_X_TAILLE=$taille

if [ "$ecrans" = 2 ]; then
    # Two monitors on the one output (RandR 1.5), which Qt takes for two screens; 96 pixels per inch.
    sortie=$(xrandr | awk '/ connected/ { print $1; exit }')
    moniteur="$largeur/$(((largeur * 254 + 480) / 960))x$hauteur/$(((hauteur * 254 + 480) / 960))"
    xrandr --setmonitor gauche "$moniteur+0+0" "$sortie" >>"$dossier/serveur.log"
    xrandr --setmonitor droite "$moniteur+$largeur+0" none >>"$dossier/serveur.log"
fi

# The manager is ready once it has announced itself on the root window (EWMH). Neither is tied to a session manager;
# metacity reads its settings from the defaults, not from the user's desktop (nor through a session bus that a
# headless run has not).
case $gestionnaire in
openbox) openbox --sm-disable >"$dossier/gestionnaire.log" 2>&1 & ;;
metacity) GSETTINGS_BACKEND=memory metacity --sm-disable >"$dossier/gestionnaire.log" 2>&1 & ;;
esac
pid_gestionnaire=$!
attendre "$gestionnaire" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

"$@"
