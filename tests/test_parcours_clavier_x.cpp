// A whole order from the keyboard alone, with real key presses through the X server: from the welcome window to the
// home window, three lines in, one removed through the question, and out of the program, with Tab, Shift+Tab, the
// arrows, Enter, Space and Esc only. At each step the X server must send the keyboard to the expected window (and the
// window manager take it for the active one), and the expected control must have the focus. Under a screen reader
// (scripts/lecteur_ecran.sh, in English or in French), Orca must also say at each step what a user who cannot see the
// screen needs, in its own words of that language: the window's title on each switch and on its "read title" command,
// the focused control's name and role, a field's whole text as Tab selects it, the grid's column header when the
// current cell changes column (the fifth one's name too), the removal list's chosen entry as it changes, when the list
// has the keyboard back (Shift+Tab, or its open list closed by Enter) and on "where am I", the question's text once
// when it opens. A field of a million characters takes the focus as soon as a short one does, give or take a second.
// And the question gives the keyboard back: after any answer, the removal window is the active window again, with the
// focus on the control that had it; the question is transient for that window, as the server reads it.

#include "journalorca.h"
#include "outilscommande.h"
#include "outilsx11.h"

#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace outils;

namespace {

// Orca's own words in the language scripts/lecteur_ecran.sh has it speak (COMMANDE_ORCA_LANGUE).
struct MotsDOrca {
    QString bouton;
    QString tableau;
    QString texte;
    QString liste;
    QString alerte;
    QString enteteDeColonne;
    QString selectionne;
};
MotsDOrca motsDOrca() {
    if (qEnvironmentVariable("COMMANDE_ORCA_LANGUE") == QLatin1String("fr")) {
        return {"bouton", "tableau", "texte", "liste déroulante", "alerte", "en-tête de colonne", "sélectionné"};
    }
    return {"push button", "table", "text", "combo box", "alert", "column header", "selected"};
}

// A field's text as long as a film's name can be: no limit, so a million characters. Orca reads a field's text by
// runs of formatting before it says anything of the field.
constexpr qsizetype LongueurDuTexteLong = 1'000'000;
// How much longer Orca may take to present that field than a short one.
constexpr qint64 EcartPermis = 1000; // ms

// A window's caption, as the reader says it.
QString titre(const char* fenetre) {
    return QString::fromUtf8(fenetreDuProgramme(QLatin1String(fenetre)).titre);
}

// The title of the window the server sends the keyboard to, if it is one of the program's.
QString nomDuClavier() {
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (fenetre->isVisible() && x11::fenetreDuClavier() == x11::identifiant(fenetre)) {
            return fenetre->windowTitle();
        }
    }
    return QStringLiteral("(aucune fenêtre du programme)");
}

// What a step asks of the program and of the reader, and what went wrong first.
class Parcours {
public:
    explicit Parcours(JournalOrca* orca) : m_orca(orca), m_mots(motsDOrca()) {}

    // The whole order; false at the first step that goes wrong (erreur() says which and how).
    bool commande() {
        m_fenetre = Ubienvenue;
        return bienvenue() && troisLignes() && unTexteLong() && retourALAccueil() && uneLigneRetiree() && sortie();
    }

    [[nodiscard]] const QString& erreur() const { return m_erreur; }

private:
    // The welcome window as the program opens it, the window itself focused; the keys that did nothing there once.
    bool bienvenue() {
        const MotsDOrca& m = m_mots;
        return pas("ouverture", {}, Ubienvenue, {}, {titre("bienvenue")}) && titreLu() &&
               pas("Tab", {"Tab"}, Ubienvenue, "txt_bienvenue",
                   {"Ce programme va vous permettre de remplir la liste des films"}) &&
               pas("Maj+Tab, en boucle", {"shift+Tab"}, Ubienvenue, "bt_suivant", {"SUIVANT", m.bouton}) &&
               pas("Gauche", {"Left"}, Ubienvenue, "bt_quitter", {"QUITTER", m.bouton}) &&
               pas("Droite", {"Right"}, Ubienvenue, "bt_suivant", {"SUIVANT", m.bouton}) &&
               pas("Espace sur SUIVANT", {"space"}, Uaccueil, "montableau",
                   {titre("accueil"), "Liste de la commande de films", m.tableau}) &&
               titreLu() && pas("Droite dans la grille", {"Right"}, Uaccueil, "montableau", {"Quantité"}) &&
               pas("Droite, autre colonne", {"Right"}, Uaccueil, "montableau",
                   {"Prix unitaire " + m.enteteDeColonne}) &&
               pas("Gauche, autre colonne", {"Left"}, Uaccueil, "montableau", {"Quantité " + m.enteteDeColonne}) &&
               pas("Fin, cinquième colonne", {"End"}, Uaccueil, "montableau", {"Colonne 5 " + m.enteteDeColonne}) &&
               pas("Origine, première colonne", {"Home"}, Uaccueil, "montableau",
                   {"Nom du film " + m.enteteDeColonne}) &&
               pas("Tab hors de la grille", {"Tab"}, Uaccueil, "bt_inserer", {"REMPLIR", m.bouton}) &&
               pas("Entree sur REMPLIR", {"Return"}, Uinsertion, "zs_nom",
                   {titre("insertion"), "Nom du film :", m.texte}) &&
               titreLu();
    }

    // Three lines typed and inserted, each field reached by Tab, which selects the text it kept from the line before:
    // the reader says that text whole (a price with a trailing zero, a one-digit quantity).
    bool troisLignes() {
        const MotsDOrca& m = m_mots;
        const QStringList lignesAttendues{"Alien|3|4", "Nosferatu|1|5", "Metropolis|2|12,50"};
        const QStringList etiquettes{"Nom du film :", "Quantité à commander :", "Prix unitaire :"};
        const QStringList noms{"zs_nom", "zs_quantite", "zs_pu"};
        for (qsizetype i = lignesAttendues.size() - 1; i >= 0; --i) {
            const QStringList champs = lignesAttendues[i].split('|');
            const QStringList avant =
                i + 1 < lignesAttendues.size() ? lignesAttendues[i + 1].split('|') : QStringList();
            // What the reader says of field `n` reached by Tab: its label, its role, and the text it kept, selected.
            const auto champAtteint = [&](int n) {
                QStringList paroles{etiquettes[n], m.texte};
                if (!avant.isEmpty()) {
                    paroles << avant[n] + " " + m.selectionne;
                }
                return paroles;
            };
            if (!avant.isEmpty()) {
                if (!pas("Tab, du bouton au premier champ", {"Tab"}, Uinsertion, "zs_nom", champAtteint(0))) {
                    return false;
                }
                m_champCourt = m_orca ? m_orca->delaiDepuisLeFocus() : 0;
            }
            for (int n = 0; n < 3; ++n) {
                if (!taper(champs[n]) ||
                    (n < 2 && !pas("Tab", {"Tab"}, Uinsertion, noms[n + 1], champAtteint(n + 1)))) {
                    return false;
                }
            }
            if (!(pas("Tab", {"Tab"}, Uinsertion, "bt_inserer", {"INSERER", m.bouton}) &&
                  pas("Espace sur INSERER", {"space"}, Uinsertion, "bt_inserer", {}) &&
                  vrai(QTest::qWaitFor([&] { return lignes() == lignesAttendues.mid(i); }),
                       "INSERER: " + lignes().join(", ")))) {
                return false;
            }
        }
        return true;
    }

    // A name of a million characters, as a paste would put it in the field (no one types that much): by Orca's clock,
    // from the field's focus event to Orca's words for it, the field costs it no more than the short name before it
    // did, give or take a second. The clock starts once the field has taken the keyboard and selected its text, which
    // is the program's own work. One letter over and over: the reader says it as a count of that letter (a text of
    // words it would prepare for speech, its own work, in a time that grows with the square of its length).
    bool unTexteLong() {
        if (!m_orca) {
            return true;
        }
        const MotsDOrca& m = m_mots;
        controle<TEdit>(Uinsertion, "zs_nom")->setText(QString(LongueurDuTexteLong, QLatin1Char('L')));
        // The reader hears of the new text before the Tab, as it would of a paste: a caret moved in a field it finds
        // focused makes it take that field for the focus without a word, and the focus event then says nothing new.
        attendreSansPause([] { return false; }, 1000);
        if (!pas("Tab dans un nom d'un million de caractères", {"Tab"}, Uinsertion, "zs_nom",
                 {"Nom du film :", m.texte, m.selectionne})) {
            return false;
        }
        const qint64 champLong = m_orca->delaiDepuisLeFocus();
        qInfo("Orca presented the field holding a short name in %lld ms, a million characters in %lld ms", m_champCourt,
              champLong);
        return vrai(m_champCourt >= 0 && champLong >= 0 && champLong <= m_champCourt + EcartPermis,
                    QStringLiteral("Orca a présenté le champ long en %1 ms, le court en %2 ms")
                        .arg(champLong)
                        .arg(m_champCourt)) &&
               pas("Maj+Tab", {"shift+Tab"}, Uinsertion, "bt_inserer", {"INSERER", m.bouton});
    }

    // Back to the home window by an arrow and RETOUR.
    bool retourALAccueil() {
        const MotsDOrca& m = m_mots;
        return pas("Gauche", {"Left"}, Uinsertion, "bt_retour", {"RETOUR", m.bouton}) &&
               pas("Entree sur RETOUR", {"Return"}, Uaccueil, "bt_inserer", {titre("accueil"), "REMPLIR", m.bouton});
    }

    // Nosferatu's row made the grid's current row, its list entry chosen in the open list, read again as the list has
    // the keyboard back, by Shift+Tab and on "where am I"; SUPPRIMER, the question answered Annuler by Esc (the line
    // and its entry stay), then SUPPRIMER again and OK by Enter (both go).
    bool uneLigneRetiree() {
        const MotsDOrca& m = m_mots;
        const QString question = "Voulez vous vraiment supprimer l element : Nosferatu - 1 ?";
        const QString etiquette = "Selectionnez le film que vous souhaitez supprimer";
        // The order's total (3 x 4 + 1 x 5 + 2 x 12,50) on Orca's "read status bar"; each line's amount in its row.
        return pas("Maj+Tab, du bouton à la grille", {"shift+Tab"}, Uaccueil, "montableau",
                   {"Liste de la commande de films", m.tableau}) &&
               barreEtatLue("Montant total à payer : 42,00") &&
               pas("Bas", {"Down"}, Uaccueil, "montableau", {"Alien"}) &&
               pas("Bas", {"Down"}, Uaccueil, "montableau", {"Nosferatu"}) &&
               pas("Droite, autre colonne", {"Right"}, Uaccueil, "montableau",
                   {"Quantité " + m.enteteDeColonne, "1"}) &&
               pas("Droite", {"Right"}, Uaccueil, "montableau", {"Prix unitaire " + m.enteteDeColonne, "5"}) &&
               pas("Droite, le montant", {"Right"}, Uaccueil, "montableau", {"Total " + m.enteteDeColonne, "5,00"}) &&
               pas("Tab hors de la grille", {"Tab"}, Uaccueil, "bt_inserer", {"REMPLIR", m.bouton}) &&
               pas("Droite", {"Right"}, Uaccueil, "bt_supprimer", {"SUPPRIMER", m.bouton}) &&
               pas("Espace sur SUPPRIMER", {"space"}, Usuppression, "ComboBox1",
                   {titre("suppression"), etiquette, m.liste}) &&
               titreLu() && pas("Bas dans la liste", {"Down"}, Usuppression, "ComboBox1", {"Metropolis 2 12,50"}) &&
               pas("Alt+Bas, la liste ouverte", {"alt+Down"}, Usuppression, {}, {}, false) &&
               vrai(QTest::qWaitFor([] { return liste()->view()->isVisible(); }), "la liste ne s'ouvre pas") &&
               pas("Bas dans la liste ouverte", {"Down"}, Usuppression, {}, {}, false) &&
               vrai(QTest::qWaitFor([] { return liste()->view()->currentIndex().row() == 1; }),
                    "l'entrée courante de la liste ouverte ne bouge pas") &&
               entendu({"Nosferatu 1 5"}) &&
               pas("Entree, la liste refermée", {"Return"}, Usuppression, "ComboBox1",
                   {etiquette, m.liste, "Nosferatu 1 5"}) &&
               vrai(QTest::qWaitFor([] { return liste()->currentIndex() == 1 && !liste()->view()->isVisible(); }),
                    "entrée choisie : " + liste()->currentText()) &&
               pas("Tab", {"Tab"}, Usuppression, "bt_supprimer", {"SUPPRIMER", m.bouton}) &&
               pas("Maj+Tab, retour à la liste", {"shift+Tab"}, Usuppression, "ComboBox1",
                   {etiquette, m.liste, "Nosferatu 1 5"}) &&
               ouSuisJe({etiquette, m.liste, "Nosferatu 1 5"}) &&
               pas("Tab", {"Tab"}, Usuppression, "bt_supprimer", {"SUPPRIMER", m.bouton}) &&
               repondre("Echap", question, {"Escape"}) &&
               vrai(lignes() == QStringList({"Alien|3|4", "Nosferatu|1|5", "Metropolis|2|12,50"}) &&
                        entrees() == QStringList({"Metropolis 2 12,50", "Nosferatu 1 5", "Alien 3 4"}) &&
                        liste()->currentIndex() == 1,
                    "Annuler : " + lignes().join(", ") + " / " + entrees().join(", ")) &&
               repondre("Entree", question, {"Return"}) &&
               vrai(lignes() == QStringList({"Alien|3|4", "Metropolis|2|12,50"}) &&
                        entrees() == QStringList({"Metropolis 2 12,50", "Alien 3 4"}),
                    "OK : " + lignes().join(", ") + " / " + entrees().join(", "));
    }

    // SUPPRIMER pressed by Space on the removal window; the question read and answered by the keys; once it has
    // closed, the removal window active again with the focus on SUPPRIMER.
    bool repondre(const QString& reponse, const QString& question, const QStringList& touches) {
        const MotsDOrca& m = m_mots;
        bool envoyee = false;
        const QuandOuvert boite(QuandOuvert::Boite, [&](QWidget* ouverte) {
            envoyee = pas("la question s'ouvre", {}, ouverte, "ok", {m.alerte, "Avertissement", question, "OK"}) &&
                      vrai(!m_orca || m_orca->fois(question) == 1,
                           QStringLiteral("Orca a dit la question %1 fois").arg(m_orca ? m_orca->fois(question) : 0)) &&
                      titreLu() && pas(reponse + " dans la question", touches, ouverte, {}, {}, false);
            if (!envoyee) {
                ouverte->close(); // so that the walk goes on to its end rather than wait in the question
            }
        });
        return pas("Espace sur SUPPRIMER", {"space"}, Usuppression, {}, {}, false) &&
               vrai(QTest::qWaitFor([&] { return boite.ouvert(); }, 10000), "la question ne s'ouvre pas") && envoyee &&
               pas(reponse + " : retour", {}, Usuppression, "bt_supprimer",
                   {titre("suppression"), "SUPPRIMER", m.bouton});
    }

    // From the removal window out of the program, each window closed by its QUITTER, reached by the arrows: the
    // topmost of the others takes the keyboard each time, with the focus it had.
    bool sortie() {
        const MotsDOrca& m = m_mots;
        return pas("Droite, en boucle", {"Right"}, Usuppression, "bt_quitter", {"QUITTER", m.bouton}) &&
               pas("Entree sur QUITTER", {"Return"}, Uaccueil, "bt_supprimer",
                   {titre("accueil"), "SUPPRIMER", m.bouton}) &&
               pas("Droite, en boucle", {"Right"}, Uaccueil, "bt_quitter", {"QUITTER", m.bouton}) &&
               pas("Entree sur QUITTER", {"Return"}, Uinsertion, "bt_retour",
                   {titre("insertion"), "RETOUR", m.bouton}) &&
               pas("Droite", {"Right"}, Uinsertion, "bt_inserer", {"INSERER", m.bouton}) &&
               pas("Droite, en boucle", {"Right"}, Uinsertion, "bt_quitter", {"QUITTER", m.bouton}) &&
               pas("Espace sur QUITTER", {"space"}, Ubienvenue, "bt_suivant",
                   {titre("bienvenue"), "SUIVANT", m.bouton}) &&
               pas("Gauche", {"Left"}, Ubienvenue, "bt_quitter", {"QUITTER", m.bouton}) &&
               pas("Entree sur QUITTER", {"Return"}, nullptr, {}, {});
    }

    // Orca's "read title" (Orca+KP_Enter, Insert being the desktop layout's Orca key): the title of the window that
    // has the keyboard, and that alone. Only under the reader, which takes the keys: KP_Enter would press a button.
    bool titreLu() {
        if (!m_orca) {
            return true;
        }
        const QString attendu = m_fenetre->windowTitle();
        m_etape = "lire le titre de « " + attendu + " »";
        pauseDOrca();
        m_orca->oublier();
        return vrai(x11::touches(m_fenetre, {"Insert+KP_Enter"}), "la fenêtre n'a pas le clavier") &&
               vrai(m_orca->attendreExactement(attendu),
                    "Orca n'a pas dit le titre seul ; il a dit :\n" + m_orca->dit());
    }

    // Orca's "read status bar" (its read-title command pressed twice): what the window's status bar says.
    bool barreEtatLue(const QString& attendu) {
        if (!m_orca) {
            return true;
        }
        m_etape = "lire la barre d'état";
        pauseDOrca();
        m_orca->oublier();
        return vrai(x11::touches(m_fenetre, {"Insert+KP_Enter", "Insert+KP_Enter"}), "la fenêtre n'a pas le clavier") &&
               vrai(m_orca->attendre({attendu}), "Orca n'a pas lu « " + attendu + " » ; il a dit :\n" + m_orca->dit());
    }

    // Orca's "where am I" (KP_Enter): what it says of the control that has the keyboard.
    bool ouSuisJe(const QStringList& paroles) {
        if (!m_orca) {
            return true;
        }
        pauseDOrca();
        return pas("où suis-je", {"KP_Enter"}, m_fenetre, QApplication::focusWidget()->objectName(), paroles);
    }

    // Orca takes a key that comes again within half a second for a double press (KP_Enter is Return to it), which
    // runs another command: its commands' keys come after that time.
    static void pauseDOrca() {
        attendreSansPause([] { return false; }, 600);
    }

    // One step: the keys pressed (xdotool's names) once the current window has the keyboard; then, unless the program
    // ended (fenetre null) or attendre is false, `fenetre` has the keyboard and `focus` the focus (an empty name: the
    // window itself), and the reader said `paroles`.
    bool pas(const QString& quoi, const QStringList& touches, QWidget* fenetre, const QString& focus,
             const QStringList& paroles, bool attendre = true) {
        m_etape = quoi;
        if (!touches.isEmpty()) {
            if (m_orca) {
                m_orca->oublier(); // what it says from now on is what these keys made it say
            }
            if (!vrai(x11::touches(m_fenetre, touches), "la fenêtre n'a pas le clavier")) {
                return false;
            }
        }
        if (!attendre || !fenetre) {
            return true;
        }
        const auto focusAttendu = [&] {
            const QWidget* a = QApplication::focusWidget();
            return focus.isEmpty() ? (!a || a == fenetre) : (a && a->objectName() == focus);
        };
        if (!vrai(attendreSansPause([&] { return x11::aLeClavier(fenetre) && focusAttendu(); }, 5000),
                  QStringLiteral("clavier à %1 (attendu %2), focus sur « %3 » (attendu « %4 »)")
                      .arg(nomDuClavier(), fenetre->windowTitle(), nomFocus(), focus))) {
            return false;
        }
        m_fenetre = fenetre;
        return entendu(paroles);
    }

    // Under the reader, it said these parts in this order since the last step's keys.
    bool entendu(const QStringList& paroles) {
        if (!m_orca || paroles.isEmpty() || m_orca->attendre(paroles)) {
            return true;
        }
        return vrai(false, "Orca n'a pas dit « " + paroles.join(" … ") + " » ; il a dit :\n" + m_orca->dit());
    }

    // Types a text on the keyboard into the focused field.
    bool taper(const QString& texte) {
        m_etape = "taper " + texte;
        return vrai(QTest::qWaitFor([this] { return x11::aLeClavier(m_fenetre); }, 5000) &&
                        x11::xdotool({"type", "--delay", "20", texte}) && QTest::qWaitFor([&] {
                            const auto* champ = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                            return champ && champ->text() == texte;
                        }),
                    "le champ ne montre pas ce qui a été tapé : " + texteDuChamp());
    }

    static QString texteDuChamp() {
        const auto* champ = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return champ ? "« " + champ->text() + " »" : "aucun champ n'a le focus (" + nomFocus() + ")";
    }

    bool vrai(bool condition, const QString& sinon) {
        if (!condition && m_erreur.isEmpty()) {
            m_erreur = m_etape + " : " + sinon;
        }
        return condition;
    }

    JournalOrca* m_orca;
    MotsDOrca m_mots;
    QWidget* m_fenetre = nullptr; // the window that has the keyboard
    qint64 m_champCourt = -1;     // ms from the focus event to Orca's presentation of a field holding a short name
    QString m_etape;
    QString m_erreur;
};

// Asks the question about the only line, "Nosferatu", from the keyboard on the removal window (its entry chosen by
// Down in the list, Tab to SUPPRIMER, then Space), runs the answer once the question has the keyboard, and says what
// the server told of it meanwhile: the window it is transient for.
struct QuestionPosee {
    bool ouverte = false;
    QList<quint32> transitoirePour;
};
QuestionPosee poserLaQuestion(const std::function<void(QWidget*)>& reponse) {
    QuestionPosee posee;
    inserer("Nosferatu", "1", "5");
    if (!atteindre(Usuppression) || !x11::touches(Usuppression, {"Down", "Tab"}) ||
        !QTest::qWaitFor([] { return nomFocus() == QLatin1String("bt_supprimer"); })) {
        return posee;
    }
    const QuandOuvert question(QuandOuvert::Boite, [&](QWidget* boite) {
        posee.transitoirePour = x11::propriete(x11::identifiant(boite), "WM_TRANSIENT_FOR");
        if (QTest::qWaitFor([boite] { return x11::aLeClavier(boite); }, 5000) && !x11::cadreStable(boite).isEmpty()) {
            reponse(boite);
        }
        // An answer that did not close it must not hang the test.
        QTimer::singleShot(5000, boite, [boite] { boite->close(); });
    });
    if (x11::touches(Usuppression, {"space"})) {
        posee.ouverte = QTest::qWaitFor([&question] { return question.ouvert(); }, 10000);
    }
    return posee;
}

} // namespace

class TestParcoursClavierX : public TestFenetresX {
    Q_OBJECT

private slots:
    void commandeAuClavier() {
        // Under the screen reader, its log must be there to be read.
        JournalOrca orca;
        if (qEnvironmentVariableIsSet("COMMANDE_ORCA_JOURNAL")) {
            QVERIFY2(orca.ouvert(), "Orca's log cannot be read");
        }
        Parcours parcours(orca.ouvert() ? &orca : nullptr);
        // A walk that does not end is a failure, not a hang; nor is a program that the last key did not end.
        QTimer chienDeGarde;
        chienDeGarde.setSingleShot(true);
        connect(&chienDeGarde, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        chienDeGarde.start(240000);
        bool fini = false;
        QTimer::singleShot(0, this, [&] {
            fini = parcours.commande();
            if (!fini) {
                QCoreApplication::exit(1);
            }
            chienDeGarde.start(10000);
        });
        const int code = TApplication::instance()->Run();
        QVERIFY2(parcours.erreur().isEmpty(), qPrintable(parcours.erreur()));
        QVERIFY(fini);
        QCOMPARE(code, 0);
    }

    // After each answer, the removal window has the keyboard again (from the server and in the manager's
    // _NET_ACTIVE_WINDOW), with the focus on SUPPRIMER, which had it when the question opened.
    void leClavierRevientApresLaQuestion_data() {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<bool>("retiree");
        QTest::newRow("OK par Entree") << "Entree" << true;
        QTest::newRow("Annuler par Tab puis Espace") << "Annuler" << false;
        QTest::newRow("Echap") << "Echap" << false;
        QTest::newRow("case de fermeture") << "fermeture" << false;
    }
    void leClavierRevientApresLaQuestion() {
        QFETCH(QString, reponse);
        QFETCH(bool, retiree);
        bool envoyee = false;
        const QuestionPosee posee = poserLaQuestion([&](QWidget* boite) {
            if (reponse == "Entree") {
                envoyee = x11::touches(boite, {"Return"});
            } else if (reponse == "Annuler") {
                envoyee = x11::touches(boite, {"Tab"}) &&
                          QTest::qWaitFor([] { return nomFocus() == QLatin1String("annuler"); }) &&
                          x11::touches(boite, {"space"});
            } else if (reponse == "Echap") {
                envoyee = x11::touches(boite, {"Escape"});
            } else {
                // The close box is the last button of the title bar, at its right end.
                const QRect cadre = x11::cadreStable(boite);
                const int titre = boite->geometry().top() - cadre.top();
                envoyee = x11::clic(QPoint(cadre.right() - titre / 2, cadre.top() + titre / 2), 1);
            }
        });
        QVERIFY(posee.ouverte);
        QVERIFY(envoyee);
        QVERIFY2(QTest::qWaitFor([] { return x11::aLeClavier(Usuppression); }, 5000),
                 qPrintable("le clavier est à " + nomDuClavier()));
        QTRY_COMPARE(QApplication::activeWindow(), Usuppression);
        QCOMPARE(nomFocus(), QString("bt_supprimer"));
        QCOMPARE(lignes(), retiree ? QStringList() : QStringList{"Nosferatu|1|5"});
        // The keyboard stays there: a key goes to SUPPRIMER's window, not to another of the program's.
        QVERIFY(x11::touches(Usuppression, {"shift+Tab"}));
        QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
        QCOMPARE(posee.transitoirePour, QList<quint32>{x11::identifiant(Usuppression)});
    }
};

COMMANDE_TEST_MAIN(TestParcoursClavierX)
#include "test_parcours_clavier_x.moc"
