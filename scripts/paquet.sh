#!/usr/bin/env bash
# Installs what is missing and builds the Debian package from the project's sources with dpkg-buildpackage
# (-us -uc -b), in build/paquet/ (or in the folder given, emptied first): the sources are copied there first (the
# files git knows, as they stand in the work tree, or the whole tree but its build folders when there is no git),
# since dpkg-buildpackage writes the packages beside the source folder; the copy's modes follow the umask, as a
# checkout's do. The build's log is kept there (construction.log). Prints the .deb's path, and only that, on standard
# output. DEB_BUILD_OPTIONS is taken from the environment (nocheck, parallel=N; parallel defaults to every core).
#   bash scripts/paquet.sh [--avec-source] [FOLDER]
# --avec-source: the source package too (dpkg-buildpackage -us -uc: .dsc and tarball, beside the .deb).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
options=(-us -uc -b)
if [ "${1:-}" = --avec-source ]; then
    options=(-us -uc)
    shift
fi
dossier=${1:-"$racine/build/paquet"}
"$racine/scripts/preparer.sh" >&2

nom=$(dpkg-parsechangelog -l "$racine/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$racine/debian/changelog" -S Version)
sources=$dossier/$nom-$version
rm -rf "$dossier"
mkdir -p "$sources"
if git -C "$racine" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files as they stand in the work tree; a tracked file deleted there stays out.
    git -C "$racine" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' fichier; do
            if [ -e "$racine/$fichier" ]; then printf '%s\0' "$fichier"; fi
        done |
        tar -C "$racine" --null -T - -cf -
else
    tar -C "$racine" --exclude='./build*' --exclude='./obj-*' --exclude='./debian/.debhelper' -cf - .
fi | tar -C "$sources" --no-same-permissions -xf -

case " ${DEB_BUILD_OPTIONS:-} " in
*" parallel="*) ;;
*) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac
export DEB_BUILD_OPTIONS
if ! (cd "$sources" && dpkg-buildpackage "${options[@]}") >"$dossier/construction.log" 2>&1; then
    tail -n 60 "$dossier/construction.log" >&2
    echo "dpkg-buildpackage a échoué : $dossier/construction.log" >&2
    exit 1
fi
ls "$dossier/${nom}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
