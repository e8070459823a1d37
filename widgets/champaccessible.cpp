#include "champaccessible.h"

#include "tedit.h"

#include <QFontMetrics>
#include <QValidator>

#include <algorithm>

ChampAccessible::ChampAccessible(TEdit* champ) : QAccessibleWidget(champ, QAccessible::EditableText) {}

TEdit* ChampAccessible::champ() const {
    return static_cast<TEdit*>(widget());
}

bool ChampAccessible::montreSesCaracteres() const {
    return champ()->echoMode() == QLineEdit::Normal;
}

QString ChampAccessible::texteMontre() const {
    switch (champ()->echoMode()) {
    case QLineEdit::Normal:
        return champ()->text();
    case QLineEdit::NoEcho:
        return {};
    default:
        return QString(champ()->text().size(), QLatin1Char('*'));
    }
}

void* ChampAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The name is the label's (QAccessibleWidget finds it through the label's buddy), the value the text shown.
QString ChampAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        if (QString valeur = texteMontre(); !valeur.isEmpty()) {
            return valeur;
        }
    }
    QString texte = QAccessibleWidget::text(type);
    if (texte.isEmpty() && type == QAccessible::Description) {
        return champ()->placeholderText();
    }
    return texte;
}

void ChampAccessible::setText(QAccessible::Text type, const QString& texte) {
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, texte);
        return;
    }
    remplacer(texte);
}

// A text set by a screen reader goes in as the user's would: not into a read-only field, only if its check takes it.
void ChampAccessible::remplacer(const QString& texte) {
    if (champ()->isReadOnly()) {
        return;
    }
    if (const QValidator* verification = champ()->validator()) {
        QString essai = texte;
        int position = 0;
        if (verification->validate(essai, position) != QValidator::Acceptable) {
            return;
        }
    }
    champ()->setText(texte);
}

QAccessible::State ChampAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.readOnly = champ()->isReadOnly();
    etat.editable = !etat.readOnly;
    etat.passwordEdit = !montreSesCaracteres();
    etat.selectableText = true;
    return etat;
}

// The field has no formatting: one run, empty, over the whole text, whatever the offset asked.
QString ChampAccessible::attributes(int, int* debut, int* fin) const {
    *debut = 0;
    *fin = characterCount();
    return {};
}

QString ChampAccessible::text(int debut, int fin) const {
    if (debut > fin) {
        return {};
    }
    return texteMontre().mid(debut, fin - debut);
}

int ChampAccessible::characterCount() const {
    return int(texteMontre().size());
}

// Words and lines of a masked text are not told; -2 stands for the caret's offset.
QString ChampAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType limite, int* debut,
                                          int* fin) const {
    if (!montreSesCaracteres()) {
        *debut = *fin = -1;
        return {};
    }
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, limite, debut, fin);
}

QString ChampAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType limite, int* debut, int* fin) const {
    if (!montreSesCaracteres()) {
        *debut = *fin = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, limite, debut, fin);
}

QString ChampAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType limite, int* debut, int* fin) const {
    if (!montreSesCaracteres()) {
        *debut = *fin = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, limite, debut, fin);
}

int ChampAccessible::cursorPosition() const {
    return champ()->cursorPosition();
}

void ChampAccessible::setCursorPosition(int position) {
    champ()->setCursorPosition(position);
}

int ChampAccessible::selectionCount() const {
    return champ()->hasSelectedText() ? 1 : 0;
}

// The caret is one end of the selection, over the whole text; Qt's line edit holds the selection as far as its window
// goes, and tells which end the caret is.
void ChampAccessible::selection(int index, int* debut, int* fin) const {
    *debut = *fin = 0;
    const TEdit* c = champ();
    if (index != 0 || !c->hasSelectedText()) {
        return;
    }
    const int longueur = int(c->selectedText().size());
    const int curseur = c->cursorPosition();
    const bool curseurAuDebut = c->QLineEdit::selectionStart() == c->QLineEdit::cursorPosition();
    *debut = curseurAuDebut ? curseur : curseur - longueur;
    *fin = *debut + longueur;
}

void ChampAccessible::addSelection(int debut, int fin) {
    setSelection(0, debut, fin);
}

void ChampAccessible::removeSelection(int index) {
    if (index == 0) {
        champ()->deselect();
    }
}

// The whole text, or a part that Qt's line edit holds once the caret is at its start.
void ChampAccessible::setSelection(int index, int debut, int fin) {
    TEdit* c = champ();
    if (index != 0) {
        return;
    }
    if (debut == 0 && fin == characterCount()) {
        c->selectAll();
        return;
    }
    c->setCursorPosition(debut);
    const qsizetype dansLaFenetre = debut - c->debutFenetre();
    if (dansLaFenetre >= 0 && dansLaFenetre + (fin - debut) <= c->QLineEdit::text().size()) {
        c->QLineEdit::setSelection(int(dansLaFenetre), fin - debut);
    }
}

// Measured from the caret, which the field keeps in view, in the field's font: a character further from the caret
// than the field is wide in pixels is out of view, and has no place on the screen.
QRect ChampAccessible::characterRect(int offset) const {
    const QString texte = texteMontre();
    if (offset < 0 || offset >= texte.size()) {
        return {};
    }
    const TEdit* c = champ();
    const QFontMetrics mesure(c->font());
    const int curseur = c->cursorPosition();
    const int premier = std::min(curseur, offset);
    const int ecart = std::max(curseur, offset) - premier;
    if (ecart > c->width()) {
        return {};
    }
    const int avance = mesure.horizontalAdvance(texte.mid(premier, ecart));
    const QRect caret = c->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + (offset >= curseur ? avance : -avance);
    const QRect ici(x, caret.y(), mesure.horizontalAdvance(texte.at(offset)), caret.height());
    return ici.translated(c->mapToGlobal(QPoint(0, 0)));
}

int ChampAccessible::offsetAtPoint(const QPoint& point) const {
    return int(champ()->debutFenetre()) + champ()->cursorPositionAt(champ()->mapFromGlobal(point));
}

// The field scrolls so that the end, then the start of the substring shows.
void ChampAccessible::scrollToSubstring(int debut, int fin) {
    champ()->setCursorPosition(fin);
    champ()->setCursorPosition(debut);
}

void ChampAccessible::deleteText(int debut, int fin) {
    remplacer(champ()->text().remove(debut, fin - debut));
}

void ChampAccessible::insertText(int offset, const QString& texte) {
    remplacer(champ()->text().insert(offset, texte));
}

void ChampAccessible::replaceText(int debut, int fin, const QString& texte) {
    remplacer(champ()->text().replace(debut, fin - debut, texte));
}
