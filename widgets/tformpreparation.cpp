// A window's first showing done ahead, piece by piece, while the program waits for the user.

#include "tform.h"

#include "timage.h"

#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QPointer>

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
    // A picture's first drawing costs what any later one does; a text's loads its glyphs.
    for (QWidget* controle : controles) {
        if (qobject_cast<TImage*>(controle)) {
            continue;
        }
        pieces << [controle = QPointer<QWidget>(controle)] {
            if (controle && !controle->isVisible()) {
                QImage dessin(controle->size() * controle->devicePixelRatio(), QImage::Format_RGB32);
                dessin.setDevicePixelRatio(controle->devicePixelRatio());
                controle->render(&dessin);
            }
            return true;
        };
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
        }
        return true;
    };
    return pieces;
}
