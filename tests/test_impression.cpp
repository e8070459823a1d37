// The order printed to a PDF file, read back with poppler's pdftotext: the title, the date, every line in the grid's
// order with its texts as typed and its amount, the total after the last line, the header row and "Page i sur n" on
// every page, as many pages as the text needs; long texts cut after three lines; the print run's errors in the error
// box with the order and any file left as they were; Annuler in the progress dialog; the real print dialog and the
// real preview, modal, belonging to the home window, which has the keyboard back on its grid when they close.

#include "outilsimpression.h"

#include "documentcommande.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

using namespace outils;

namespace {

QString chargees(const QString& fichier) {
    QFile lu(fichier);
    return lu.open(QIODevice::ReadOnly) ? QString::fromUtf8(lu.readAll()) : QString();
}

void ecrire(const QString& fichier, const QByteArray& contenu) {
    QFile ecrit(fichier);
    QVERIFY(ecrit.open(QIODevice::WriteOnly));
    ecrit.write(contenu);
}

// A text as pdftotext gives it back: a no-break space shares the space's glyph in the fonts, and reads as one.
QString commeLuDansLePdf(const std::string& texte) {
    return QString::fromStdString(texte)
        .replace(QChar(0x00A0), QLatin1Char(' '))
        .replace(QChar(0x202F), QLatin1Char(' '));
}

// The numbers of the films "Film 0001"... a page lists, in the order it lists them.
QList<int> filmsDeLaPage(const QString& page) {
    QList<int> films;
    static const QRegularExpression film(QStringLiteral("Film (\\d+)"));
    for (auto it = film.globalMatch(page); it.hasNext();) {
        films << it.next().captured(1).toInt();
    }
    return films;
}

} // namespace

class TestImpression : public TestFenetres {
    Q_OBJECT

    QTemporaryDir m_dossier;

    [[nodiscard]] QString chemin(const QString& nom) const { return m_dossier.filePath(nom); }

    // Prints the order to a PDF file through a print dialog answered in advance; true once the run has ended.
    bool imprimerVers(const QString& fichier, const QPageRanges& pages = {}) {
        const ImpressionPreparee reponse(ImpressionPreparee::Fichier, fichier, pages);
        Uaccueil->imprimer();
        return reponse.posee() && impressionFinie();
    }

private slots:
    void initTestCase() { QVERIFY(m_dossier.isValid()); }

    // Lines typed as a user types them, some without an amount: each shows with its texts and amount, the newest
    // first, then the total; printing changes nothing of the order.
    void texteDuBonDeCommande() {
        inserer("Nosferatu", "2", "9,90");
        inserer("L'Atalante", "1 000", "0,10 €");
        inserer("Metropolis", "deux", "12");
        inserer("<b>Zéro de conduite</b> & \"Vigo\"", " 3 ", "15");
        const QStringList avant = lignes();
        const QString fichier = chemin("commande.pdf");
        QVERIFY(imprimerVers(fichier));
        QCOMPARE(lignes(), avant);

        const QString texte = textePdf(fichier);
        QVERIFY2(texte.contains("Bon de commande"), qPrintable(texte));
        QVERIFY(texte.contains(DocumentCommande::dateEnFrancais(QDate::currentDate())));
        for (const char* attendu : {"Nom du film", "Quantité", "Prix unitaire", "Total", "Nosferatu", "9,90", "19,80 €",
                                    "L'Atalante", "1 000", "0,10 €", "100,00 €", "Metropolis", "deux",
                                    "<b>Zéro de conduite</b> & \"Vigo\"", "45,00 €", "Page 1 sur 1"}) {
            QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
        }
        QVERIFY(texte.contains(commeLuDansLePdf(PhraseTotal(Uaccueil->commande().total()))));
        QVERIFY(texte.contains("(1 ligne sans montant)"));
        // The grid's order: the newest first, the total after the last line.
        QVERIFY(texte.indexOf("Zéro de conduite") < texte.indexOf("Metropolis"));
        QVERIFY(texte.indexOf("Metropolis") < texte.indexOf("L'Atalante"));
        QVERIFY(texte.indexOf("L'Atalante") < texte.indexOf("Nosferatu"));
        QVERIFY(texte.indexOf("Nosferatu") < texte.indexOf("Montant total"));
    }

    // Every line once, in the grid's order, however many pages they take; every page full but the last, headed by
    // the header row, footed by "Page i sur n", n being the PDF's number of pages.
    void nombreDePages_data() {
        QTest::addColumn<int>("nombre");
        QTest::newRow("aucune ligne") << 0;
        QTest::newRow("une ligne") << 1;
        QTest::newRow("60 lignes") << 60;
        QTest::newRow("10000 lignes") << 10000;
    }
    void nombreDePages() {
        QFETCH(int, nombre);
        remplirCommande(nombre);
        const QString fichier = chemin(QStringLiteral("pages-%1.pdf").arg(nombre));
        QVERIFY(imprimerVers(fichier));

        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(nombreDePagesPdf(fichier), pages.size());
        QList<int> films;
        QList<int> parPage;
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains("Nom du film"), qPrintable(QStringLiteral("page %1").arg(i + 1)));
            QVERIFY(pages[i].contains(QStringLiteral("Page %1 sur %2").arg(i + 1).arg(pages.size())));
            QCOMPARE(pages[i].contains("Bon de commande"), i == 0);
            QCOMPARE(pages[i].contains("Montant total à payer"), i == pages.size() - 1);
            parPage << filmsDeLaPage(pages[i]).size();
            films << filmsDeLaPage(pages[i]);
        }
        QList<int> attendus;
        for (int k = nombre; k >= 1; --k) {
            attendus << k;
        }
        QCOMPARE(films, attendus);
        // No more pages than the lines need: the first holds fewer for the title, the others as many each.
        if (pages.size() > 2) {
            for (int i = 2; i < pages.size() - 1; ++i) {
                QCOMPARE(parPage[i], parPage[1]);
            }
            QVERIFY(parPage[0] < parPage[1]);
            const int suivantes = (nombre - parPage[0] + parPage[1] - 1) / parPage[1];
            QVERIFY(pages.size() == 1 + suivantes || (pages.size() == 2 + suivantes && parPage.back() == 0));
        }
        QCOMPARE(pages.size(), nombre <= 1 ? 1 : nombre == 60 ? 2 : pages.size());
    }

    // A cell's lines: as many as the text needs up to three, the last cut with "…" when the text goes on; what shows
    // is the text's own beginning, unaltered.
    void decoupage_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("suite");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<bool>("coupe");
        const QString mots = QStringLiteral("Les Enfants du paradis ");
        QTest::newRow("court") << "Nosferatu" << false << 1 << false;
        QTest::newRow("vide") << "" << false << 1 << false;
        QTest::newRow("deux lignes") << mots.repeated(3) << false << 2 << false;
        QTest::newRow("saut de ligne") << "Nosferatu\nle vampire" << false << 2 << false;
        QTest::newRow("trop de lignes") << mots.repeated(20) << false << 3 << true;
        QTest::newRow("sauts de ligne de trop") << "a\nb\nc\nd" << false << 3 << true;
        QTest::newRow("sans blanc, lu en partie") << QString(400, QLatin1Char('x')) << true << 3 << true;
        QTest::newRow("marques combinantes, lues en partie")
            << QStringLiteral("e") + QString(400, QChar(0x0301)) << true << 1 << true;
    }
    void decoupage() {
        QFETCH(QString, texte);
        QFETCH(bool, suite);
        QFETCH(int, lignes);
        QFETCH(bool, coupe);
        QBuffer tampon;
        QVERIFY(tampon.open(QIODevice::WriteOnly));
        QPdfWriter pdf(&tampon);
        pdf.setResolution(TravailImpression::Resolution);
        QFont police(QStringLiteral("Trebuchet MS"));
        police.setPointSize(10);
        const qreal largeur = 4000; // about 85 mm
        const QStringList lues = DocumentCommande::decouper(texte, suite, police, pdf, largeur, 3);
        QCOMPARE(lues.size(), lignes);
        QCOMPARE(lues.back().endsWith(QChar(0x2026)), coupe);
        const QFontMetricsF mesure(police, &pdf);
        QString montre;
        for (const QString& ligne : lues) {
            // Blanks at the end of a line take no room on it.
            QString visible = ligne;
            while (visible.endsWith(QLatin1Char(' '))) {
                visible.chop(1);
            }
            QVERIFY2(mesure.horizontalAdvance(visible) <= largeur + 1, qPrintable(ligne));
            montre += ligne;
        }
        if (coupe) {
            montre.chop(1);
        }
        QString attendu = texte;
        attendu.remove(QLatin1Char('\n'));
        QVERIFY(attendu.startsWith(montre));
    }

    // A name of a million characters prints as three lines cut with "…", beside its quantity and amount.
    void nomTresLong() {
        inserer(QString(1'000'000, QLatin1Char('x')), "3", "12,50");
        const QString fichier = chemin("long.pdf");
        QVERIFY(imprimerVers(fichier));
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("37,50 €"));
        QCOMPARE(pages[0].count(QChar(0x2026)), 1);
        QVERIFY(pages[0].count(QLatin1Char('x')) > 60);
        QVERIFY(pages[0].count(QLatin1Char('x')) < 1000);
    }

    // What keeps a run from printing goes to the error box; the order stays, no file is written.
    void erreurs_data() {
        QTest::addColumn<int>("vers");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QPageRanges>("pages");
        QTest::addColumn<QString>("message");
        const QString absent = QDir::temp().filePath("commande-dossier-absent/commande.pdf");
        QTest::newRow("dossier absent") << int(ImpressionPreparee::Fichier) << absent << QPageRanges()
                                        << QStringLiteral("Impossible d'écrire le fichier « %1 » : son dossier "
                                                          "n'existe pas.")
                                               .arg(absent);
        QTest::newRow("un dossier")
            << int(ImpressionPreparee::Fichier) << QDir::tempPath() << QPageRanges()
            << QStringLiteral("Impossible d'écrire le fichier « %1 » : c'est un dossier.").arg(QDir::tempPath());
        QTest::newRow("aucune imprimante") << int(ImpressionPreparee::File) << QString() << QPageRanges()
                                           << QStringLiteral("Impossible d'imprimer : aucune imprimante n'est "
                                                             "choisie, ni aucun fichier PDF.");
        QPageRanges auDela;
        auDela.addRange(4, 6);
        QTest::newRow("aucune page demandee")
            << int(ImpressionPreparee::Fichier) << QStringLiteral("pages.pdf") << auDela
            << QStringLiteral("Rien à imprimer : la commande a 1 page, aucune n'est parmi les pages demandées.");
    }
    void erreurs() {
        QFETCH(int, vers);
        QFETCH(QString, nom);
        QFETCH(QPageRanges, pages);
        QFETCH(QString, message);
        inserer("Nosferatu", "2", "9,90");
        const QString fichier = nom.isEmpty() || QDir::isAbsolutePath(nom) ? nom : chemin(nom);
        const ErreurPreparee erreur;
        const ImpressionPreparee reponse(ImpressionPreparee::Vers(vers), fichier, pages);
        Uaccueil->imprimer();
        QVERIFY(impressionFinie());
        QVERIFY(erreur.signalee());
        QCOMPARE(erreur.texte(), message);
        QCOMPARE(lignes(), QStringList({"Nosferatu|2|9,90"}));
        if (!fichier.isEmpty() && !QFileInfo(fichier).isDir()) {
            QVERIFY(!QFileInfo::exists(fichier));
        }
    }

    // A long order shows its progress from half a second on, in a dialog modal for the program and belonging to the
    // home window; Annuler ends the run, and the file it was to replace stays as it was.
    void annuler() {
        QVERIFY(atteindre(Uaccueil));
        QCOMPARE(nomFocus(), QStringLiteral("montableau"));
        remplirCommande(100'000);
        const QString fichier = chemin("annule.pdf");
        ecrire(fichier, "l'ancien bon de commande");
        const ErreurPreparee erreur;
        const ImpressionPreparee reponse(ImpressionPreparee::Fichier, fichier);
        Uaccueil->imprimer();
        QProgressDialog* progression = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&progression] {
                TravailImpression* travail = Uaccueil->impression()->travail();
                progression = travail ? travail->progression() : nullptr;
                return !travail || (progression && progression->isVisible());
            },
            30000));
        QVERIFY2(progression, "the run ended before its progress dialog showed");
        QCOMPARE(progression->parentWidget(), Uaccueil);
        QCOMPARE(progression->windowModality(), Qt::ApplicationModal);
        QCOMPARE(progression->windowTitle(), QStringLiteral("Impression"));
        auto* annuler = progression->findChild<QPushButton*>();
        QVERIFY(annuler);
        QCOMPARE(annuler->text(), QStringLiteral("Annuler"));
        QTest::mouseClick(annuler, Qt::LeftButton);
        QVERIFY(impressionFinie());
        QCOMPARE(erreur.texte(),
                 QStringLiteral("Impression annulée : rien n'a été écrit dans le fichier « %1 ».").arg(fichier));
        QCOMPARE(chargees(fichier), QStringLiteral("l'ancien bon de commande"));
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden).filter("annule"),
                 QStringList({"annule.pdf"}));
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Uaccueil; }));
        QCOMPARE(nomFocus(), QStringLiteral("montableau"));
    }

    // An order changed while it prints (before the progress dialog holds the program) is not printed half old, half
    // new: the run stops and says so.
    void commandeChangeePendantLImpression() {
        remplirCommande(100'000);
        const QString fichier = chemin("changee.pdf");
        const ErreurPreparee erreur;
        const ImpressionPreparee reponse(ImpressionPreparee::Fichier, fichier);
        Uaccueil->imprimer();
        QVERIFY(Uaccueil->impression()->travail());
        inserer("Nosferatu", "2", "9,90");
        QVERIFY(impressionFinie());
        QCOMPARE(erreur.texte(), QStringLiteral("Impression interrompue : la commande a changé pendant l'impression, "
                                                "rien n'a été écrit dans le fichier « %1 ».")
                                     .arg(fichier));
        QVERIFY(!QFileInfo::exists(fichier));
        QCOMPARE(Uaccueil->commande().tableau().RowCount(), 100'002);
    }

    // Ctrl+P on the home window opens the system's print dialog, modal, belonging to the window; Enter prints where
    // it was left (here the PDF file of the print before), and the grid has the keyboard again.
    void vraiDialogue() {
        QVERIFY(atteindre(Uaccueil));
        inserer("Nosferatu", "2", "9,90");
        const QString fichier = chemin("dialogue.pdf");
        QVERIFY(imprimerVers(fichier));
        QVERIFY(QFile::remove(fichier));

        QString genre;
        const QWidget* proprietaire = nullptr;
        Qt::WindowModality modalite = Qt::NonModal;
        const QuandOuvert dialogue(QuandOuvert::Boite, [&](QWidget* boite) {
            genre = QString::fromLatin1(boite->metaObject()->className());
            proprietaire = boite->parentWidget();
            modalite = boite->windowModality();
            QTest::keyClick(boite, Qt::Key_Return);
        });
        QTest::keyClick(Uaccueil->montableau(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogue.ouvert());
        QCOMPARE(genre, QStringLiteral("QPrintDialog"));
        QCOMPARE(proprietaire, Uaccueil);
        QCOMPARE(modalite, Qt::ApplicationModal);
        QVERIFY(impressionFinie());
        QVERIFY(textePdf(fichier).contains("Nosferatu"));
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Uaccueil; }));
        QCOMPARE(nomFocus(), QStringLiteral("montableau"));
    }

    // The preview shows the pages the PDF has; the real one is modal, belongs to the home window, and Esc closes it,
    // the grid having the keyboard again.
    void apercu() {
        QVERIFY(atteindre(Uaccueil));
        remplirCommande(60);
        const QString fichier = chemin("apercu.pdf");
        QVERIFY(imprimerVers(fichier));
        int pages = -1;
        impression::repondreAuProchainApercu([&pages](QPrintPreviewDialog& apercu) {
            auto* vue = apercu.findChild<QPrintPreviewWidget*>();
            vue->updatePreview();
            pages = vue->pageCount();
        });
        Uaccueil->apercu();
        QCOMPARE(pages, nombreDePagesPdf(fichier));

        // The preview's own Imprimer prints as Ctrl+P does, where the print dialog left the printer.
        const QString imprime = chemin("depuis-apercu.pdf");
        QVERIFY(imprimerVers(imprime));
        QVERIFY(QFile::remove(imprime));
        impression::repondreAuProchainApercu([](QPrintPreviewDialog& apercu) {
            auto* vue = apercu.findChild<QPrintPreviewWidget*>();
            vue->updatePreview();
            vue->print();
        });
        Uaccueil->apercu();
        QVERIFY2(Uaccueil->impression()->travail(), "the preview printed by itself, not through a print run");
        QVERIFY(impressionFinie());
        QCOMPARE(nombreDePagesPdf(imprime), pages);

        QString genre;
        const QWidget* proprietaire = nullptr;
        const QuandOuvert ouvert(QuandOuvert::Boite, [&](QWidget* boite) {
            genre = QString::fromLatin1(boite->metaObject()->className());
            proprietaire = boite->parentWidget();
            QTest::keyClick(boite, Qt::Key_Escape);
        });
        Uaccueil->apercu();
        QVERIFY(ouvert.ouvert());
        QCOMPARE(genre, QStringLiteral("QPrintPreviewDialog"));
        QCOMPARE(proprietaire, Uaccueil);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Uaccueil; }));
        QCOMPARE(nomFocus(), QStringLiteral("montableau"));
    }
};

COMMANDE_TEST_MAIN(TestImpression)
#include "test_impression.moc"
