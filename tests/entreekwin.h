#pragma once

// A keyboard and a mouse for a KWin session without input devices (scripts/bureau_kwin.sh): KWin's own protocol for
// input sent by a program (org_kde_kwin_fake_input), which KWin then handles as a real device's, through its seat, to
// the window under the pointer or with the keyboard. On a connection of the test's own to the compositor. And the
// user's minimising of a window, done by KWin on a script's word, as its title bar's button does.

#include "fake-input-client-protocol.h"

#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <cstring>
#include <wayland-client.h>

class EntreeKwin {
public:
    EntreeKwin() {
        m_affichage = wl_display_connect(nullptr);
        if (!m_affichage) {
            return;
        }
        wl_registry* registre = wl_display_get_registry(m_affichage);
        wl_registry_add_listener(registre, &s_ecoute, this);
        wl_display_roundtrip(m_affichage);
        wl_registry_destroy(registre);
        if (m_entree) {
            org_kde_kwin_fake_input_authenticate(m_entree, "test_kwin", "clics et touches du test");
            wl_display_roundtrip(m_affichage);
        }
    }
    ~EntreeKwin() {
        if (m_entree) {
            org_kde_kwin_fake_input_destroy(m_entree);
        }
        if (m_affichage) {
            wl_display_disconnect(m_affichage);
        }
    }
    EntreeKwin(const EntreeKwin&) = delete;
    EntreeKwin& operator=(const EntreeKwin&) = delete;

    [[nodiscard]] bool disponible() const { return m_entree; }

    // A key pressed and released, by its evdev code (KEY_ENTER: 28).
    void touche(uint32_t code) {
        org_kde_kwin_fake_input_keyboard_key(m_entree, code, 1);
        envoyer();
        org_kde_kwin_fake_input_keyboard_key(m_entree, code, 0);
        envoyer();
    }

    // A left click at a point of the screen, in logical pixels, the button held a moment as a hand holds it.
    void clic(QPoint ecran) {
        constexpr uint32_t boutonGauche = 0x110; // BTN_LEFT
        org_kde_kwin_fake_input_pointer_motion_absolute(m_entree, wl_fixed_from_int(ecran.x()),
                                                        wl_fixed_from_int(ecran.y()));
        envoyer();
        org_kde_kwin_fake_input_button(m_entree, boutonGauche, 1);
        envoyer();
        org_kde_kwin_fake_input_button(m_entree, boutonGauche, 0);
        envoyer();
    }

private:
    // Each step handled by the compositor, and the program given a moment to read it, before the next.
    void envoyer() {
        wl_display_roundtrip(m_affichage);
        QTest::qWait(50);
    }

    static void annonce(void* donnees, wl_registry* registre, uint32_t nom, const char* interface, uint32_t version) {
        if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
            static_cast<EntreeKwin*>(donnees)->m_entree = static_cast<org_kde_kwin_fake_input*>(
                wl_registry_bind(registre, nom, &org_kde_kwin_fake_input_interface, 4));
        }
    }
    static void retrait(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener s_ecoute = {annonce, retrait};

    wl_display* m_affichage = nullptr;
    org_kde_kwin_fake_input* m_entree = nullptr;
};

// KWin minimises its windows whose caption is `titre`, as the user does from a title bar: a script of KWin's run
// through its D-Bus interface (the session's bus, which scripts/bureau_kwin.sh gives KWin and the test). True once
// KWin has run it.
inline bool reduireDansKwin(const QString& titre) {
    QTemporaryFile script(QStringLiteral("XXXXXX.js"));
    if (!script.open()) {
        return false;
    }
    script.write(QStringLiteral("for (const fenetre of workspace.clientList()) {\n"
                                "    if (fenetre.caption === %1) fenetre.minimized = true;\n"
                                "}\n")
                     .arg(QLatin1Char('"') + titre + QLatin1Char('"'))
                     .toUtf8());
    script.close();
    const auto kwin = [](const QString& objet, const QString& methode, const QStringList& arguments) {
        QProcess dbus;
        dbus.start(QStringLiteral("dbus-send"),
                   QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                               QStringLiteral("--dest=org.kde.KWin"), objet, methode} +
                       arguments);
        return dbus.waitForFinished(10000) && dbus.exitCode() == 0 ? QString::fromUtf8(dbus.readAllStandardOutput())
                                                                   : QString();
    };
    const QRegularExpressionMatch numero =
        QRegularExpression(QStringLiteral("int32 (\\d+)"))
            .match(kwin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.loadScript"),
                        {QStringLiteral("string:") + script.fileName(), QStringLiteral("string:reduire")}));
    return numero.hasMatch() &&
           !kwin(QLatin1Char('/') + numero.captured(1), QStringLiteral("org.kde.kwin.Script.run"), {}).isNull();
}
