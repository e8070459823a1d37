"""Reads the menu of an entry field of the installed program as a screen reader does (AT-SPI), and checks that Qt's own
texts are French there: the program started in the C locale, SUIVANT then REMPLIR pressed, the menu opened by a
right click in the film's name; no entry may be Qt's English, and each must be its French. Run by
packaging/verifier_paquet_francais.sh, with a session bus of its own, on the desktop of DISPLAY; the program must
print nothing and end with code 0 on SIGTERM."""

import os
import re
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ENTREE = "/usr/share/applications/fr.bondecommande.Commande.desktop"
# Qt's entries, in its own English and in French, in the order of the menu.
ANGLAIS = ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"]
FRANCAIS = ["Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"]


def echec(message):
    print(f"ÉCHEC : {message}", file=sys.stderr)
    sys.exit(1)


def attendre(description, condition, delai=20):
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        resultat = condition()
        if resultat:
            return resultat
        time.sleep(0.1)
    echec(f"{description} : rien au bout de {delai} s")


def descendants(objet):
    for i in range(objet.get_child_count()):
        enfant = objet.get_child_at_index(i)
        if enfant is None:
            continue
        yield enfant
        yield from descendants(enfant)


def application(pid):
    bureau = Atspi.get_desktop(0)
    for i in range(bureau.get_child_count()):
        appli = bureau.get_child_at_index(i)
        if appli is not None and appli.get_process_id() == pid:
            return appli
    return None


def fenetre_montree(appli, role, nom=None):
    """The first object of that role (and that name) on a window that is showing."""
    for objet in descendants(appli):
        if objet.get_role() == role and (nom is None or objet.get_name() == nom):
            if objet.get_state_set().contains(Atspi.StateType.SHOWING):
                return objet
    return None


def appuyer(appli, nom):
    bouton = attendre(f"le bouton {nom}", lambda: fenetre_montree(appli, Atspi.Role.PUSH_BUTTON, nom))
    bouton.do_action(0)


class Focus:
    """The object that last took the keyboard, as the bus announces it: Qt lists no menu among a program's windows, so
    a screen reader meets a menu through its entries as they take the keyboard."""

    def __init__(self):
        self.objet = None
        self._ecoute = Atspi.EventListener.new(self._annonce)
        self._ecoute.register("object:state-changed:focused")

    def _annonce(self, evenement):
        if evenement.detail1:
            self.objet = evenement.source

    def attendre(self, description, condition, relance):
        """Until the object that has the keyboard meets the condition, running the nudge each second meanwhile."""
        contexte = GLib.MainContext.default()
        prochaine = [0.0]

        def tenue():
            while contexte.pending():
                contexte.iteration(False)
            if self.objet is not None and condition(self.objet):
                return True
            if time.monotonic() >= prochaine[0]:
                relance()
                prochaine[0] = time.monotonic() + 1
            return False

        attendre(description, tenue)
        return self.objet


def entrees_du_menu(entree):
    menu = entree.get_parent()
    return [
        # Qt names an entry with its text, the shortcut after a tab.
        menu.get_child_at_index(i).get_name().split("\t")[0]
        for i in range(menu.get_child_count())
        if menu.get_child_at_index(i).get_role() == Atspi.Role.MENU_ITEM
    ]


def main():
    programme = None
    with open(ENTREE, encoding="utf-8") as entree:
        for ligne in entree:
            if ligne.startswith("Exec="):
                programme = ligne[len("Exec="):].split()[0]
                break
    environnement = dict(os.environ, LANG="C.UTF-8", QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        environnement.pop(variable, None)
    processus = subprocess.Popen([programme], env=environnement, stderr=subprocess.PIPE, text=True)
    try:
        appli = attendre("le programme sur le bus d'accessibilité", lambda: application(processus.pid))
        appuyer(appli, "SUIVANT")
        appuyer(appli, "REMPLIR")
        champ = attendre("le champ du nom du film", lambda: fenetre_montree(appli, Atspi.Role.TEXT))
        etendue = champ.get_extents(Atspi.CoordType.SCREEN)
        x, y = etendue.x + etendue.width // 2, etendue.y + etendue.height // 2
        # A title typed in, so that the menu has entries that can take the keyboard; the menu opened by a right click,
        # then Down pressed until one of its entries has the keyboard (a Down that comes before the menu only moves the
        # field's cursor).
        focus = Focus()
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", "Metropolis"], check=True)
        subprocess.run(["xdotool", "click", "3"], check=True)
        entree = focus.attendre(
            "une entrée du menu du champ",
            lambda objet: objet.get_role() == Atspi.Role.MENU_ITEM,
            lambda: subprocess.run(["xdotool", "key", "Down"], check=True),
        )
        noms = entrees_du_menu(entree)
        print("menu du champ : " + " | ".join(noms))
        anglais = [nom for nom in noms if any(re.search(rf"\b{mot}\b", nom) for mot in ANGLAIS)]
        if anglais:
            echec(f"le menu du champ parle anglais : {', '.join(anglais)}")
        if noms != FRANCAIS:
            echec(f"le menu du champ n'est pas celui de Qt en français : {noms}, attendu {FRANCAIS}")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
    finally:
        if processus.poll() is None:
            processus.send_signal(signal.SIGTERM)
        _, erreurs = processus.communicate(timeout=20)
    if processus.returncode != 0:
        echec(f"le programme s'est terminé avec le code {processus.returncode} : {erreurs}")
    if erreurs:
        echec(f"le programme a écrit sur sa sortie d'erreur : {erreurs}")
    print("textes de Qt en français dans le programme installé")


main()
