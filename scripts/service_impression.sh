#!/usr/bin/env bash
# Runs a command while a print service of its own runs: CUPS's scheduler (cupsd), started here in the foreground with
# its own configuration, spool, logs and state in a temporary folder, listening only on a socket there (no network
# port, no printer sharing, nothing written where the system's own CUPS keeps its files), and stopped by its process id
# when the command ends, whatever its outcome. It has one queue, COMMANDE_FILE_IMPRESSION (the default destination),
# whose device writes each job whole to the file COMMANDE_SORTIE_IMPRESSION, as a virtual PDF printer does: the program
# sends PDF. The command reaches the service through CUPS_SERVER, which names the socket, and reads no client setting
# of the system's (CUPS_SERVERROOT).
#   bash scripts/service_impression.sh COMMAND [ARGUMENTS...]
# SERVICE_IMPRESSION_GARDER=FOLDER keeps a copy of the service's logs there.
set -euo pipefail

dossier=$(mktemp -d)
pid_cupsd=
arreter() {
    if [ -n "$pid_cupsd" ]; then
        kill "$pid_cupsd" 2>/dev/null && wait "$pid_cupsd" 2>/dev/null
    fi
    if [ -n "${SERVICE_IMPRESSION_GARDER:-}" ]; then
        mkdir -p "$SERVICE_IMPRESSION_GARDER"
        cp -r "$dossier/journaux/." "$SERVICE_IMPRESSION_GARDER/" 2>/dev/null || true
    fi
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

source "$(dirname "$0")/attente.sh"
exiger cupsd:cups-daemon lpadmin:cups-client

# The folders the scheduler reads and writes. Run as root, it checks that the programs it starts belong to root and
# that no one else may write them or their folder, and runs a backend that only root may run as root.
mkdir -p "$dossier"/{cache,etat,journaux,spool,temp,ppd,programmes/backend,programmes/daemon,sortie}
chmod 755 "$dossier" "$dossier/programmes" "$dossier/programmes/backend"
chmod 777 "$dossier/sortie"
ln -s /usr/lib/cups/daemon/cups-exec "$dossier/programmes/daemon/cups-exec"

# The device: a backend of the service's own kind that copies the job to the file named in its device URI, through a
# file beside it renamed once complete, so that the file, once there, holds the whole job. Without arguments, a backend
# lists the devices it finds: none here.
cat >"$dossier/programmes/backend/fichier" <<'FIN'
#!/bin/sh
[ $# -eq 0 ] && exit 0
sortie=${DEVICE_URI#fichier:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$sortie.partiel" && mv "$sortie.partiel" "$sortie"
FIN
chmod 700 "$dossier/programmes/backend/fichier"

cat >"$dossier/cupsd.conf" <<FIN
Listen $dossier/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
LogLevel info
MaxLogSize 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FIN
cat >"$dossier/cups-files.conf" <<FIN
ServerRoot $dossier
ServerBin $dossier/programmes
DataDir /usr/share/cups
RequestRoot $dossier/spool
CacheDir $dossier/cache
StateDir $dossier/etat
TempDir $dossier/temp
Printcap $dossier/printcap
ErrorLog $dossier/journaux/error_log
AccessLog $dossier/journaux/access_log
PageLog $dossier/journaux/page_log
FIN
printf 'ServerName %s\n' "$dossier/cups.sock" >"$dossier/client.conf"

cupsd -f -c "$dossier/cupsd.conf" -s "$dossier/cups-files.conf" >"$dossier/journaux/cupsd.log" 2>&1 &
pid_cupsd=$!
export CUPS_SERVER="$dossier/cups.sock" CUPS_SERVERROOT=$dossier
attendre "le service d'impression" lpstat -r || {
    cat "$dossier/journaux/cupsd.log" "$dossier/journaux/error_log" >&2 2>/dev/null
    exit 1
}

export COMMANDE_FILE_IMPRESSION=Bon_de_commande_PDF
export COMMANDE_SORTIE_IMPRESSION="$dossier/sortie/travail.pdf"
lpadmin -p "$COMMANDE_FILE_IMPRESSION" -D "Imprimante PDF d'essai" -v "fichier:$COMMANDE_SORTIE_IMPRESSION" -E
lpadmin -d "$COMMANDE_FILE_IMPRESSION"

"$@"
