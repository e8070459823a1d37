// A window's first showing done ahead, piece by piece, while the program waits for the user.

#include "tform.h"

#include "bureau.h"
#include "timage.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {
// Draws `controle` into a picture of its own while its window is hidden.
void dessinerHorsVue(QWidget* controle, QWidget::RenderFlags quoi) {
    if (controle && !controle->isVisible()) {
        QImage dessin(controle->size() * controle->devicePixelRatio(), QImage::Format_RGB32);
        if (dessin.isNull()) {
            return; // no memory left for it: the showing draws it
        }
        dessin.setDevicePixelRatio(controle->devicePixelRatio());
        controle->render(&dessin, {}, {}, quoi);
    }
}
} // namespace

QList<TForm::PiecePreparation> TForm::preparation() {
    if (!m_premiereApparition) {
        return {};
    }
    QList<PiecePreparation> pieces;
    const auto controles = m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The pictures decode in threads of their own meanwhile, and are taken up last, once decoded.
    QList<QPointer<TImage>> images;
    for (QWidget* controle : controles) {
        if (auto* image = qobject_cast<TImage*>(controle)) {
            images << image;
        }
    }
    pieces << [images] {
        for (const QPointer<TImage>& image : images) {
            if (image) {
                image->decoderEnFond();
            }
        }
        return true;
    };
    for (QWidget* controle : controles) {
        pieces << [controle = QPointer<QWidget>(controle)] {
            if (controle) {
                controle->ensurePolished();
                (void)QFontMetrics(controle->font()).horizontalAdvance(QLatin1Char('0'));
            }
            return true;
        };
    }
    pieces << [this] {
        ensurePolished();
        layout()->activate();
        return true;
    };
    // A picture's first drawing costs what any later one does; a text's loads its glyphs. A control with controls of
    // its own (the grid: its cells, its header, its scroll bars) is drawn in several pieces: itself, then each of them.
    for (QWidget* controle : controles) {
        if (qobject_cast<TImage*>(controle)) {
            continue;
        }
        pieces << [controle = QPointer<QWidget>(controle)] {
            dessinerHorsVue(controle, QWidget::DrawWindowBackground);
            return true;
        };
        for (QWidget* partie : controle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!partie->isWindow() && !(partie->isHidden() && partie->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
                pieces << [partie = QPointer<QWidget>(partie)] {
                    dessinerHorsVue(partie, QWidget::DrawWindowBackground | QWidget::DrawChildren);
                    return true;
                };
            }
        }
    }
    for (const QPointer<TImage>& image : images) {
        pieces << [image] {
            if (image && !image->decodee()) {
                return false;
            }
            if (image) {
                image->charger();
            }
            return true;
        };
    }
    pieces << [this] {
        if (isHidden()) {
            (void)winId();
            Bureau::courant().demanderCadre(this); // placed in its frame at its first showing
        }
        return true;
    };
    pieces << piecesTampon();
    return pieces;
}

// The window's picture is drawn in memory shared with the display server, which the system hands out page by page
// as it is first written: several milliseconds at the first showing, of which this takes the cost ahead, a band
// at a time (the showing paints the whole window again).
QList<TForm::PiecePreparation> TForm::piecesTampon() {
    QList<PiecePreparation> pieces;
    pieces << [this] {
        if (isHidden() && backingStore()) {
            backingStore()->resize(size());
        }
        return true;
    };
    for (int haut = 0; haut < height(); haut += HauteurBandeTampon) {
        pieces << [this, haut] {
            QBackingStore* tampon = backingStore();
            if (!isHidden() || !tampon || tampon->size() != size()) {
                return true; // shown meanwhile, or resized: the showing does it
            }
            const QRect bande(0, haut, width(), std::min(HauteurBandeTampon, height() - haut));
            tampon->beginPaint(bande);
            {
                QPainter peintre(tampon->paintDevice());
                peintre.fillRect(bande, palette().color(QPalette::Base));
            }
            tampon->endPaint();
            return true;
        };
    }
    return pieces;
}
