// The application frame's title rule and error box: an exception escaping a handler ends
// that handler, is shown in the box, and the event loop goes on.

#include "outilsfenetres.h"

#include "boiteerreur.h"
#include "gestionnaire.h"
#include "tbitbtn.h"

#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <exception>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

// Checks how a window title is made from a program path, how error messages are punctuated, and
// how an exception thrown in a button handler becomes an error box. Box tests work in two ways: an
// answer prepared through boiteerreur receives the title and text in place of the box, or
// outils::ProchainDialogue reads and closes the real one. Either must be in place before the error
// is raised, since the checks that follow read what it recorded. A prepared answer is shared state
// outside the test object, so tests that set one clear it on leaving.
struct FenetreQuiEchoue : QWidget {
    void bt_insererClick() {
        ++changements;
        throw std::runtime_error("Impossible d'insérer une ligne");
    }
    int changements = 0;
};

} // namespace

class TestErreur : public QObject {
    Q_OBJECT

    struct Boite {
        QString titre;
        QString texte;
    };

private slots:
    void titre_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("titre");
        QTest::newRow("nom du programme") << "/usr/bin/Commande"
                                          << "Commande";
        // The folder goes, the first character stays as it is and the rest is lowered:
        // BON_DE_COMMANDE gives B + on_de_commande.
        QTest::newRow("majuscules") << "/opt/BON_DE_COMMANDE"
                                    << "Bon_de_commande";
        // Cut at the first point, not the last: GESTION.Films.EXE leaves GESTION, then Gestion.
        // Cutting only the extension would leave Gestion.films.
        QTest::newRow("coupe au premier point") << "C:/prog/GESTION.Films.EXE"
                                                << "Gestion";
        QTest::newRow("minuscule initiale gardee") << "commande.exe"
                                                   << "commande";
        // Lowering and keeping work on characters, not bytes: É takes two bytes in UTF-8 and must
        // come through whole.
        QTest::newRow("accents") << QString::fromUtf8("/x/ÉCRAN.bin") << QString::fromUtf8("Écran");
    }
    void titre() {
        QFETCH(QString, chemin);
        QFETCH(QString, titre);
        QCOMPARE(TApplication::titreDepuisFichier(chemin), titre);
    }

    // The expected literal is the name of the test's own executable, so renaming that target means
    // changing it here too.
    void titreDuProgramme() {
        QCOMPARE(TApplication::instance()->titre(),
                 TApplication::titreDepuisFichier(QCoreApplication::applicationFilePath()));
        // The first character keeps its case.
        QCOMPARE(TApplication::instance()->titre(), QString("test_erreur"));
    }

    // The last character alone separates these rows. Those that gain a point end in a character
    // from '0' upward in code order (a letter, 5, ?, :); those left alone end below it (a point,
    // !, a space, a parenthesis) or are empty. That is why "Quoi ?" becomes "Quoi ?." while "Non
    // !" stays.
    void pointFinal_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("texte");
        QTest::newRow("lettre") << "Impossible d'insérer une ligne"
                                << "Impossible d'insérer une ligne.";
        QTest::newRow("chiffre") << "Erreur 5"
                                 << "Erreur 5.";
        QTest::newRow("point d'interrogation") << "Quoi ?"
                                               << "Quoi ?.";
        QTest::newRow("deux-points") << "Cause :"
                                     << "Cause :.";
        QTest::newRow("deja un point") << "Fini."
                                       << "Fini.";
        QTest::newRow("point d'exclamation") << "Non !"
                                             << "Non !";
        QTest::newRow("blanc final") << "Non "
                                     << "Non ";
        QTest::newRow("parenthese") << "(vide)"
                                    << "(vide)";
        QTest::newRow("vide") << ""
                              << "";
    }
    void pointFinal() {
        QFETCH(QString, message);
        QFETCH(QString, texte);
        QCOMPARE(boiteerreur::texteAvecPoint(message), texte);
    }

    // A handler that throws, connected as the windows connect theirs: what it changed stays, the box tells the
    // message with the program's title, and the loop goes on to the next event.
    void gestionnaireQuiEchoue() {
        QList<Boite> boites;
        // Each prepared answer serves a single box, so this is called again before every click
        // expected to fail.
        const auto repondreAuProchain = [&boites] {
            boiteerreur::repondreAuProchain([&boites](const QString& titre, const QString& texte) {
                boites << Boite{titre, texte};
            });
        };
        // A failed QCOMPARE or QVERIFY returns from the test at once; the guard still drops an
        // unused answer, which holds a reference to the local list and would otherwise outlive it.
        const auto fin = qScopeGuard([] { boiteerreur::repondreAuProchain({}); });

        FenetreQuiEchoue fenetre;
        auto* bouton = new TBitBtn(&fenetre);
        bouton->setText(QStringLiteral("INSERER"));
        // Connected before the lambda below, because Qt calls receivers in connection order: the
        // lambda can then tell whether the box had already been answered.
        gestionnaire::connecterClic(bouton, &fenetre, &FenetreQuiEchoue::bt_insererClick);
        // The error stops in the handler: the click goes on to its other receivers, after the box.
        qsizetype boitesVuesApres = -1;
        // Stays at -1 if the click never gets past the failing handler, and would be 0 if the box
        // came after this receiver.
        connect(bouton, &TBitBtn::clicked, &fenetre, [&] { boitesVuesApres = boites.size(); });
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

        repondreAuProchain();
        QTest::mouseClick(bouton, Qt::LeftButton);
        // The handler counts before it throws, so 1 shows that it ran and that its change was not
        // undone.
        QCOMPARE(fenetre.changements, 1);
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites[0].titre, TApplication::instance()->titre());
        QCOMPARE(boites[0].texte, QString::fromUtf8("Impossible d'insérer une ligne."));
        QCOMPARE(boitesVuesApres, 1);

        bool suite = false;
        // A zero-delay timer fires only when the event loop runs again, so it proves the loop
        // survived the exception.
        QTimer::singleShot(0, this, [&suite] { suite = true; });
        QTRY_VERIFY(suite);
        repondreAuProchain();
        QTest::mouseClick(bouton, Qt::LeftButton); // the button still works
        QCOMPARE(fenetre.changements, 2);
        QCOMPARE(boites.size(), 2);
        // The exception must not leave the button drawn as pressed.
        QVERIFY(!bouton->isDown());
    }

    // An answer prepared for the next box answers that one only: the box after it, or the next one once the answer
    // is taken back, shows on the screen.
    void reponseAuProchainSeulement_data() {
        QTest::addColumn<bool>("reprise");
        QTest::newRow("servie une fois") << false;
        QTest::newRow("reprise avant de servir") << true;
    }
    void reponseAuProchainSeulement() {
        QFETCH(bool, reprise);
        QStringList repondues;
        boiteerreur::repondreAuProchain([&repondues](const QString&, const QString& texte) { repondues << texte; });
        const auto fin = qScopeGuard([] { boiteerreur::repondreAuProchain({}); });
        if (reprise) {
            // An empty function withdraws the answer before any box has used it.
            boiteerreur::repondreAuProchain({});
        } else {
            TApplication::instance()->signalerErreur(QStringLiteral("Premiere"));
        }
        // Set up before the call, as the box must be answered while signalerErreur is running.
        const outils::ProchainDialogue boite(outils::parBouton("OK"));
        TApplication::instance()->signalerErreur(QStringLiteral("Seconde"));
        QVERIFY(boite.ouvert());
        QCOMPARE(boite.lu.texte, QStringLiteral("Seconde."));
        // "Seconde." in this list would mean the answer had served a box too many.
        QCOMPARE(repondues, reprise ? QStringList() : QStringList({"Premiere."}));
    }

    // A standard error the program can meet is said in French, the platform's own words kept in the box's details; an
    // error of the program's own keeps its words and has none; what failed, said by the program, over its cause.
    void erreursStandard_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("details");
        QTest::newRow("mémoire") << 0 << "Mémoire insuffisante."
                                 << "std::bad_alloc";
        // The details come from what() on an identical error, since their wording belongs to the
        // platform's library.
        QTest::newRow("une tâche qui ne peut démarrer")
            << 1 << "Le système n'a plus les ressources qu'il faut (mémoire, tâches) pour continuer."
            << std::system_error(EAGAIN, std::generic_category(), "thread").what();
        // ENOENT is 2, the number shown in the text.
        QTest::newRow("autre erreur du système")
            << 2 << "Erreur du système, code 2." << std::system_error(ENOENT, std::generic_category()).what();
        QTest::newRow("taille") << 3 << "Taille trop grande pour la mémoire du programme."
                                << "basic_string::_M_create";
        QTest::newRow("erreur du programme") << 4 << "Impossible d'insérer une ligne."
                                             << "";
        // The outer error gives the text and the nested one gives the details; the French sentence
        // for lack of memory is not used here.
        QTest::newRow("le presse-papiers, faute de mémoire") << 5 << "Le texte du presse-papiers n'a pas pu être collé."
                                                             << "std::bad_alloc";
    }
    void erreursStandard() {
        QFETCH(int, genre);
        QFETCH(QString, texte);
        QFETCH(QString, details);
        QWidget fenetre;
        auto* bouton = new TBitBtn(&fenetre);
        const auto lancer = [genre] {
            switch (genre) {
            case 0:
                throw std::bad_alloc();
            case 1:
                throw std::system_error(EAGAIN, std::generic_category(), "thread");
            case 2:
                throw std::system_error(ENOENT, std::generic_category());
            case 3:
                throw std::length_error("basic_string::_M_create");
            case 4:
                throw std::runtime_error("Impossible d'insérer une ligne");
            default:
                try {
                    throw std::bad_alloc();
                } catch (...) {
                    // Has to be thrown inside the catch block: throw_with_nested captures the
                    // exception being handled, and outside it there would be no cause to attach.
                    std::throw_with_nested(std::runtime_error("Le texte du presse-papiers n'a pas pu être collé"));
                }
            }
        };
        // The throw happens inside executer, so that nothing escapes through Qt's signal code.
        QObject::connect(bouton, &TBitBtn::clicked, &fenetre, [lancer] { gestionnaire::executer(lancer); });
        QString lu;
        QString luDetails;
        boiteerreur::repondreAuProchainAvecDetails([&](const QString&, const QString& t, const QString& d) {
            lu = t;
            luDetails = d;
        });
        const auto fin = qScopeGuard([] { boiteerreur::repondreAuProchain({}); });
        // click() emits the signal synchronously, even though the window is never shown.
        bouton->click();
        // Also proves that a box came up: without one, lu stays empty, whereas empty details match
        // the program's own error either way.
        QCOMPARE(lu, texte);
        QCOMPARE(luDetails, details);
    }

    // The real box keeps them in its details, shown on demand.
    void detailsDansLaVraieBoite() {
        QString details;
        // The details are read while the box is still open, then the usual OK answer closes it.
        const outils::ProchainDialogue boite([&details](QMessageBox& ouverte) {
            details = ouverte.detailedText();
            outils::parBouton("OK")(ouverte);
        });
        try {
            throw std::bad_alloc();
        } catch (...) {
            // Takes no argument: it reports the exception being handled, so it must be called from
            // within a catch block.
            boiteerreur::signalerErreurCourante();
        }
        QVERIFY(boite.ouvert());
        QCOMPARE(boite.lu.texte, QStringLiteral("Mémoire insuffisante."));
        QCOMPARE(details, QStringLiteral("std::bad_alloc"));
    }

    // The real box: error icon, one OK button, the title as caption, plain text.
    void vraieBoite() {
        const outils::ProchainDialogue boite(outils::parBouton("OK"));
        // With markup in the message, the tags must reach the box as typed; the final "e" also
        // earns its point.
        TApplication::instance()->signalerErreur(QStringLiteral("<b>Pas</b> de balise"));
        QVERIFY(boite.ouvert());
        QCOMPARE(boite.lu.titre, TApplication::instance()->titre());
        QCOMPARE(boite.lu.texte, QStringLiteral("<b>Pas</b> de balise."));
        QCOMPARE(boite.lu.icone, QMessageBox::Critical);
        QCOMPARE(boite.lu.boutons, QStringList({"OK"}));
        QCOMPARE(boite.lu.format, Qt::PlainText);
    }
};

// The tests use TApplication::instance() without checking it, so that object must exist before the
// first one runs.
COMMANDE_TEST_MAIN(TestErreur)
#include "test_erreur.moc"
