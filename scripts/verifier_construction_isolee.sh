#!/usr/bin/env bash
# Builds the Debian package as Debian's build daemons do, with its Build-Depends and nothing else: in a Debian 12 root
# made by mmdebstrap (variant buildd: the essential packages and build-essential) from the Debian mirror, the sources
# copied in, `apt-get build-dep` then `dpkg-buildpackage -us -uc -b` with the tests. The packages made there are
# kept in the scratch folder, with the build's log; given the .deb of another build of the same sources
# (scripts/paquet.sh), they are compared with it byte for byte (the same only when this machine's compilers and
# libraries are the mirror's versions). Needs root and the mirror; takes about 3 minutes on two cores.
#   bash scripts/verifier_construction_isolee.sh [SCRATCH_FOLDER [OTHER.deb]]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=$(realpath -m "${1:-"$racine/build/construction-isolee"}")
autre=${2:+$(realpath "$2")}
miroir=${COMMANDE_MIROIR_DEBIAN:-http://deb.debian.org/debian}

# The sources as scripts/paquet.sh copies them, without building them here.
rm -rf "$dossier"
mkdir -p "$dossier"
nom=$(dpkg-parsechangelog -l "$racine/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$racine/debian/changelog" -S Version)
git -C "$racine" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' fichier; do
        if [ -e "$racine/$fichier" ]; then printf '%s\0' "$fichier"; fi
    done |
    tar -C "$racine" --null -T - --transform "s|^|$nom-$version/|" -cf "$dossier/sources.tar"

debut=$SECONDS
code=0
mmdebstrap --mode=root --variant=buildd --format=null \
    --customize-hook="mkdir -p \"\$1/construction\" && tar -C \"\$1/construction\" -xf $dossier/sources.tar" \
    --customize-hook="chroot \"\$1\" sh -c 'cd /construction/$nom-$version && apt-get build-dep -y -q .'" \
    --customize-hook="chroot \"\$1\" sh -c 'cd /construction/$nom-$version && \
        DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -b' >$dossier/construction.log 2>&1" \
    --customize-hook="cp \"\$1\"/construction/*.deb \"\$1\"/construction/*.changes \"\$1\"/construction/*.buildinfo $dossier/" \
    bookworm /dev/null "$miroir" >"$dossier/mmdebstrap.log" 2>&1 || code=$?
if [ "$code" != 0 ]; then
    tail -n 40 "$dossier/construction.log" "$dossier/mmdebstrap.log" >&2 || true
    echo "ÉCHEC : la construction avec les seules Build-Depends a échoué ($dossier)" >&2
    exit 1
fi
echo "construit avec les seules Build-Depends en $((SECONDS - debut)) s : $(cd "$dossier" && ls ./*.deb)"
grep -E "tests passed|tests failed" "$dossier/construction.log"

if [ -n "$autre" ]; then
    if cmp "$autre" "$dossier/${autre##*/}"; then
        echo "identique au paquet construit sur cette machine : ${autre##*/}"
    else
        echo "diffère du paquet construit sur cette machine (versions des outils ?) : ${autre##*/}"
    fi
fi
