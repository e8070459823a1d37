/*
 * Measures the highest density among the compositor's screens over a connection of its own, opened
 * and closed within densiteDesEcrans(), so no application object is needed. A first round trip
 * collects the outputs and the xdg-output manager, a second brings each output's current mode and
 * logical size. The listeners write these into the Ecran passed as their user data, and densite()
 * divides one by the other. The result is empty when there is no connection, no manager, or no
 * screen with both sizes known.
 */
#include "densitewayland.h"

#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace wayland {

namespace {

struct Ecran {
    wl_output* sortie = nullptr;
    zxdg_output_v1* logique = nullptr;
    int largeur = 0; // the current mode, in device pixels, before the screen's transform
    int hauteur = 0;
    int transformation = WL_OUTPUT_TRANSFORM_NORMAL;
    int largeurLogique = 0;
    int hauteurLogique = 0;

    // The logical object was made from the output, so it is released first.
    ~Ecran() {
        if (logique) {
            zxdg_output_v1_destroy(logique);
        }
        if (sortie) {
            wl_output_destroy(sortie);
        }
    }

    // Device pixels per logical pixel across the screen, as it is turned; 0 while either size is unknown.
    [[nodiscard]] double densite() const {
        const bool debout = transformation & WL_OUTPUT_TRANSFORM_90; // 90 and 270 degrees, flipped or not
        // A 3840 x 2160 mode shown 3072 logical pixels wide gives 3840 / 3072 = 1.25. Turned by 90
        // degrees, the same screen is 1728 wide, and the mode's height must be used: 2160 / 1728 =
        // 1.25.
        const int largeurVue = debout ? hauteur : largeur;
        return largeurLogique > 0 && largeurVue > 0 ? double(largeurVue) / largeurLogique : 0;
    }
};

struct Session {
    zxdg_output_manager_v1* tailles = nullptr;
    // Held by pointer because libwayland keeps each Ecran's address for its listeners: the vector
    // may move its elements as it grows, but the screens stay in place.
    std::vector<std::unique_ptr<Ecran>> ecrans;

    ~Session() {
        ecrans.clear();
        if (tailles) {
            zxdg_output_manager_v1_destroy(tailles);
        }
    }
};

void geometrie(void* donnees, wl_output* /*sortie*/, int32_t /*x*/, int32_t /*y*/, int32_t /*largeurMm*/,
               int32_t /*hauteurMm*/, int32_t /*sousPixels*/, const char* /*fabricant*/, const char* /*modele*/,
               int32_t transformation) {
    static_cast<Ecran*>(donnees)->transformation = transformation;
}

void mode(void* donnees, wl_output* /*sortie*/, uint32_t drapeaux, int32_t largeur, int32_t hauteur,
          int32_t /*frequence*/) {
    // An output may announce modes other than the one in use; those must not overwrite the sizes.
    if (drapeaux & WL_OUTPUT_MODE_CURRENT) {
        auto* ecran = static_cast<Ecran*>(donnees);
        ecran->largeur = largeur;
        ecran->hauteur = hauteur;
    }
}

void fin(void* /*donnees*/, wl_output* /*sortie*/) {}
// Ignored: this factor is a whole number and cannot express a scale such as 1.25, hence the
// division of sizes instead.
void echelle(void* /*donnees*/, wl_output* /*sortie*/, int32_t /*facteur*/) {}
void nomSortie(void* /*donnees*/, wl_output* /*sortie*/, const char* /*nom*/) {}

// Entries follow the protocol's order. Outputs are bound at version 2 at most, so the name and
// description events, added later, are not sent; their places are filled all the same.
const wl_output_listener ecouteSortie = {geometrie, mode, fin, echelle, nomSortie, nomSortie};

void positionLogique(void* /*donnees*/, zxdg_output_v1* /*sortie*/, int32_t /*x*/, int32_t /*y*/) {}

void tailleLogique(void* donnees, zxdg_output_v1* /*sortie*/, int32_t largeur, int32_t hauteur) {
    auto* ecran = static_cast<Ecran*>(donnees);
    ecran->largeurLogique = largeur;
    ecran->hauteurLogique = hauteur;
}

void finLogique(void* /*donnees*/, zxdg_output_v1* /*sortie*/) {}
void nom(void* /*donnees*/, zxdg_output_v1* /*sortie*/, const char* /*nom*/) {}
void description(void* /*donnees*/, zxdg_output_v1* /*sortie*/, const char* /*description*/) {}

const zxdg_output_v1_listener ecouteLogique = {positionLogique, tailleLogique, finLogique, nom, description};

void annonce(void* donnees, wl_registry* registre, uint32_t nomGlobal, const char* interface, uint32_t version) {
    auto* session = static_cast<Session*>(donnees);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto ecran = std::make_unique<Ecran>();
        ecran->sortie = static_cast<wl_output*>(
            wl_registry_bind(registre, nomGlobal, &wl_output_interface, std::min<uint32_t>(version, 2)));
        wl_output_add_listener(ecran->sortie, &ecouteSortie, ecran.get());
        session->ecrans.push_back(std::move(ecran));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        session->tailles = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registre, nomGlobal, &zxdg_output_manager_v1_interface, std::min<uint32_t>(version, 2)));
    }
}

void retrait(void* /*donnees*/, wl_registry* /*registre*/, uint32_t /*nomGlobal*/) {}

const wl_registry_listener ecouteRegistre = {annonce, retrait};

} // namespace

std::optional<double> densiteDesEcrans() {
    wl_display* affichage = wl_display_connect(nullptr);
    if (!affichage) {
        return std::nullopt;
    }
    std::optional<double> densite;
    {
        // The session lives in this inner block so that its objects are destroyed before the
        // connection they belong to is closed.
        Session session;
        wl_registry* registre = wl_display_get_registry(affichage);
        wl_registry_add_listener(registre, &ecouteRegistre, &session);
        // The globals, then what the screens and their logical sizes tell.
        if (wl_display_roundtrip(affichage) >= 0 && session.tailles) {
            // Logical sizes are asked for only now because globals come in no set order: an output
            // may be announced before the manager.
            for (const auto& ecran : session.ecrans) {
                ecran->logique = zxdg_output_manager_v1_get_xdg_output(session.tailles, ecran->sortie);
                zxdg_output_v1_add_listener(ecran->logique, &ecouteLogique, ecran.get());
            }
            if (wl_display_roundtrip(affichage) >= 0) {
                for (const auto& ecran : session.ecrans) {
                    if (const double d = ecran->densite(); d > 0) {
                        // The highest wins: screens at 1 and 1.5 give 1.5. A screen of unknown
                        // size counts for nothing, and if all are so the result stays empty rather
                        // than 0.
                        densite = std::max(densite.value_or(0), d);
                    }
                }
            }
        }
        wl_registry_destroy(registre);
    }
    wl_display_disconnect(affichage);
    return densite;
}

} // namespace wayland
