#pragma once

// Helpers for the printing tests: an order of many lines put in at once, the next print dialog answered in advance
// with a PDF file or a queue, the wait for the print run's end; and the PDF read back (lecturepdf.h).

#include "lecturepdf.h"
#include "outilscommande.h"

#include "commande.h"
#include "impressioncommande.h"
#include "travailimpression.h"

#include <QPrinter>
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

} // namespace outils
