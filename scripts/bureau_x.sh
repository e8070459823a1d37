#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server with a window manager, both started here and stopped by
# their process ids when the command ends, whatever its outcome. The command finds the desktop in DISPLAY and in
# COMMANDE_BUREAU_X; a command run this way from inside such a desktop uses it instead of starting another one, so one
# desktop serves a whole test run, unless it asks for another shape of desktop (another number of monitors, another
# window manager), which it then gets on a desktop of its own.
#   bash scripts/bureau_x.sh [--gestionnaire openbox|metacity|xfwm4|mutter] [--ecrans 1|2] [--taille LxH] COMMAND [ARGUMENTS...]
# --gestionnaire: the window manager (default: the surrounding desktop's, else openbox). openbox stands for the
#   managers that draw the whole frame as the window's parent; metacity for the GNOME family (invisible resize borders
#   around the visible frame, buttons as the desktop's settings say); xfwm4 for XFCE's (a maximised window loses its
#   side borders, and its new size comes before its new state); mutter for GNOME's own (the window manager of GNOME
#   Shell, run on its own as an X11 window manager: it lets no window out of the taskbar be minimised).
# --ecrans 2: two monitors side by side (Xvnc, each monitor an output of its own, which Qt and window managers alike
#   take for a monitor: Xvfb cannot split its screen); 1 (default): one screen (Xvfb).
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
openbox | metacity | xfwm4 | mutter) ;;
*) echo "bureau_x: gestionnaire inconnu : $gestionnaire (openbox, metacity, xfwm4 ou mutter)" >&2; exit 2 ;;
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

# shellcheck source=scripts/attente.sh
source "$(dirname "$0")/attente.sh"
# xprop tells when the manager is ready; xfwm4 reads its settings through a session bus of its own.
programmes=(xprop:x11-utils "$gestionnaire:$gestionnaire")
if [ "$ecrans" = 1 ]; then
    programmes+=(Xvfb:xvfb)
else
    programmes+=(Xvnc:tigervnc-standalone-server python3:python3)
fi
if [ "$gestionnaire" = xfwm4 ]; then
    programmes+=(dbus-daemon:dbus-daemon)
fi
exiger "${programmes[@]}"

dossier=$(mktemp -d)
pid_serveur=
pid_gestionnaire=
pid_bus=
arreter() {
    [ -n "$pid_gestionnaire" ] && kill "$pid_gestionnaire" 2>/dev/null && wait "$pid_gestionnaire" 2>/dev/null
    [ -n "$pid_bus" ] && kill "$pid_bus" 2>/dev/null && wait "$pid_bus" 2>/dev/null
    [ -n "$pid_serveur" ] && kill "$pid_serveur" 2>/dev/null && wait "$pid_serveur" 2>/dev/null
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

# The server picks a free display number itself and writes it once it accepts connections; it listens on no network.
# Each screen is large enough for every window at its stored place and size.
if [ "$ecrans" = 1 ]; then
    Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp -noreset 3>"$dossier/numero" 2>"$dossier/serveur.log" &
else
    Xvnc -displayfd 3 -geometry "$((2 * largeur))x$hauteur" -depth 24 -rfbport -1 -rfbunixpath "$dossier/vnc" \
        -SecurityTypes None -nolisten tcp -noreset 3>"$dossier/numero" 2>"$dossier/serveur.log" &
fi
pid_serveur=$!
attendre "le serveur X" test -s "$dossier/numero" || exit 1
export DISPLAY=":$(head -n 1 "$dossier/numero")"
export COMMANDE_BUREAU_X=$DISPLAY COMMANDE_BUREAU_X_ECRANS=$ecrans COMMANDE_BUREAU_X_GESTIONNAIRE=$gestionnaire
export COMMANDE_BUREAU_X_TAILLE=$taille

if [ "$ecrans" = 2 ]; then
    # The server makes an output of each screen that a VNC viewer asks for: two, side by side, asked on its own
    # socket (a monitor without an output of its own is not one for the window managers built on GTK).
    timeout 30 python3 "$(dirname "$0")/ecrans_vnc.py" "$dossier/vnc" "$taille" 2
fi

# The manager is ready once it has announced itself on the root window (EWMH). None is tied to a session manager;
# metacity and xfwm4 read their settings from the defaults, not from the user's desktop (nor through a session bus
# that a headless run has not). xfwm4 reads them through its settings service only, which a session bus of its own
# starts (the command is not given that bus), its settings folders here; no compositor, no accessibility bridge.
# mutter, too, wants a session bus (it offers its services there), and a runtime folder of its own.
bus_a_lui() {
    mkdir "$dossier/reglages"
    XDG_CONFIG_HOME="$dossier/reglages" XDG_CACHE_HOME="$dossier/reglages" \
        dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dossier/bus" 2>"$dossier/bus.log" &
    pid_bus=$!
    attendre "le bus de session" test -s "$dossier/bus" || exit 1
}
case $gestionnaire in
openbox) openbox --sm-disable >"$dossier/gestionnaire.log" 2>&1 & ;;
metacity) GSETTINGS_BACKEND=memory metacity --sm-disable >"$dossier/gestionnaire.log" 2>&1 & ;;
xfwm4)
    bus_a_lui
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dossier/bus") XDG_CONFIG_HOME="$dossier/reglages" \
        XDG_CACHE_HOME="$dossier/reglages" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 \
        xfwm4 --compositor=off --sm-client-disable >"$dossier/gestionnaire.log" 2>&1 &
    ;;
mutter)
    bus_a_lui
    mkdir -m 700 "$dossier/execution"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dossier/bus") XDG_CONFIG_HOME="$dossier/reglages" \
        XDG_CACHE_HOME="$dossier/reglages" XDG_RUNTIME_DIR="$dossier/execution" GSETTINGS_BACKEND=memory \
        NO_AT_BRIDGE=1 mutter --x11 --sm-disable >"$dossier/gestionnaire.log" 2>&1 &
    ;;
esac
pid_gestionnaire=$!
attendre "$gestionnaire" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' || {
    cat "$dossier/gestionnaire.log" >&2
    exit 1
}

"$@"
