#pragma once

// A PDF read back as poppler's tools read it (pdftotext, pdfinfo), for the printing tests and benchmark.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace outils {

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
