/*
 * Submits a file to a print queue through three libcups functions found at run time; the CUPS
 * header serves only for their types, so the program links without the library. envoyer() takes
 * the shared function table from cups(), turns the options into name and value pairs, and makes
 * one blocking call. When that call gives no job, the library's last error goes through raison()
 * to end the French sentence handed back to the caller.
 */
#include "servicecups.h"

#include <QFile>
#include <QLibrary>

#include <cups/cups.h>

#include <vector>

namespace servicecups {

namespace {

// The few functions of libcups the program calls, found once the library is loaded.
struct Cups {
    decltype(&cupsPrintFile2) imprimer = nullptr;
    decltype(&cupsLastError) derniereErreur = nullptr;
    decltype(&cupsLastErrorString) texteErreur = nullptr;

    // All three or nothing: a library that loads but lacks one of these names is treated as not
    // installed.
    [[nodiscard]] bool charge() const { return imprimer && derniereErreur && texteErreur; }
};

const Cups& cups() {
    // Runs once, at the first call, even if several threads arrive together. A failed load is kept
    // as well: the empty table is returned until the program is restarted.
    static const Cups fonctions = [] {
        // Major version 2 is part of the name searched for (libcups.so.2 on Linux). The QLibrary
        // object goes at the end of the lambda without unloading the library, so the pointers stay
        // valid.
        QLibrary bibliotheque(QStringLiteral("cups"), 2);
        Cups trouvees;
        if (bibliotheque.load()) {
            trouvees.imprimer = reinterpret_cast<decltype(&cupsPrintFile2)>(bibliotheque.resolve("cupsPrintFile2"));
            trouvees.derniereErreur = reinterpret_cast<decltype(&cupsLastError)>(bibliotheque.resolve("cupsLastError"));
            trouvees.texteErreur =
                reinterpret_cast<decltype(&cupsLastErrorString)>(bibliotheque.resolve("cupsLastErrorString"));
        }
        return trouvees;
    }();
    return fonctions;
}

QString raison(ipp_status_t etat, const char* texte) {
    switch (etat) {
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("elle est introuvable");
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("elle n'accepte pas de travaux pour le moment");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QStringLiteral("le service d'impression ne répond pas");
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        return QStringLiteral("le service d'impression le refuse");
    default:
        return QStringLiteral("le service d'impression a répondu « %1 »").arg(QString::fromUtf8(texte));
    }
}

} // namespace

QString envoyer(const QString& fichier, const QString& file, const QString& titre, const Options& options) {
    const Cups& fonctions = cups();
    if (!fonctions.charge()) {
        return QStringLiteral("Impossible d'imprimer sur « %1 » : le service d'impression (CUPS) n'est pas installé")
            .arg(file);
    }
    std::vector<std::pair<QByteArray, QByteArray>> valeurs;
    valeurs.emplace_back("copies", QByteArray::number(options.copies));
    // For 2 copies of a 3-page document: 1 2 3 1 2 3 when collated, 1 1 2 2 3 3 otherwise.
    valeurs.emplace_back("multiple-document-handling", options.assemblees ? "separate-documents-collated-copies"
                                                                          : "separate-documents-uncollated-copies");
    if (!options.faces.isEmpty()) {
        valeurs.emplace_back("sides", options.faces.toUtf8());
    }
    if (!options.format.isEmpty()) {
        valeurs.emplace_back("media", options.format.toUtf8());
    }
    // These entries are bare pointers into the byte arrays of `valeurs`, which must stay alive and
    // unchanged until the print call returns.
    std::vector<cups_option_t> liste;
    for (auto& [nom, valeur] : valeurs) {
        liste.push_back({nom.data(), valeur.data()});
    }
    // A queue's instance ("queue/instance") holds settings of the user's; the service knows the queue alone.
    const QByteArray queue = file.section(QLatin1Char('/'), 0, 0).toUtf8();
    const int travail = fonctions.imprimer(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(fichier).constData(),
                                           titre.toUtf8().constData(), static_cast<int>(liste.size()), liste.data());
    if (travail > 0) {
        return {};
    }
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the queue's name
    // is left as it is.
    return QStringLiteral("Impossible d'imprimer sur « %1 » : %2")
        .arg(file, raison(fonctions.derniereErreur(), fonctions.texteErreur()));
}

} // namespace servicecups
