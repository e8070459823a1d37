#!/usr/bin/env bash
# Runs a command while a screen reader listens: Orca on the X server in DISPLAY (that scripts/bureau_x.sh gives),
# with what it needs beside it, all started here and stopped by their process ids when the command ends, whatever its
# outcome: a D-Bus session bus of its own, the accessibility bus (at-spi-bus-launcher, which starts the AT-SPI
# registry), and speech-dispatcher, whose speech goes nowhere (sound to libao's null driver). Orca writes every
# utterance to its debug log; the command finds that log's path in COMMANDE_ORCA_JOURNAL, and the language Orca
# speaks in COMMANDE_ORCA_LANGUE (en or fr).
#   bash scripts/lecteur_ecran.sh [--langue en|fr] COMMAND [ARGUMENTS...]
# --langue en (default): Orca speaks in the C locale's English, through a speech module that says nothing: its own
#   words (roles, states) are then the same on every machine.
# --langue fr: the desktop in fr_FR.UTF-8, as a French user has it (the locale made here from the system's locale
#   sources when the system has not generated it), Orca speaking French through espeak-ng's French voice.
# LECTEUR_ECRAN_GARDER=FILE keeps a copy of Orca's whole log there, to see what it did.
# A Qt 6 program started by the command is seen by Orca: the accessibility bus says a screen reader is on
# (ScreenReaderEnabled), as a desktop does when the user turns one on, which is what Qt reads at start-up.
set -euo pipefail

langue=en
if [ "${1:-}" = --langue ]; then
    langue=${2:-}
    shift 2
fi
case $langue in
en | fr) ;;
*) echo "lecteur_ecran: --langue en ou fr" >&2; exit 2 ;;
esac

if [ -z "${DISPLAY:-}" ]; then
    echo "lecteur_ecran: Orca demande un serveur X (DISPLAY)" >&2
    exit 1
fi
source "$(dirname "$0")/attente.sh"
exiger orca:orca speech-dispatcher:speech-dispatcher /usr/libexec/at-spi-bus-launcher:at-spi2-core \
    dbus-daemon:dbus-daemon dbus-send:dbus-bin
if [ "$langue" = fr ]; then
    exiger /usr/lib/speech-dispatcher-modules/sd_espeak-ng:speech-dispatcher-espeak-ng spd-say:speech-dispatcher
fi

dossier=$(mktemp -d)
pids=() # in the order started; stopped in the reverse order
# SIGTERM, then SIGKILL if it has not ended within 2 s: Orca acts on a signal only once something wakes its event
# loop, which may take ten seconds on an idle desktop; nothing of its state outlives it.
arreter_processus() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    { kill -KILL "$1"; wait "$1"; } 2>/dev/null || true
}
arreter() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        # Orca in a namespace of its own is stopped itself first, so that its launcher (unshare) reaps it: stopped
        # with the launcher, it would wait a while as a dead process that a following Orca takes for a running one.
        if [ "${pids[i]}" = "${pid_lanceur_orca:-}" ]; then
            for enfant in $(cat "/proc/$pid_lanceur_orca/task/$pid_lanceur_orca/children" 2>/dev/null); do
                arreter_processus "$enfant"
            done
        fi
        arreter_processus "${pids[i]}"
    done
    if [ -n "${LECTEUR_ECRAN_GARDER:-}" ] && [ -f "$dossier/orca.log" ]; then
        cp "$dossier/orca.log" "$LECTEUR_ECRAN_GARDER"
    fi
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

# What did not answer has its logs shown, and the run stops.
attendre_ou_arreter() { # attendre_ou_arreter DESCRIPTION CONDITION...
    attendre "$@" && return 0
    for journal in "$dossier"/*.log; do
        echo "--- $journal" >&2
        tail -n 30 "$journal" >&2
    done
    exit 1
}

# Everything the reader and its helpers keep or read goes to this folder: settings, runtime files, logs. The
# program's texts stay as the program gives them, whatever language Orca speaks.
export HOME="$dossier/maison" XDG_RUNTIME_DIR="$dossier/execution" XDG_CONFIG_HOME="$dossier/maison/.config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export COMMANDE_ORCA_LANGUE=$langue LANGUAGE= LC_ALL=
if [ "$langue" = fr ]; then
    export LANG=fr_FR.UTF-8
    # A system that has not generated the French locale has its sources (the locales package): it is made here, for
    # this run alone, and found through LOCPATH.
    if ! grep -qix 'fr_FR\.utf-\?8' <<<"$(locale -a 2>/dev/null || true)"; then
        mkdir -p "$dossier/locales"
        if ! localedef -i fr_FR -f UTF-8 "$dossier/locales/fr_FR.UTF-8" >"$dossier/localedef.log" 2>&1 &&
            ! [ -s "$dossier/locales/fr_FR.UTF-8/LC_CTYPE" ]; then
            echo "lecteur_ecran: la locale fr_FR.UTF-8 ne se construit pas (paquet locales ?)" >&2
            cat "$dossier/localedef.log" >&2
            exit 1
        fi
        export LOCPATH="$dossier/locales"
    fi
else
    export LANG=C.UTF-8
fi
unset AT_SPI_BUS_ADDRESS

# The session bus, which the accessibility bus is found through.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dossier/bus" 2>"$dossier/dbus.log" &
pids+=($!)
attendre_ou_arreter "le bus de session" test -s "$dossier/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dossier/bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, started now rather than on a first request, and saying that a screen reader is on.
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 >"$dossier/atspi.log" 2>&1 &
pids+=($!)
bus_accessibilite() { # once the launcher owns its name (asking the bus itself would have it start another one)
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
attendre_ou_arreter "le bus d'accessibilité" bus_accessibilite

# Speech that goes nowhere: libao's null driver for the sound. In English a module that runs `true` for every text;
# in French espeak-ng, which speaks each text with its French voice into that null driver.
mkdir -p "$dossier/parole/modules"
if [ "$langue" = fr ]; then
    cat >"$dossier/parole/speechd.conf" <<'FIN'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "fr"
AudioOutputMethod "libao"
LogLevel 3
FIN
    touch "$dossier/parole/modules/espeak-ng.conf"
else
    cat >"$dossier/parole/speechd.conf" <<'FIN'
AddModule "silence" "sd_generic" "silence.conf"
DefaultModule silence
AudioOutputMethod "libao"
LogLevel 3
FIN
    cat >"$dossier/parole/modules/silence.conf" <<'FIN'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
FIN
fi
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$dossier/parole" --communication-method unix_socket \
    --socket-path "$dossier/parole.sock" --log-dir "$dossier" >"$dossier/speechd.log" 2>&1 &
pids+=($!)
attendre_ou_arreter "speech-dispatcher" test -S "$dossier/parole.sock"
export SPEECHD_ADDRESS="unix_socket:$dossier/parole.sock"
if [ "$langue" = fr ] && ! grep -q '[[:space:]]fr-FR[[:space:]]' <<<"$(spd-say -o espeak-ng -L 2>/dev/null || true)"; then
    echo "lecteur_ecran: espeak-ng n'a pas de voix française (paquets speech-dispatcher-espeak-ng, espeak-ng-data ?)" >&2
    exit 1
fi

# Orca, with settings of its own (none of the user's), its debug log kept here; ready once it has announced itself.
# Orca writes that log through a buffer of its own that it never empties while it runs; its customisation file (read
# once the log is open) has each line written as it comes, so that the command reads what Orca said as it says it.
export COMMANDE_ORCA_JOURNAL="$dossier/orca.log"
mkdir -p "$dossier/orca"
cat >"$dossier/orca/orca-customizations.py" <<'FIN'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
FIN
# Orca does not start while another Orca of the same user runs anywhere on the machine (it looks for one by name among
# all processes): the user's own screen reader, or that of another test run beside this one. Where the system allows
# it, this one has a process namespace of its own, and sees only itself; when the namespace's first process ends, the
# namespace ends with it.
seul=()
if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
    seul=(unshare --pid --fork --mount-proc --kill-child)
elif unshare --user --map-current-user --pid --fork --mount-proc --kill-child true 2>/dev/null; then
    seul=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
fi
"${seul[@]}" orca --user-prefs "$dossier/orca" --debug-file "$COMMANDE_ORCA_JOURNAL" \
    --disable braille,braille-monitor,key-echo >"$dossier/orca-sortie.log" 2>&1 &
pids+=($!)
if [ ${#seul[@]} -gt 0 ]; then
    pid_lanceur_orca=$!
fi
if [ "$langue" = fr ]; then annonce="Lecteur d’écran activé."; else annonce="Screen reader on."; fi
attendre_ou_arreter "Orca" grep -qsF "SPEECH OUTPUT: '$annonce'" "$COMMANDE_ORCA_JOURNAL"

"$@"
