#!/usr/bin/env python3
"""Asks a VNC server, as a VNC viewer on two monitors asks it, to lay its desktop out as screens side by side, each a
RandR output of its own (what window managers and toolkits take for monitors), and waits for its answer.

    python3 ecrans_vnc.py UNIX_SOCKET WIDTHxHEIGHT COUNT

The server listens on a Unix socket with no security (Xvnc -rfbunixpath SOCKET -SecurityTypes None); its desktop is
COUNT screens of WIDTHxHEIGHT wide. RFB 3.8 (RFC 6143) with the ExtendedDesktopSize extension."""

import socket
import struct
import sys

EXTENDED_DESKTOP_SIZE = -308
SET_DESKTOP_SIZE = 251
RAISON_CE_CLIENT = 1


def main():
    chemin, taille, nombre = sys.argv[1], sys.argv[2], int(sys.argv[3])
    largeur, hauteur = (int(x) for x in taille.split("x"))
    connexion = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connexion.settimeout(20)
    connexion.connect(chemin)

    def lire(n):
        octets = b""
        while len(octets) < n:
            morceau = connexion.recv(n - len(octets))
            if not morceau:
                raise SystemExit("ecrans_vnc: le serveur a fermé la connexion")
            octets += morceau
        return octets

    # Handshake: version, the "None" security type, a shared session.
    lire(12)
    connexion.sendall(b"RFB 003.008\n")
    if 1 not in lire(lire(1)[0]):
        raise SystemExit("ecrans_vnc: le serveur demande une authentification")
    connexion.sendall(b"\x01")
    if struct.unpack(">I", lire(4))[0] != 0:
        raise SystemExit("ecrans_vnc: sécurité refusée")
    connexion.sendall(b"\x01")
    _, _, bits, *_ = struct.unpack(">HHB15x", lire(20))
    lire(struct.unpack(">I", lire(4))[0])  # the desktop's name

    def demander_une_mise_a_jour():
        connexion.sendall(struct.pack(">BBHHHH", 3, 1, 0, 0, 1, 1))

    connexion.sendall(struct.pack(">BxHii", 2, 2, 0, EXTENDED_DESKTOP_SIZE))
    demander_une_mise_a_jour()
    ecrans = b"".join(struct.pack(">IHHHHI", i + 1, i * largeur, 0, largeur, hauteur, 0) for i in range(nombre))
    connexion.sendall(struct.pack(">BxHHBx", SET_DESKTOP_SIZE, largeur * nombre, hauteur, nombre) + ecrans)

    # The answer comes as a framebuffer update holding an ExtendedDesktopSize rectangle: x the reason, y the status. The
    # server sends an update only when asked for one: each update received asks for the next.
    while True:
        genre = lire(1)[0]
        if genre == 0:
            demander_une_mise_a_jour()
            (rectangles,) = struct.unpack(">xH", lire(3))
            for _ in range(rectangles):
                x, y, l, h, codage = struct.unpack(">HHHHi", lire(12))
                if codage == EXTENDED_DESKTOP_SIZE:
                    (ecrans_lus,) = struct.unpack(">B3x", lire(4))
                    lire(16 * ecrans_lus)
                    if x == RAISON_CE_CLIENT:
                        if y != 0:
                            raise SystemExit(f"ecrans_vnc: disposition refusée (état {y})")
                        return
                elif codage == 0:
                    lire(l * h * bits // 8)
                else:
                    raise SystemExit(f"ecrans_vnc: codage inattendu {codage}")
        elif genre == 1:  # colour map entries
            lire(3)
            lire(6 * struct.unpack(">H", lire(2))[0])
        elif genre == 2:  # bell
            pass
        elif genre == 3:  # cut text
            lire(3)
            lire(struct.unpack(">I", lire(4))[0])
        else:
            raise SystemExit(f"ecrans_vnc: message inattendu {genre}")


if __name__ == "__main__":
    main()
