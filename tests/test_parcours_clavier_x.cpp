// A whole order from the keyboard alone, with real key presses through the X server: from the welcome window to the
// home window, three lines in, one removed through the question, and out of the program, with Tab, Shift+Tab, the
// arrows, Enter, Space and Esc only. At each step the X server must send the keyboard to the expected window (and the
// window manager take it for the active one), and the expected control must have the focus. Under a screen reader
// (scripts/lecteur_ecran.sh), Orca must also say at each step what a user who cannot see the screen needs: the
// window's title on each switch, the focused control's name and role, the grid's column header when the current cell
// changes column, the removal list's chosen entry as it changes, the question's text when it opens.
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
    explicit Parcours(JournalOrca* orca) : m_orca(orca) {}

    // The whole order; false at the first step that goes wrong (erreur() says which and how).
    bool commande() {
        m_fenetre = Ubienvenue;
        return bienvenue() && troisLignes() && uneLigneRetiree() && sortie();
    }

    [[nodiscard]] const QString& erreur() const { return m_erreur; }

private:
    // The welcome window as the program opens it, the window itself focused; the keys that did nothing there once.
    bool bienvenue() {
        return pas("ouverture", {}, Ubienvenue, {}, {titre("bienvenue")}) &&
               pas("Tab", {"Tab"}, Ubienvenue, "txt_bienvenue",
                   {"Ce programme va vous permettre de remplir la liste des films"}) &&
               pas("Maj+Tab, en boucle", {"shift+Tab"}, Ubienvenue, "bt_suivant", {"SUIVANT", "push button"}) &&
               pas("Gauche", {"Left"}, Ubienvenue, "bt_quitter", {"QUITTER", "push button"}) &&
               pas("Droite", {"Right"}, Ubienvenue, "bt_suivant", {"SUIVANT", "push button"}) &&
               pas("Espace sur SUIVANT", {"space"}, Uaccueil, "montableau",
                   {titre("accueil"), "Liste de la commande de films", "table"}) &&
               pas("Droite dans la grille", {"Right"}, Uaccueil, "montableau", {"Quantité"}) &&
               pas("Droite, autre colonne", {"Right"}, Uaccueil, "montableau", {"Prix unitaire column header"}) &&
               pas("Gauche, autre colonne", {"Left"}, Uaccueil, "montableau", {"Quantité column header"}) &&
               pas("Fin, cinquième colonne", {"End"}, Uaccueil, "montableau", {"Colonne 5 column header"}) &&
               pas("Origine, première colonne", {"Home"}, Uaccueil, "montableau", {"Nom du film column header"}) &&
               pas("Tab hors de la grille", {"Tab"}, Uaccueil, "bt_inserer", {"REMPLIR", "push button"}) &&
               pas("Entree sur REMPLIR", {"Return"}, Uinsertion, "zs_nom",
                   {titre("insertion"), "Nom du film :", "text"});
    }

    // Three lines typed and inserted, each field reached by Tab; back to the home window by an arrow and RETOUR.
    bool troisLignes() {
        const QStringList lignesAttendues{"Alien|3|4", "Nosferatu|1|5", "Metropolis|2|9"};
        for (qsizetype i = lignesAttendues.size() - 1; i >= 0; --i) {
            const QStringList champs = lignesAttendues[i].split('|');
            if (i != lignesAttendues.size() - 1 &&
                !pas("Tab, du bouton au premier champ", {"Tab"}, Uinsertion, "zs_nom", {"Nom du film :", "text"})) {
                return false;
            }
            if (!(taper(champs[0]) &&
                  pas("Tab", {"Tab"}, Uinsertion, "zs_quantite", {"Quantité à commander :", "text"}) &&
                  taper(champs[1]) && pas("Tab", {"Tab"}, Uinsertion, "zs_pu", {"Prix unitaire :", "text"}) &&
                  taper(champs[2]) && pas("Tab", {"Tab"}, Uinsertion, "bt_inserer", {"INSERER", "push button"}) &&
                  pas("Espace sur INSERER", {"space"}, Uinsertion, "bt_inserer", {}) &&
                  vrai(QTest::qWaitFor([&] { return lignes() == lignesAttendues.mid(i); }),
                       "INSERER: " + lignes().join(", ")))) {
                return false;
            }
        }
        return pas("Gauche", {"Left"}, Uinsertion, "bt_retour", {"RETOUR", "push button"}) &&
               pas("Entree sur RETOUR", {"Return"}, Uaccueil, "bt_inserer",
                   {titre("accueil"), "REMPLIR", "push button"});
    }

    // Nosferatu's row made the grid's current row, its list entry chosen; SUPPRIMER, the question answered Annuler by
    // Esc (the line and its entry stay), then SUPPRIMER again and OK by Enter (both go).
    bool uneLigneRetiree() {
        const QString question = "Voulez vous vraiment supprimer l element : Nosferatu - 1 ?";
        return pas("Maj+Tab, du bouton à la grille", {"shift+Tab"}, Uaccueil, "montableau",
                   {"Liste de la commande de films", "table"}) &&
               pas("Bas", {"Down"}, Uaccueil, "montableau", {"Alien"}) &&
               pas("Bas", {"Down"}, Uaccueil, "montableau", {"Nosferatu"}) &&
               pas("Droite, autre colonne", {"Right"}, Uaccueil, "montableau", {"Quantité column header", "1"}) &&
               pas("Tab hors de la grille", {"Tab"}, Uaccueil, "bt_inserer", {"REMPLIR", "push button"}) &&
               pas("Droite", {"Right"}, Uaccueil, "bt_supprimer", {"SUPPRIMER", "push button"}) &&
               pas("Espace sur SUPPRIMER", {"space"}, Usuppression, "ComboBox1",
                   {titre("suppression"), "Selectionnez le film que vous souhaitez supprimer", "combo box"}) &&
               pas("Bas dans la liste", {"Down"}, Usuppression, "ComboBox1", {"Metropolis 2 9"}) &&
               pas("Bas dans la liste", {"Down"}, Usuppression, "ComboBox1", {"Nosferatu 1 5"}) &&
               vrai(QTest::qWaitFor([] { return liste()->currentIndex() == 1; }),
                    "entrée choisie : " + liste()->currentText()) &&
               pas("Tab", {"Tab"}, Usuppression, "bt_supprimer", {"SUPPRIMER", "push button"}) &&
               repondre("Echap", question, {"Escape"}) &&
               vrai(lignes() == QStringList({"Alien|3|4", "Nosferatu|1|5", "Metropolis|2|9"}) &&
                        entrees() == QStringList({"Metropolis 2 9", "Nosferatu 1 5", "Alien 3 4"}) &&
                        liste()->currentIndex() == 1,
                    "Annuler : " + lignes().join(", ") + " / " + entrees().join(", ")) &&
               repondre("Entree", question, {"Return"}) &&
               vrai(lignes() == QStringList({"Alien|3|4", "Metropolis|2|9"}) &&
                        entrees() == QStringList({"Metropolis 2 9", "Alien 3 4"}),
                    "OK : " + lignes().join(", ") + " / " + entrees().join(", "));
    }

    // SUPPRIMER pressed by Space on the removal window; the question read and answered by the keys; once it has
    // closed, the removal window active again with the focus on SUPPRIMER.
    bool repondre(const QString& reponse, const QString& question, const QStringList& touches) {
        bool envoyee = false;
        const QuandOuvert boite(QuandOuvert::Boite, [&](QWidget* ouverte) {
            envoyee = pas("la question s'ouvre", {}, ouverte, "ok", {"alert", "Avertissement", question, "OK"}) &&
                      pas(reponse + " dans la question", touches, ouverte, {}, {}, false);
            if (!envoyee) {
                ouverte->close(); // so that the walk goes on to its end rather than wait in the question
            }
        });
        return pas("Espace sur SUPPRIMER", {"space"}, Usuppression, {}, {}, false) &&
               vrai(QTest::qWaitFor([&] { return boite.ouvert(); }, 10000), "la question ne s'ouvre pas") && envoyee &&
               pas(reponse + " : retour", {}, Usuppression, "bt_supprimer",
                   {titre("suppression"), "SUPPRIMER", "push button"});
    }

    // From the removal window out of the program, each window closed by its QUITTER, reached by the arrows: the
    // topmost of the others takes the keyboard each time, with the focus it had.
    bool sortie() {
        return pas("Droite, en boucle", {"Right"}, Usuppression, "bt_quitter", {"QUITTER", "push button"}) &&
               pas("Entree sur QUITTER", {"Return"}, Uaccueil, "bt_supprimer",
                   {titre("accueil"), "SUPPRIMER", "push button"}) &&
               pas("Droite, en boucle", {"Right"}, Uaccueil, "bt_quitter", {"QUITTER", "push button"}) &&
               pas("Entree sur QUITTER", {"Return"}, Uinsertion, "bt_retour",
                   {titre("insertion"), "RETOUR", "push button"}) &&
               pas("Droite", {"Right"}, Uinsertion, "bt_inserer", {"INSERER", "push button"}) &&
               pas("Droite, en boucle", {"Right"}, Uinsertion, "bt_quitter", {"QUITTER", "push button"}) &&
               pas("Espace sur QUITTER", {"space"}, Ubienvenue, "bt_suivant",
                   {titre("bienvenue"), "SUIVANT", "push button"}) &&
               pas("Gauche", {"Left"}, Ubienvenue, "bt_quitter", {"QUITTER", "push button"}) &&
               pas("Entree sur QUITTER", {"Return"}, nullptr, {}, {});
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
    QWidget* m_fenetre = nullptr; // the window that has the keyboard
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
