#include "boitequestion.h"

#include "accessibilite.h"
#include "attentecadre.h"
#include "bureau.h"
#include "gardeclavier.h"
#include "moniteurs.h"

#include <QApplication>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// The screen the question opens on: its asking window's monitor.
const QScreen* ecranDeLaQuestion(const QWidget* demandeur) {
    return demandeur ? moniteurs::ecranDe(demandeur->geometry().marginsAdded(AttenteCadre::marges(demandeur)))
                     : QGuiApplication::primaryScreen();
}

} // namespace

BoiteQuestion::BoiteQuestion(const QString& question, QWidget* demandeur)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("Avertissement"), QString(), QMessageBox::NoButton, demandeur),
      m_question(question), m_demandeur(demandeur ? demandeur : QApplication::activeWindow()) {
    accessibilite::installer();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // What the user typed shows as typed: no markup, no accelerator marks.
    setTextFormat(Qt::PlainText);
    mettreEnPage();
    // Centred again, once, when the frame's real measure comes.
    m_attenteCadre = new AttenteCadre(this, [this](const QMargins& marges) {
        centrer(marges);
        return true;
    });
}

// Half the screen each way for the question: one line up to half its width, wrapped beyond, and cut beyond half its
// height. A message box would wrap it well short of half the screen's width.
void BoiteQuestion::mettreEnPage() {
    QLabel* texte = etiquetteDuTexte(*this);
    const QScreen* ecran = ecranDeLaQuestion(m_demandeur);
    if (!texte || !ecran) {
        if (!texte) {
            qWarning("BoiteQuestion: no label shows the message box's text; the question is laid out by the box");
        }
        setText(m_question);
        return;
    }
    const QRect disponible = ecran->availableGeometry();
    const int largeur = disponible.width() / 2;
    const QFontMetrics mesure(texte->font());
    const QString affiche =
        texteAffiche(m_question, texte->font(), largeur, std::max(1, disponible.height() / 2 / mesure.lineSpacing()));
    setText(affiche);
    // A screen reader reads the whole question from the label, however much of it shows.
    texte->setAccessibleName(affiche == m_question ? QString() : m_question);
    texte->setMinimumWidth(std::min(mesure.horizontalAdvance(affiche.left(largeur)), largeur));
}

QLabel* BoiteQuestion::etiquetteDuTexte(const QMessageBox& boite) {
    const auto etiquettes = boite.findChildren<QLabel*>();
    const auto trouvee = std::find_if(etiquettes.cbegin(), etiquettes.cend(), [&boite](const QLabel* etiquette) {
        return etiquette->pixmap().isNull() && etiquette->text() == boite.text();
    });
    return trouvee == etiquettes.cend() ? nullptr : *trouvee;
}

namespace {
// The lines `texte` is broken into at `largeur` pixels, at word boundaries or anywhere within a longer word.
QStringList lignesDe(const QString& texte, const QFont& police, int largeur) {
    QTextLayout miseEnPage(texte, police);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    miseEnPage.setTextOption(option);
    miseEnPage.beginLayout();
    QStringList lignes;
    for (QTextLine ligne = miseEnPage.createLine(); ligne.isValid(); ligne = miseEnPage.createLine()) {
        ligne.setLineWidth(largeur);
        lignes << texte.mid(ligne.textStart(), ligne.textLength());
    }
    miseEnPage.endLayout();
    return lignes;
}
} // namespace

QString BoiteQuestion::texteAffiche(const QString& question, const QFont& police, int largeur, int lignes) {
    const QFontMetrics mesure(police);
    // The narrowest characters give the most that can show: nothing beyond is ever laid out.
    int etroit = largeur;
    for (const QChar c : QStringLiteral(" .,'il|")) {
        etroit = std::max(1, std::min(etroit, mesure.horizontalAdvance(c)));
    }
    const qsizetype parLigne = largeur / etroit + 1;
    const qsizetype visibles = parLigne * lignes;
    // Laid out first as far as characters of average width would fill the lines and two more, then, if that did not
    // fill them, as far as the narrowest would. A line followed by two others is the same whatever comes after them.
    const qsizetype moyens = (lignes + 2) * (largeur / std::max(1, mesure.averageCharWidth()) + 1) * 5 / 4;
    QStringList lues;
    for (const qsizetype longueur : {std::min(moyens, visibles), visibles}) {
        lues = lignesDe(question.left(longueur), police, largeur);
        if (question.size() <= longueur && lues.size() <= lignes) {
            return question; // it fits: the box wraps it itself
        }
        if (lues.size() > lignes + 1 || question.size() <= longueur || longueur == visibles) {
            break;
        }
    }
    // The beginning on all lines but the last, then the end as far back as the last line holds it.
    lues = lues.mid(0, lignes - 1);
    qsizetype fin = 0;
    for (const QString& ligne : std::as_const(lues)) {
        fin += ligne.size();
    }
    const QString finale = question.mid(std::max(fin, question.size() - parLigne));
    lues << mesure.elidedText(finale, Qt::ElideLeft, largeur);
    return lues.join(QLatin1Char('\n'));
}

void BoiteQuestion::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // the box takes the size of its content here
    if (event->spontaneous()) {
        return; // back from minimised: it stays where it was
    }
    // Until the window manager tells the frame it draws, the program's windows' frames serve as its measure.
    centrer(AttenteCadre::marges(m_demandeur));
    m_attenteCadre->attendre();
    qApp->installEventFilter(this);
}

void BoiteQuestion::hideEvent(QHideEvent* event) {
    QMessageBox::hideEvent(event);
    if (event->spontaneous()) {
        return; // minimised, it still waits
    }
    qApp->removeEventFilter(this);
    // Answered: the window that asked has the keyboard again, on the control that had it.
    if (m_demandeur && m_demandeur->isVisible()) {
        GardeClavier::donnerA(m_demandeur);
    }
}

bool BoiteQuestion::eventFilter(QObject* objet, QEvent* event) {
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

// The frame's centre goes to the centre of the asking window's monitor; the position given is the frame's, even
// before the window manager has drawn the frame.
void BoiteQuestion::centrer(const QMargins& marges) {
    const QScreen* ecran = m_demandeur ? ecranDeLaQuestion(m_demandeur) : screen();
    if (!ecran || !windowHandle()) {
        return;
    }
    QRect cadre(QPoint(), size().grownBy(marges));
    cadre.moveCenter(ecran->availableGeometry().center());
    windowHandle()->setFramePosition(cadre.topLeft());
}
