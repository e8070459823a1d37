#include "confirmation.h"

#include "attentecadre.h"
#include "bureau.h"
#include "moniteurs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace confirmation {

namespace {
Repondeur& repondeurCourant() {
    static Repondeur repondeur;
    return repondeur;
}
// A message box wraps its text well short of half the screen; the question runs on one line up to half the screen's
// width and wraps beyond it.
void elargirJusquALaMoitieDeLEcran(QMessageBox& boite, const QString& question) {
    auto* texte = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* ecran = boite.screen();
    if (!texte || !ecran) {
        return;
    }
    const int moitie = ecran->availableGeometry().width() / 2;
    const int largeur = QFontMetrics(texte->font()).horizontalAdvance(question.left(moitie));
    texte->setMinimumWidth(std::min(largeur, moitie));
}

// The question's own frame: a fixed-size dialog frame whose title bar offers only the close box, opened with its
// outer frame centred on the monitor of the window that asked it, and brought back in front whenever one of the
// program's windows is activated while it waits (a window manager may still let it be minimised or lowered).
class BoiteQuestion : public QMessageBox {
public:
    explicit BoiteQuestion(const QString& question)
        : QMessageBox(QMessageBox::Warning, QStringLiteral("Avertissement"), question, QMessageBox::NoButton),
          m_demandeur(QApplication::activeWindow()) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
        // Centred again, once, when the frame's real measure comes.
        m_attenteCadre = new AttenteCadre(this, [this](const QMargins& marges) {
            centrer(marges);
            return true;
        });
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // the box takes the size of its content here
        if (event->spontaneous()) {
            return; // back from minimised: it stays where it was
        }
        // Until the window manager tells the frame it draws, the program's windows' frames serve as its measure.
        centrer(AttenteCadre::marges(m_demandeur));
        m_attenteCadre->attendre();
        qApp->installEventFilter(this);
    }

    void hideEvent(QHideEvent* event) override {
        if (!event->spontaneous()) {
            qApp->removeEventFilter(this); // answered; minimised, it still waits
        }
        QMessageBox::hideEvent(event);
    }

    bool eventFilter(QObject* objet, QEvent* event) override {
        const bool activation = event->type() == QEvent::WindowActivate || event->type() == Bureau::evenementClavier();
        if (activation && objet != this && objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow()) {
            // After the activation, which would otherwise leave the other window on top.
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) {
                    setWindowState(windowState() & ~Qt::WindowMinimized);
                    raise();
                    activateWindow();
                }
            });
        }
        return QMessageBox::eventFilter(objet, event);
    }

private:
    // The frame's centre goes to the centre of the asking window's monitor (the box's own screen when no window
    // asked); the position given is the frame's, even before the window manager has drawn the frame.
    void centrer(const QMargins& marges) {
        const QScreen* ecran =
            m_demandeur ? moniteurs::ecranDe(m_demandeur->geometry().marginsAdded(AttenteCadre::marges(m_demandeur)))
                        : screen();
        if (!ecran || !windowHandle()) {
            return;
        }
        QRect cadre(QPoint(), size().grownBy(marges));
        cadre.moveCenter(ecran->availableGeometry().center());
        windowHandle()->setFramePosition(cadre.topLeft());
    }

    QPointer<QWidget> m_demandeur;
    AttenteCadre* m_attenteCadre = nullptr;
};

} // namespace

void repondreAuProchain(Repondeur repondeur) {
    repondeurCourant() = std::move(repondeur);
}

std::unique_ptr<QMessageBox> creerBoite(const QString& question) {
    std::unique_ptr<QMessageBox> boite = std::make_unique<BoiteQuestion>(question);
    boite->setObjectName(QStringLiteral("boiteConfirmation"));
    // What the user typed shows as typed: no markup, no accelerator marks.
    boite->setTextFormat(Qt::PlainText);
    boite->setWindowModality(Qt::ApplicationModal);
    // Both buttons in the same role keep the order "OK", "Annuler" whatever the desktop's button layout.
    QPushButton* ok = boite->addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
    QPushButton* annuler = boite->addButton(QStringLiteral("Annuler"), QMessageBox::ActionRole);
    ok->setObjectName(QStringLiteral("ok"));
    annuler->setObjectName(QStringLiteral("annuler"));
    boite->setDefaultButton(ok);
    boite->setEscapeButton(annuler);
    elargirJusquALaMoitieDeLEcran(*boite, question);
    return boite;
}

bool estOk(const QMessageBox& boite) {
    const auto* bouton = boite.clickedButton();
    return bouton && bouton->objectName() == QLatin1String("ok");
}

bool demander(const QString& question) {
    if (repondeurCourant()) {
        const Repondeur repondeur = std::exchange(repondeurCourant(), {});
        return repondeur(question);
    }
    const auto boite = creerBoite(question);
    boite->exec();
    return estOk(*boite);
}

} // namespace confirmation
