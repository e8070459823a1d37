// Draws every picture of the program into the folder given as argument. The output depends on nothing but this
// code: running it twice writes the same bytes.
#include "dessins.h"
#include "icone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <cstdio>

namespace {

// 96 pixels per inch in every file, whatever the machine.
constexpr int pointsParMetre = 3780;

// The image comes by value, so the resolution set here touches only this copy and not the caller's
// picture. A quality of -1 leaves the choice to the format's own default. On failure the reason
// goes to stderr and false comes back; nothing is thrown.
bool ecrire(const QDir& dossier, const QString& nom, QImage image, const char* format, int qualite = -1) {
    image.setDotsPerMeterX(pointsParMetre);
    image.setDotsPerMeterY(pointsParMetre);
    QImageWriter ecrivain(dossier.filePath(nom), format);
    ecrivain.setQuality(qualite);
    if (!ecrivain.write(image)) {
        std::fprintf(stderr, "%s : %s\n", qPrintable(nom), qPrintable(ecrivain.errorString()));
        return false;
    }
    return true;
}

// JPEG holds no transparency, so the picture is brought to an opaque 32-bit format before it is
// encoded.
bool ecrireJpeg(const QDir& dossier, const QString& nom, const QImage& image) {
    return ecrire(dossier, nom, image.convertToFormat(QImage::Format_RGB32), "jpeg", 92);
}

bool ecrireBmp(const QDir& dossier, const QString& nom, const QImage& image) {
    // RGB888 is written as a 24-bit bitmap.
    return ecrire(dossier, nom, image.convertToFormat(QImage::Format_RGB888), "bmp");
}

// Opened without QIODevice::Text, so line ends are not translated and the bytes are the same on
// every platform.
bool ecrireTexte(const QDir& dossier, const QString& nom, const QString& texte) {
    QFile fichier(dossier.filePath(nom));
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s : %s\n", qPrintable(nom), qPrintable(fichier.errorString()));
        return false;
    }
    return fichier.write(texte.toUtf8()) >= 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first argument, hence 2 for a single folder. Wrong
    // usage exits with 2, a failure to create or write with 1.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage : dessiner_images DOSSIER\n");
        return 2;
    }
    QDir dossier(arguments.at(1));
    // The path "." stands for the folder itself: it is created with its missing parents, and one
    // that already exists is no error.
    if (!dossier.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "dossier impossible à créer : %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    bool ok = true;
    // Each picture at its size, and at twice its size for high-density screens (Qt's name@2x convention).
    for (const int densite : {1, 2}) {
        const QString suffixe = densite == 1 ? QString() : QStringLiteral("@%1x").arg(densite);
        auto nom = [&suffixe](const char* base, const char* extension) {
            return QLatin1String(base) + suffixe + QLatin1Char('.') + QLatin1String(extension);
        };
        // The call stands before "&& ok" on purpose: the other way round, one failure would
        // short-circuit all the later writes. As it is, the remaining files are still attempted
        // and the failure is remembered for the exit code.
        ok = ecrireJpeg(dossier, nom("bienvenue", "jpg"), dessinerBienvenue(densite)) && ok;
        ok = ecrireJpeg(dossier, nom("accueil", "jpg"), dessinerAccueil(densite)) && ok;
        ok = ecrireJpeg(dossier, nom("insertion", "jpg"), dessinerInsertion(densite)) && ok;
        ok = ecrireJpeg(dossier, nom("suppression", "jpg"), dessinerSuppression(densite)) && ok;
        ok = ecrireBmp(dossier, nom("quitter", "bmp"), dessinerQuitter(densite)) && ok;
        ok = ecrireBmp(dossier, nom("suivant", "bmp"), dessinerFleche(true, densite)) && ok;
        ok = ecrireBmp(dossier, nom("retour", "bmp"), dessinerFleche(false, densite)) && ok;
    }
    ok = ecrireTexte(dossier, QStringLiteral("icone.svg"), iconeSvg()) && ok;
    for (const int taille : {16, 32, 48, 64, 128, 256})
        ok = ecrire(dossier, QStringLiteral("icone-%1.png").arg(taille), iconePng(taille), "png") && ok;
    return ok ? 0 : 1;
}
