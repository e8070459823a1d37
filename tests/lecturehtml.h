#pragma once

// Reads back the HTML table of a copy of the order: its rows, each cell's tag (th or td) and its text as an HTML
// reader decodes it (QTextDocument: entities, <br> as a line break, blanks of every kind kept).

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace outils {

struct CelluleHtml {
    QString balise;
    QString texte;
    friend bool operator==(const CelluleHtml&, const CelluleHtml&) = default;
};

inline QString texteHtml(const QString& fragment) {
    QTextDocument document;
    document.setHtml(fragment);
    QString texte = document.toRawText();
    texte.replace(QChar::LineSeparator, u'\n');
    return texte;
}

inline QList<QList<CelluleHtml>> lireTableHtml(const QString& html) {
    QList<QList<CelluleHtml>> rangees;
    static const QRegularExpression rangee(QStringLiteral("<tr>(.*?)</tr>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellule(QStringLiteral("<(t[hd])>(.*?)</\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const auto& r : rangee.globalMatch(html)) {
        QList<CelluleHtml> cellules;
        for (const auto& c : cellule.globalMatch(r.captured(1))) {
            cellules.push_back({c.captured(1), texteHtml(c.captured(2))});
        }
        rangees.push_back(cellules);
    }
    return rangees;
}

} // namespace outils
