// The yardstick for start-up: the welcome window built by hand in plain Qt, in this one file, with no code of the
// program's own. It shows what the program's welcome window shows: the window in the classic Windows style, the
// 450 x 406 picture, the title, the static text and the five other texts in the same fonts (the same Windows
// families, standing in for the same installed fonts when they are missing) and colours, and the two buttons with
// their pictures, at the same places; the same program icon. It builds no other window.

#include "premierepeinture.h"

#include <QApplication>
#include <QBitmap>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QFont police(const QString& famille, int pixels) {
    QFont f(famille);
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// One line of text, opaque on the window colour, in the hot-track colour, as wide as its text.
void texte(QWidget* client, const QString& legende, int x, int y, const QFont& f, int marge = 0) {
    auto* l = new QLabel(legende, client);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setForegroundRole(QPalette::Link);
    l->setFont(f);
    const QFontMetrics m(f);
    l->setGeometry(x, y, m.horizontalAdvance(legende) + marge, m.height() + marge);
}

// A button with its picture left of its caption; the picture's bottom-left colour shows the button face.
void bouton(QWidget* client, const QString& legende, const QString& image, int x, const QFont& f) {
    auto* b = new QPushButton(legende, client);
    b->setGeometry(x, 448, 129, 33);
    b->setFont(f);
    b->setFocusPolicy(Qt::ClickFocus);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, p.color(QPalette::Link));
    b->setPalette(p);
    QPixmap glyphe(image);
    const QImage pixels = glyphe.toImage();
    glyphe.setMask(glyphe.createMaskFromColor(pixels.pixelColor(0, pixels.height() - 1), Qt::MaskInColor));
    b->setIcon(QIcon(glyphe));
    b->setIconSize(glyphe.size());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    // The layout's Windows fonts; where one is missing, the installed fonts that stand for it, best first.
    const QStringList installees = QFontDatabase::families();
    const auto substituer = [&installees](const QString& windows, const QStringList& candidates) {
        QStringList presentes;
        for (const QString& f : candidates) {
            if (installees.contains(f, Qt::CaseInsensitive)) {
                presentes << f;
            }
        }
        if (!installees.contains(windows, Qt::CaseInsensitive) && !presentes.isEmpty()) {
            QFont::insertSubstitutions(windows, presentes);
        }
    };
    substituer(QStringLiteral("Trebuchet MS"),
               {QStringLiteral("Noto Sans Display"), QStringLiteral("Karla"), QStringLiteral("Open Sans"),
                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans Condensed")});
    substituer(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    substituer(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                 QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    const QString trebuchet = QStringLiteral("Trebuchet MS");
    const QString tahoma = QStringLiteral("Tahoma");
    const QString msSansSerif = QStringLiteral("MS Sans Serif");
    QIcon icone;
    for (const int taille : {16, 32, 48, 64}) { // the program's window icon
        icone.addFile(QStringLiteral(":/images/icone-%1.png").arg(taille), QSize(taille, taille));
    }
    QApplication::setWindowIcon(icone);

    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Bienvenue sur le programme de gestion de commande de films"));
    QFont policeFenetre(msSansSerif);
    policeFenetre.setPixelSize(11);
    fenetre.setFont(policeFenetre);
    fenetre.setBackgroundRole(QPalette::Base);
    fenetre.setAutoFillBackground(true);
    // Scroll bars come when the window is made smaller than its controls.
    auto* zone = new QScrollArea(&fenetre);
    zone->setFrameShape(QFrame::NoFrame);
    zone->setBackgroundRole(QPalette::Base);
    auto* client = new QWidget;
    client->setBackgroundRole(QPalette::Base);
    client->setAutoFillBackground(true);

    auto* image = new QLabel(client);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(0, 56, 457, 401);
    image->setPixmap(QPixmap(QStringLiteral(":/images/bienvenue.jpg")));
    const QFont corps = police(trebuchet, 13);
    texte(client, QStringLiteral("que vous souhaitez commander."), 536, 160, corps);
    texte(client, QStringLiteral("Vous pourrez saisir le nom du film ainsi que la quantité voulue"), 448, 240, corps);
    texte(client, QStringLiteral("pour chaque film, et son prix unitaire. Ainsi le montant total"), 448, 264, corps);
    texte(client, QStringLiteral("à payer s'affichera. "), 448, 288, corps);
    texte(client, QStringLiteral("BIENVENUE SUR LE PROGRAMME DE GESTION DE COMMANDE DE FILMS"), 128, 8,
          police(trebuchet, 19));
    texte(client, QStringLiteral("Pour poursuivre veuillez cliquer sur suivant"), 448, 376, corps);
    texte(client, QStringLiteral("Ce programme va vous permettre de remplir la liste des films"), 448, 136, corps, 4);
    const QFont boutons = police(tahoma, 16);
    bouton(client, QStringLiteral("QUITTER"), QStringLiteral(":/images/quitter.bmp"), 712, boutons);
    bouton(client, QStringLiteral("SUIVANT"), QStringLiteral(":/images/suivant.bmp"), 568, boutons);
    client->resize(841, 481);
    zone->setWidget(client);
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone);

    // 869 x 531 is the outer size, frame included: known once the window is on the screen.
    fenetre.setGeometry(205, 226, 869, 531);
    fenetre.show();
    QTimer::singleShot(0, &fenetre, [&fenetre] {
        const QMargins marges = fenetre.windowHandle()->frameMargins();
        const QSize cadre(marges.left() + marges.right(), marges.top() + marges.bottom());
        if (cadre.width() > 0 || cadre.height() > 0) {
            fenetre.resize(QSize(869, 531) - cadre);
            fenetre.move(205, 226);
        }
    });
    premierepeinture::guetter(&fenetre);
    return QApplication::exec();
}
