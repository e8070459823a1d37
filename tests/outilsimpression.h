#pragma once

// Helpers for the printing tests: an order of many lines put in at once, the next print dialog answered in advance
// with a PDF file or a queue, the wait for the print run's end, and the PDF read back as poppler's tools read it
// (pdftotext, pdfinfo).

#include "outilscommande.h"

#include "commande.h"
#include "impressioncommande.h"
#include "travailimpression.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace outils {

// `nombre` lines put in as as many INSERER would, the first one oldest: "Film 0001", quantity k % 7 + 1, unit price
// "k,50"; the newest is "Film <nombre>".
inline void remplirCommande(int nombre) {
    std::vector<LigneCommande> lignes;
    lignes.reserve(static_cast<std::size_t>(nombre));
    for (int k = 1; k <= nombre; ++k) {
        lignes.push_back({QStringLiteral("Film %1").arg(k, 4, 10, QLatin1Char('0')).toStdString(),
                          std::to_string(k % 7 + 1), std::to_string(k) + ",50"});
    }
    Uaccueil->commande().InsererLignes(lignes);
}

// Answers the next print dialog in advance as a user would fill it: "Imprimer dans un fichier (PDF)" with that
// file, or that queue of the print service; one dialog only.
class ImpressionPreparee {
public:
    enum Vers { Fichier, File };
    // `pages`: the pages asked for, none for every page.
    ImpressionPreparee(Vers vers, const QString& nom, const QPageRanges& pages = {}) {
        impression::repondreAuProchain([this, vers, nom, pages](QPrinter& imprimante) {
            imprimante.setPageRanges(pages);
            imprimante.setPrintRange(pages.isEmpty() ? QPrinter::AllPages : QPrinter::PageRange);
            if (vers == Fichier) {
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(nom);
            } else {
                imprimante.setOutputFormat(QPrinter::NativeFormat);
                imprimante.setPrinterName(nom);
            }
            m_posee = true;
            return true;
        });
    }
    ~ImpressionPreparee() {
        if (!m_posee) {
            impression::repondreAuProchain({});
        }
    }
    ImpressionPreparee(const ImpressionPreparee&) = delete;
    ImpressionPreparee& operator=(const ImpressionPreparee&) = delete;

    [[nodiscard]] bool posee() const { return m_posee; }

private:
    bool m_posee = false;
};

// True once no print run is under way (within a minute).
inline bool impressionFinie() {
    return QTest::qWaitFor([] { return !Uaccueil->impression()->travail(); }, 60000);
}

// The PDF's text as pdftotext lays it out, the pages parted by form feeds.
inline QString textePdf(const QString& fichier) {
    QProcess outil;
    outil.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), fichier, QStringLiteral("-")});
    if (!outil.waitForFinished(60000) || outil.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(outil.readAllStandardOutput());
}

inline QStringList pagesDuPdf(const QString& fichier) {
    QStringList pages = textePdf(fichier).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// The number of pages the PDF says it has (pdfinfo), 0 when it cannot be read.
inline int nombreDePagesPdf(const QString& fichier) {
    QProcess outil;
    outil.start(QStringLiteral("pdfinfo"), {fichier});
    if (!outil.waitForFinished(60000) || outil.exitCode() != 0) {
        return 0;
    }
    const auto trouve = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                            .match(QString::fromUtf8(outil.readAllStandardOutput()));
    return trouve.hasMatch() ? trouve.captured(1).toInt() : 0;
}

} // namespace outils
