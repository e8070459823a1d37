#!/usr/bin/env bash
# Installs what the build needs on Debian 12 and stops with the exact command when it cannot.
set -euo pipefail

paquets=(
    build-essential cmake pkg-config ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # The print service's interface: the program loads libcups when it sends a document to a queue (Qt Print Support,
    # in qt6-base-dev, needs nothing more).
    libcups2-dev
    # What a desktop machine has that changes the program's path: Mesa's drivers, through which Qt's Wayland platform
    # brings up EGL (and so draws the windows' title bars), where without them it finds none.
    libgl1-mesa-dri libegl-mesa0
    # Qt's platform layer, whose headers only this package has: the program reaches Qt's Wayland objects through it,
    # and the accessibility test turns on Qt's accessibility as a listening screen reader would.
    qt6-base-private-dev
    libbenchmark-dev
    # xcb sets the window-manager hints Qt has no interface for; Qt's own texts (menus, dialogs) in French.
    libxcb1-dev qt6-translations-l10n
    # Wayland's client library and the protocols' descriptions (with wayland-scanner): what a Wayland session tells of
    # its screens, asked before Qt starts.
    libwayland-dev wayland-protocols
    # For the tests alone: mutter as a fourth window manager of the desktop tests (GNOME's own), and KWin on a virtual
    # screen, a Plasma session at a fractional scale (scripts/bureau_kwin.sh), with the description of its protocol
    # for input sent by a program.
    mutter kwin-wayland plasma-wayland-protocols
    # The tests that need a real desktop: a virtual X server, three window managers of different families (xfwm4 with
    # a session bus of its own, for its settings service), xprop to see one is ready and xdotool for real key presses
    # and clicks; a VNC server for a desktop of two monitors, Python for the viewer's request that lays it out, and
    # xrandr to see them.
    xvfb openbox metacity xfwm4 dbus-daemon x11-utils xdotool tigervnc-standalone-server python3 x11-xserver-utils
    # A Wayland session for the desktop tests (scripts/bureau_wayland.sh): weston with Xwayland, and Qt's Wayland
    # platform; libSM's manager side, for the test that plays a session manager to the program.
    weston xwayland qt6-wayland libsm-dev
    # The screen reader that the keyboard walk runs under (scripts/lecteur_ecran.sh): Orca, speech-dispatcher for its
    # speech (sent nowhere), the accessibility bus's launcher and registry, a D-Bus session bus and dbus-send.
    orca speech-dispatcher at-spi2-core dbus-daemon dbus-bin
    # The same walk on a French desktop: the locales' sources, from which the script makes fr_FR.UTF-8 when the system
    # has not generated it, and espeak-ng's French voice for speech-dispatcher.
    locales speech-dispatcher-espeak-ng espeak-ng-data
    # The copy and paste desktop test: xclip reads the X clipboard as another program does and puts rows there, and
    # Gnumeric's ssconvert reads the copied HTML table as a spreadsheet does.
    xclip gnumeric
    # The printing tests: poppler's pdftotext and pdfinfo read the PDFs back; the desktop pass prints to a print
    # service of its own (scripts/service_impression.sh: CUPS's scheduler, and lpadmin, lpstat, cupsreject).
    poppler-utils cups-daemon cups-client
    # xtrace counts the round trips to the X server at start-up (scripts/allers_retours.sh).
    xtrace
    # desktop-file-validate checks the menu entry.
    desktop-file-utils
    # The Debian package (scripts/paquet.sh, scripts/verifier_paquet_debian.sh): built by dpkg-buildpackage with
    # debhelper, checked by lintian, blhc and hardening-check (devscripts), diffoscope to show how two builds differ,
    # autopkgtest on the installed package (appstreamcli for the software-centre entry, man and groff to render the
    # manual page), and a minimal Debian root made by mmdebstrap where the program's window is grabbed (imagemagick).
    dpkg-dev debhelper lintian blhc devscripts diffoscope-minimal autopkgtest appstream man-db groff-base
    mmdebstrap imagemagick
    # The installed program's menu read through the accessibility bus (packaging/verifier_paquet_francais.py).
    python3-gi gir1.2-atspi-2.0
    fonts-dejavu-core
    # Close in width to the layouts' Windows fonts: Noto Sans Display and Karla for
    # Trebuchet MS, DejaVu Sans Condensed for Tahoma, Liberation Sans for MS Sans Serif.
    fonts-noto-core fonts-karla fonts-dejavu-extra fonts-liberation2
)

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$p")
    fi
done

if [ ${#manquants[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Il manque des paquets. Installez-les avec :" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${manquants[*]}" >&2
    exit 1
fi

echo "Installation de : ${manquants[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${manquants[@]}"
