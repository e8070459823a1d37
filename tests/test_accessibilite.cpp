// What a screen reader finds in every window: its caption, minimised too, a name for every control, the texts of the
// grid's cells under their columns' headers and of the removal list's entries, the fields and the list tied to their
// labels, a field's text whole in one run of formatting, the list's chosen entry, the question as a modal alert, where
// the keyboard is and which cells show.

#include "outilscommande.h"

#include "commande.h"
#include "confirmation.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace outils;

namespace {

// Every control under `racine` in the accessible tree, with a path for messages.
void parcourir(QAccessibleInterface* noeud, const QString& chemin, QStringList& sansNom, int& controles) {
    for (int i = 0; i < noeud->childCount(); ++i) {
        QAccessibleInterface* enfant = noeud->child(i);
        if (!enfant) {
            continue;
        }
        const QString ici = chemin + '/' + (enfant->object() ? enfant->object()->objectName() : QString::number(i));
        const QAccessible::Role role = enfant->role();
        const bool controle = role == QAccessible::PushButton || role == QAccessible::StaticText ||
                              role == QAccessible::Graphic || role == QAccessible::EditableText ||
                              role == QAccessible::ComboBox || role == QAccessible::Table ||
                              role == QAccessible::StatusBar;
        if (controle) {
            ++controles;
            if (enfant->text(QAccessible::Name).trimmed().isEmpty()) {
                sansNom << ici;
            }
        }
        if (role != QAccessible::Table && role != QAccessible::ComboBox) {
            parcourir(enfant, ici, sansNom, controles);
        }
    }
}

// The events the program sends to screen readers, kept while an instance lives.
class Annonces {
public:
    struct Annonce {
        QAccessible::Event type;
        QObject* objet;
        int enfant; // the child it concerns, -1 for the object itself
        QString valeur;
    };
    Annonces() {
        s_courantes = this;
        QAccessible::installUpdateHandler(&Annonces::retenir);
    }
    ~Annonces() {
        QAccessible::installUpdateHandler(nullptr);
        s_courantes = nullptr;
    }
    Annonces(const Annonces&) = delete;
    Annonces& operator=(const Annonces&) = delete;

    [[nodiscard]] QList<Annonce> de(QAccessible::Event type, const QObject* objet) const {
        QList<Annonce> trouvees;
        for (const Annonce& a : m_annonces) {
            if (a.type == type && a.objet == objet) {
                trouvees << a;
            }
        }
        return trouvees;
    }
    void oublier() { m_annonces.clear(); }

private:
    static void retenir(QAccessibleEvent* event) {
        if (!s_courantes) {
            return;
        }
        QString valeur;
        if (event->type() == QAccessible::ValueChanged) {
            valeur = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        }
        s_courantes->m_annonces.append({event->type(), event->object(), event->child(), valeur});
    }
    static inline Annonces* s_courantes = nullptr;
    QList<Annonce> m_annonces;
};

// The control that names `controle` for screen readers (its labelled-by relation), with the reverse relation
// (label-for) on the label.
QObject* etiquetteDe(QWidget* controle) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(controle);
    const auto relations = accessible->relations(QAccessible::Label);
    if (relations.size() != 1) {
        return nullptr;
    }
    QAccessibleInterface* etiquette = relations.first().first;
    const auto inverses = etiquette->relations(QAccessible::Labelled);
    const bool reciproque = std::any_of(inverses.cbegin(), inverses.cend(),
                                        [controle](const auto& r) { return r.first->object() == controle; });
    return reciproque ? etiquette->object() : nullptr;
}

// A table cell's header cells are made for the caller, who is to let them go (Qt neither keeps nor frees them).
void liberer(const QList<QAccessibleInterface*>& interfaces) {
    for (QAccessibleInterface* interface : interfaces) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interface));
    }
}

} // namespace

class TestAccessibilite : public outils::TestFenetres {
    Q_OBJECT

private slots:
    // As when a screen reader listens: the program's events reach it (Qt's offscreen platform has none listening).
    void initTestCase() { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true); }

    void chaqueControleANom_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("controles");
        QTest::newRow("bienvenue") << "bienvenue" << 10;
        QTest::newRow("accueil") << "accueil" << 7;
        QTest::newRow("insertion") << "insertion" << 11;
        QTest::newRow("suppression") << "suppression" << 6;
    }
    void chaqueControleANom() {
        QFETCH(QString, fenetre);
        TForm* f = fenetreParNom(fenetre);
        f->show();
        QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(f);
        QVERIFY(racine);
        QVERIFY(!racine->text(QAccessible::Name).isEmpty());
        QCOMPARE(racine->role(), QAccessible::Window); // a frame, whose title a screen reader reads
        f->setWindowState(Qt::WindowMinimized);        // a minimised window is named by its icon name: its caption
        QCOMPARE(racine->text(QAccessible::Name), f->windowTitle());
        QStringList sansNom;
        int controles = 0;
        parcourir(racine, f->objectName(), sansNom, controles);
        QCOMPARE(sansNom, QStringList());
        QTEST(controles, "controles");
    }

    void celluleEtEntreesLisibles() {
        QVERIFY(atteindre(Uaccueil));
        inserer("Alien", "2", "9,90");
        inserer("Heat", "1", "5");

        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(grille());
        QVERIFY(tableau && tableau->tableInterface());
        QCOMPARE(tableau->tableInterface()->rowCount(), 3);
        QAccessibleInterface* cellule = tableau->tableInterface()->cellAt(2, 0);
        QVERIFY(cellule);
        QCOMPARE(cellule->text(QAccessible::Name), QString("Alien"));
        QCOMPARE(tableau->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QString("Quantité"));

        QAccessibleInterface* listeAccessible = QAccessible::queryAccessibleInterface(liste());
        QVERIFY(listeAccessible);
        liste()->setCurrentIndex(1);
        QCOMPARE(listeAccessible->text(QAccessible::Value), QString("Heat 1 5"));
        QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(liste()->view());
        QVERIFY(vue);
        QStringList textes;
        for (int i = 0; i < vue->childCount(); ++i) {
            textes << vue->child(i)->text(QAccessible::Name);
        }
        QVERIFY2(textes.contains("Alien 2 9,90") && textes.contains("Heat 1 5"), qPrintable(textes.join(", ")));
    }

    // An amount reads as any cell does; the total under the grid is a label read by its text, whose change a screen
    // reader hears once per change of the order, once too for many lines put in together.
    void montantsEtTotalLus() {
        QVERIFY(atteindre(Uaccueil));
        inserer("Alien", "2", "9,90");
        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(grille());
        QCOMPARE(tableau->tableInterface()->cellAt(1, 3)->text(QAccessible::Name), QString("19,80\u00A0€"));
        QLabel* total = controle<QLabel>(Uaccueil, "za_total");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(total);
        QCOMPARE(accessible->role(), QAccessible::StatusBar); // what a screen reader's "read status bar" reads
        QTRY_COMPARE(accessible->text(QAccessible::Name), QString("Montant total à payer : 19,80\u00A0€"));

        Annonces annonces;
        inserer("Heat", "deux", "5");
        QTRY_COMPARE(accessible->text(QAccessible::Name),
                     QString("Montant total à payer : 19,80\u00A0€ (1 ligne sans montant)"));
        QCOMPARE(annonces.de(QAccessible::NameChanged, total).size(), 1);
        annonces.oublier();
        const std::vector<LigneCommande> lignes(1000, LigneCommande{"Ran", "1", "0,10"});
        Uaccueil->commande().InsererLignes(lignes);
        Uaccueil->commande().InsererLignes(lignes);
        QTRY_COMPARE(accessible->text(QAccessible::Name),
                     QString("Montant total à payer : 219,80\u00A0€ (1 ligne sans montant)"));
        QCOMPARE(annonces.de(QAccessible::NameChanged, total).size(), 1);
    }

    // The grid reads as a table whose columns are named by the header row's texts, whatever row 0 holds, the fifth,
    // which has none, as "Colonne 5"; its rows have no names, the header row being an ordinary row.
    void entetesDesColonnes() {
        QVERIFY(atteindre(Uaccueil));
        inserer("Alien", "2", "9,90");
        Uaccueil->commande().SupprimerLigne(0); // the header row now holds the line
        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(grille());
        QAccessibleTableInterface* table = tableau->tableInterface();
        const QStringList attendus{"Nom du film", "Quantité", "Prix unitaire", "Total", "Colonne 5"};
        QStringList descriptions;
        QStringList entetesDesCellules;
        for (int col = 0; col < table->columnCount(); ++col) {
            descriptions << table->columnDescription(col);
            const QList<QAccessibleInterface*> entetes =
                table->cellAt(0, col)->tableCellInterface()->columnHeaderCells();
            entetesDesCellules << (entetes.size() == 1 ? entetes.first()->text(QAccessible::Name) : "?");
            liberer(entetes);
        }
        QCOMPARE(descriptions, attendus);
        QCOMPARE(entetesDesCellules, attendus);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("Alien"));
        QCOMPARE(table->rowDescription(0), QString());
        QCOMPARE(tableau->text(QAccessible::Name), QString("Liste de la commande de films"));
    }

    // As the current cell moves while the grid has the keyboard, a screen reader is told the new cell; not when it
    // moves with a change made from another window.
    void celluleCouranteAnnoncee() {
        QVERIFY(atteindre(Uinsertion));
        inserer("Alien", "2", "9,90");
        inserer("Heat", "1", "5");
        QVERIFY(atteindre(Uaccueil));
        grille()->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(nomFocus(), QString("montableau"));
        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(grille());
        Annonces annonces;
        QTest::keyClick(grille(), Qt::Key_Down);
        QTest::keyClick(grille(), Qt::Key_Right);
        const auto focus = annonces.de(QAccessible::Focus, grille());
        QCOMPARE(focus.size(), 2);
        QAccessibleInterface* cellule = tableau->child(focus.last().enfant);
        QVERIFY(cellule && cellule->tableCellInterface());
        QCOMPARE(cellule->text(QAccessible::Name), QString("1")); // Heat, the newest line, in row 1
        const QList<QAccessibleInterface*> entetes = cellule->tableCellInterface()->columnHeaderCells();
        const QString entete = entetes.value(0) ? entetes.value(0)->text(QAccessible::Name) : QString();
        liberer(entetes);
        QCOMPARE(entete, QString("Quantité"));

        // Taking the focus, the grid tells the cell the keyboard is on, after itself.
        outils::controle(Uaccueil, "bt_inserer")->setFocus(Qt::MouseFocusReason);
        annonces.oublier();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(nomFocus(), QString("montableau"));
        QTRY_VERIFY(annonces.de(QAccessible::Focus, grille()).size() == 2);
        QCOMPARE(annonces.de(QAccessible::Focus, grille()).first().enfant, -1); // the grid itself
        QCOMPARE(annonces.de(QAccessible::Focus, grille()).last().enfant, focus.last().enfant);

        QTest::keyClick(grille(), Qt::Key_Down); // the last row, which the removal below takes away
        QTest::mouseClick(outils::controle(Uaccueil, "bt_supprimer"), Qt::LeftButton);
        annonces.oublier();
        Uaccueil->commande().SupprimerLigne(2);
        QCOMPARE(grille()->Row(), 1);
        QCOMPARE(annonces.de(QAccessible::Focus, grille()).size(), 0);
    }

    // Each field is tied to its label and named by it; so is the removal list, whatever entry is chosen, the chosen
    // entry being its value.
    void champsEtListeNommesParLeurEtiquette_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("etiquette");
        QTest::addColumn<QString>("nom");
        QTest::newRow("nom du film") << "insertion"
                                     << "zs_nom"
                                     << "za_nom"
                                     << "Nom du film :";
        QTest::newRow("quantité") << "insertion"
                                  << "zs_quantite"
                                  << "za_quantite"
                                  << "Quantité à commander :";
        QTest::newRow("prix") << "insertion"
                              << "zs_pu"
                              << "za_pu"
                              << "Prix unitaire :";
        QTest::newRow("liste") << "suppression"
                               << "ComboBox1"
                               << "za_title"
                               << "Selectionnez le film que vous souhaitez supprimer : ";
    }
    void champsEtListeNommesParLeurEtiquette() {
        QFETCH(QString, fenetre);
        QFETCH(QString, controle);
        QFETCH(QString, etiquette);
        QVERIFY(atteindre(Uinsertion));
        inserer("Alien", "2", "9,90");
        TForm* f = fenetreParNom(fenetre);
        QVERIFY(atteindre(f));
        QWidget* champ = outils::controle(f, controle);
        QCOMPARE(etiquetteDe(champ), outils::controle(f, etiquette));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(champ);
        QTEST(accessible->text(QAccessible::Name), "nom");
        if (champ == liste()) {
            QCOMPARE(accessible->role(), QAccessible::ComboBox);
            QCOMPARE(accessible->text(QAccessible::Value), QString());
            liste()->setCurrentIndex(0);
            QTEST(accessible->text(QAccessible::Name), "nom");
            QCOMPARE(accessible->text(QAccessible::Value), QString("Alien 2 9,90"));
            QCOMPARE(accessible->childCount(), 1);
            QCOMPARE(accessible->child(0)->object(), liste()->view());
        }
    }

    // Every change of the chosen entry is told, closed list or open, by arrow or typed letters, with the new entry;
    // the list keeps its name.
    void choixAnnonce_data() {
        QTest::addColumn<bool>("ouverte");
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("choisie");
        QTest::newRow("fermée, flèche") << false << int(Qt::Key_Down) << "Heat 1 5";
        QTest::newRow("fermée, lettre") << false << int(Qt::Key_R) << "Ran 3 7";
        QTest::newRow("ouverte, flèche puis Entrée") << true << int(Qt::Key_Down) << "Heat 1 5";
        QTest::newRow("ouverte, lettre puis Entrée") << true << int(Qt::Key_R) << "Ran 3 7";
    }
    void choixAnnonce() {
        QFETCH(bool, ouverte);
        QFETCH(int, touche);
        QVERIFY(atteindre(Uinsertion));
        inserer("Alien", "2", "9,90");
        inserer("Heat", "1", "5");
        inserer("Ran", "3", "7");
        QVERIFY(atteindre(Usuppression));
        liste()->setCurrentIndex(0);
        QWidget* cible = liste();
        if (ouverte) {
            liste()->showPopup();
            QTRY_VERIFY(liste()->view()->isVisible());
            cible = liste()->view();
        }
        const Annonces annonces;
        QTest::keyClick(cible, Qt::Key(touche));
        if (ouverte) {
            QTest::keyClick(cible, Qt::Key_Return);
            QTRY_VERIFY(!liste()->view()->isVisible());
        }
        const auto changements = annonces.de(QAccessible::ValueChanged, liste());
        QVERIFY(!changements.isEmpty());
        QTEST(changements.last().valeur, "choisie");
        // And read out as the entry the keyboard is on, in the open list as in the closed one.
        const auto entrees = annonces.de(QAccessible::Focus, liste()->view());
        QVERIFY(!entrees.isEmpty());
        QAccessibleInterface* entree =
            QAccessible::queryAccessibleInterface(liste()->view())->child(entrees.last().enfant);
        QVERIFY(entree);
        QTEST(entree->text(QAccessible::Name), "choisie");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(liste());
        QTEST(accessible->text(QAccessible::Value), "choisie");
        QCOMPARE(accessible->text(QAccessible::Name), QString("Selectionnez le film que vous souhaitez supprimer : "));
        // Read as a screen reader reads a drop-down list's choice: its text, and its open list's selected entry, on
        // which the list's keyboard is, open or closed.
        QAccessibleTextInterface* texte = accessible->textInterface();
        QVERIFY(texte);
        QTEST(texte->text(0, texte->characterCount()), "choisie");
        QStringList choisies;
        QStringList focalisees;
        QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(liste()->view());
        for (int i = 0; i < vue->childCount(); ++i) {
            const QAccessible::State etat = vue->child(i)->state();
            if (etat.selected) {
                choisies << vue->child(i)->text(QAccessible::Name);
            }
            if (etat.focused) {
                focalisees << vue->child(i)->text(QAccessible::Name);
            }
        }
        QCOMPARE(choisies, QStringList{entree->text(QAccessible::Name)});
        QCOMPARE(focalisees, choisies);
    }

    // Entries added to a list with none chosen leave none chosen, and none marked in the open list: a screen reader
    // hears of no entry chosen for a moment, the removal window hidden or not. Nor when the chosen entry goes, which
    // leaves none chosen and none marked.
    void aucuneEntreeMarqueeSansChoix() {
        Annonces annonces;
        QVERIFY(atteindre(Uinsertion));
        inserer("Alien", "2", "9,90");
        inserer("Heat", "1", "5");
        QCOMPARE(liste()->currentIndex(), -1);
        QVERIFY(liste()->view()->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(annonces.de(QAccessible::SelectionAdd, liste()->view()).size(), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(liste())->textInterface()->characterCount(), 0);

        liste()->setCurrentIndex(1);
        QCOMPARE(liste()->view()->selectionModel()->selectedIndexes().size(), 1);
        confirmation::repondreAuProchain([](const QString&) { return true; });
        QVERIFY(atteindre(Usuppression));
        annonces.oublier();
        supprimer();
        QCoreApplication::processEvents();
        QCOMPARE(entrees(), QStringList{"Alien 2 9,90"});
        QCOMPARE(liste()->currentIndex(), -1);
        QVERIFY(liste()->view()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!liste()->view()->currentIndex().isValid());
        QCOMPARE(annonces.de(QAccessible::SelectionAdd, liste()->view()).size(), 0);
    }

    // An entry field's text is one run of formatting, whatever its length, and reads whole, caret and selection
    // counted over the whole text: a screen reader asks for the runs one at a time before it reads a field, and reads
    // the text run by run.
    void champUneSeulePlage_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("vide") << QString();
        QTest::newRow("un chiffre") << "2";
        QTest::newRow("prix, zéro final") << "12,50";
        QTest::newRow("accents et apostrophe") << "L'Été meurtrier";
        QTest::newRow("un million de caractères") << QString(1'000'000, QLatin1Char('L'));
    }
    void champUneSeulePlage() {
        QFETCH(QString, texte);
        QVERIFY(atteindre(Uinsertion));
        auto* champ = controle<TEdit>(Uinsertion, "zs_quantite");
        champ->setText(texte);
        champ->selectAll();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(champ);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Quantité à commander :"));
        QAccessibleTextInterface* lecture = accessible->textInterface();
        QVERIFY(lecture);
        const int n = int(texte.size());
        QCOMPARE(lecture->characterCount(), n);
        for (const int offset : {0, n / 2, std::max(0, n - 1)}) {
            int debut = -1;
            int fin = -1;
            QCOMPARE(lecture->attributes(offset, &debut, &fin), QString());
            QCOMPARE(debut, 0);
            QCOMPARE(fin, n);
        }
        QVERIFY(lecture->text(0, n) == texte);
        QCOMPARE(lecture->cursorPosition(), n); // over the whole text, however little of it Qt's line edit holds
        QCOMPARE(lecture->selectionCount(), n > 0 ? 1 : 0);
        int debut = -1;
        int fin = -1;
        lecture->selection(0, &debut, &fin);
        QVERIFY(lecture->text(debut, fin) == texte);
        QVERIFY(accessible->text(QAccessible::Value) == texte);
        QVERIFY(accessible->state().editable);
    }

    // Where the keyboard is and what shows, as the grid tells it: its current cell focused only while the grid has
    // the keyboard; a cell shows only where the grid's viewport shows it, frame and scroll bars excluded, and a cell
    // out of view stands where it is, outside the grid.
    void etatsDesCellules() {
        QVERIFY(atteindre(Uinsertion));
        for (int i = 0; i < 12; ++i) {
            inserer("Film " + QString::number(i), "1", "2");
        }
        QVERIFY(atteindre(Uaccueil));
        grille()->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(nomFocus(), QString("montableau"));
        grille()->setCelluleCourante(4, 12); // the last row and column: the view scrolls to them
        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(grille());
        QAccessibleTableInterface* table = tableau->tableInterface();
        QVERIFY(table->cellAt(12, 4)->state().focused);
        QCOMPARE(tableau->focusChild(), table->cellAt(12, 4));

        const QRect vue(grille()->viewport()->mapToGlobal(QPoint(0, 0)), grille()->viewport()->size());
        int cachees = 0;
        int montrees = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int col = 0; col < table->columnCount(); ++col) {
                QAccessibleInterface* cellule = table->cellAt(row, col);
                const QRect ici = cellule->rect();
                QCOMPARE(ici.size(), QSize(TStringGrid::LargeurColonne, TStringGrid::HauteurRangee));
                const bool montree = !cellule->state().offscreen && !cellule->state().invisible;
                QVERIFY2(montree == ici.intersects(vue),
                         qPrintable(QStringLiteral("cellule (%1, %2)").arg(row).arg(col)));
                (montree ? montrees : cachees) += 1;
                if (row != 12 || col != 4) {
                    QVERIFY(!cellule->state().focused);
                }
            }
        }
        QVERIFY(montrees > 0 && cachees > 0);
        // The rows scrolled above the view, the one just above it among them, stand above it and do not show.
        const int premiere = grille()->rowAt(0);
        QVERIFY(premiere > 1);
        for (const int row : {0, premiere - 1}) {
            QAccessibleInterface* cellule = table->cellAt(row, 4);
            QVERIFY(cellule->state().offscreen);
            QVERIFY(cellule->rect().top() < vue.top());
        }

        // The keyboard on a button: no cell has it, the grid no longer names one.
        controle(Uaccueil, "bt_inserer")->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(nomFocus(), QString("bt_inserer"));
        QVERIFY(!table->cellAt(12, 4)->state().focused);
        QVERIFY(table->cellAt(12, 4)->state().selected);
        QCOMPARE(tableau->focusChild(), nullptr);
        QVERIFY(!tableau->state().focused);
    }

    // The question's panel of buttons is not the focus beside its OK button.
    void panneauDeLaQuestionSansFocus() {
        QVERIFY(atteindre(Usuppression));
        const auto boite = confirmation::creerBoite("Voulez vous vraiment supprimer l element : Alien - 2 ?");
        boite->show();
        QVERIFY(QTest::qWaitForWindowActive(boite.get()));
        auto* ok = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(ok && ok->text() == QLatin1String("OK"));
        QVERIFY(QAccessible::queryAccessibleInterface(ok)->state().focused);
        auto* panneau = boite->findChild<QDialogButtonBox*>();
        QVERIFY(panneau);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panneau);
        QCOMPARE(accessible->role(), QAccessible::Grouping);
        QVERIFY(!accessible->state().focused);
        boite->close();
    }

    // The question is a modal alert named by its caption, whose texts hold the whole question once, however much of it
    // the box shows: a screen reader reading the alert and its labels says it once.
    void questionAlerteModale_data() {
        QTest::addColumn<QString>("film");
        QTest::newRow("courte") << "Alien";
        QTest::newRow("coupée") << QStringList(100'000, "Film").join(' ');
    }
    void questionAlerteModale() {
        QFETCH(QString, film);
        const QString question = "Voulez vous vraiment supprimer l element : " + film + " - 2 ?";
        const auto boite = confirmation::creerBoite(question);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(boite.get());
        QCOMPARE(accessible->role(), QAccessible::AlertMessage);
        QVERIFY(accessible->state().modal);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Avertissement"));
        QStringList textes;
        const std::function<void(QAccessibleInterface*)> lire = [&](QAccessibleInterface* noeud) {
            textes << noeud->text(QAccessible::Name) << noeud->text(QAccessible::Description)
                   << noeud->text(QAccessible::Value);
            for (int i = 0; i < noeud->childCount(); ++i) {
                lire(noeud->child(i));
            }
        };
        lire(accessible);
        QCOMPARE(textes.count(question), 1);
        QVERIFY(std::none_of(textes.cbegin(), textes.cend(),
                             [&](const QString& t) { return t != question && t.contains(" - 2 ?"); }));
    }

    // Where the keyboard is: a window active with no control focused is itself the focus (the control focused last
    // in another window no longer is); a control of an inactive window is not reported focused.
    // The grid skips its table view's own handling of a new current cell while it lacks the keyboard, for that
    // handling tells screen readers the cell is the focus. A Qt whose table view did anything more there would make
    // the grid lose it: a table view and one that skips so must differ by that announcement alone.
    void vueSansAnnonceDeLaCelluleCourante() {
        struct SansAnnonce : QTableView {
            void currentChanged(const QModelIndex& courant, const QModelIndex& avant) override {
                QAbstractItemView::currentChanged(courant, avant); // NOLINT(bugprone-parent-virtual-call)
            }
        };
        ModeleTableau modele;
        modele.EcrireEntete();
        for (const char* nom : {"Alien", "Heat", "Ran"}) {
            modele.InsererLigne({nom, "1", "2"});
        }
        // Side by side in one window whose keyboard is elsewhere, as the grid's is when it skips.
        QWidget fenetre;
        auto* qt = new QTableView(&fenetre);
        auto* sans = new SansAnnonce;
        sans->setParent(&fenetre);
        auto* ailleurs = new QPushButton(QStringLiteral("REMPLIR"), &fenetre);
        qt->setGeometry(0, 0, 400, 200);
        sans->setGeometry(0, 200, 400, 200);
        ailleurs->setGeometry(0, 400, 100, 30);
        fenetre.resize(400, 430);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        ailleurs->setFocus();
        QList<QStringList> vus;
        QList<QImage> images;
        for (QTableView* vue : {qt, static_cast<QTableView*>(sans)}) {
            vue->setModel(&modele);
            QCoreApplication::processEvents();
            Annonces annonces;
            vue->selectionModel()->setCurrentIndex(modele.index(2, 1), QItemSelectionModel::NoUpdate);
            QCoreApplication::processEvents();
            QStringList types;
            for (const QAccessible::Event type :
                 {QAccessible::Focus, QAccessible::Selection, QAccessible::SelectionAdd, QAccessible::StateChanged,
                  QAccessible::NameChanged, QAccessible::ValueChanged, QAccessible::TableModelChanged}) {
                for (const auto& a : annonces.de(type, vue)) {
                    types << QString::number(int(a.type)) + ':' + QString::number(a.enfant);
                }
            }
            vus << types;
            images << vue->grab().toImage();
        }
        QCOMPARE(vus.at(0).size(), vus.at(1).size() + 1); // the announcement of the new cell
        QVERIFY(vus.at(0).first().startsWith(QString::number(int(QAccessible::Focus)) + ':'));
        QCOMPARE(vus.at(0).mid(1), vus.at(1));
        QCOMPARE(images.at(0), images.at(1));
    }

    void seulLeFocusDeLaFenetreActive() {
        QVERIFY(activer(Ubienvenue));
        QVERIFY(activer(Uaccueil));
        auto* remplir = outils::controle(Uaccueil, "bt_inserer");
        remplir->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(QAccessible::queryAccessibleInterface(remplir)->state().focused);
        const Annonces annonces;
        QVERIFY(activer(Ubienvenue));
        QTRY_COMPARE(annonces.de(QAccessible::Focus, Ubienvenue).size(), 1);
        QVERIFY(!QAccessible::queryAccessibleInterface(remplir)->state().focused);
        QVERIFY(QAccessible::queryAccessibleInterface(Ubienvenue)->state().active);
        // A window that has a focused control announces that control, not itself.
        QVERIFY(activer(Uaccueil));
        QTest::qWait(50);
        QCOMPARE(annonces.de(QAccessible::Focus, Uaccueil).size(), 0);
    }
};

COMMANDE_TEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
