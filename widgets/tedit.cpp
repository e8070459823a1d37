/*
 * Lets a one-line field hold a text longer than Plafond while Qt's line edit has only a window of
 * it: m_avant, the window and m_apres, end to end, are the whole text. Events go to Qt inside
 * apresQt, which then moves the window if the caret needs it. Qt's signals bring each edit back to
 * surTexteChange, which compares it with m_vue, the last view seen, and notes it in m_historique.
 * recadrer cuts the three parts anew and restores caret and selection. Changes the class makes to
 * the window itself need m_interne set, or they would be taken for edits.
 */
#include "tedit.h"

#include "bureau.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <stdexcept>

using textelong::Modification;
using textelong::Morceaux;
using textelong::TexteEnTrois;

// For one edit Qt emits textEdited before textChanged, so m_edite is already set when
// surTexteChange runs; QLineEdit::setText emits textChanged alone. Selection and caret signals
// share a slot, since either may come without the other.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { m_edite = true; });
    connect(this, &QLineEdit::textChanged, this, &TEdit::surTexteChange);
    connect(this, &QLineEdit::selectionChanged, this, &TEdit::surSelectionChangee);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TEdit::surSelectionChangee);
}

// Gives one blank for each line break: "a\r\nb\nc" becomes "a b c", and "\n\n" two blanks. The
// result is never longer than the text, so the space reserved is enough.
QString TEdit::sansSautsDeLigne(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == u'\r') {
            resultat += u' ';
            if (i + 1 < texte.size() && texte.at(i + 1) == u'\n') {
                ++i; // CR LF is one line break
            }
        } else if (c == u'\n') {
            resultat += u' ';
        } else {
            resultat += c;
        }
    }
    return resultat;
}

QString TEdit::text() const {
    if (!fenetree()) {
        return QLineEdit::text();
    }
    const Morceaux entier = TexteEnTrois{m_avant, QLineEdit::text(), m_apres}.morceaux();
    return entier.mid(0, entier.size()); // copied once
}

// Both histories are forgotten here, Qt's by its own setText. Until the window first has to move,
// undo and redo are left to Qt.
void TEdit::setText(const QString& texte) {
    m_historique.vider();
    m_historiquePropre = false;
    m_avant.clear();
    m_apres.clear();
    m_ancreHors = -1;
    if (texte.size() <= Plafond) {
        m_interne = true;
        QLineEdit::setText(texte); // as QLineEdit does: the caret at the end, no history
        m_interne = false;
        m_vue = vueActuelle();
        return;
    }
    m_interne = true;
    // recadrer joins m_avant, the window and m_apres, so the old window is emptied first: whatever
    // stayed in it would be added to the end of the new text.
    QLineEdit::setText(QString());
    m_interne = false;
    m_avant = texte;
    recadrer(texte.size(), texte.size());
}

TEdit::Vue TEdit::vueActuelle() const {
    Vue vue;
    vue.texte = QLineEdit::text();
    vue.curseur = QLineEdit::cursorPosition();
    if (QLineEdit::hasSelectedText()) {
        vue.debutSelection = selectionStart();
        vue.finSelection = selectionEnd();
    } else {
        // Qt gives -1 as the start when nothing is selected; both bounds at the caret make an
        // empty selection that the comparisons elsewhere can use.
        vue.debutSelection = vue.finSelection = vue.curseur;
    }
    return vue;
}

namespace {
// The anchor is the end of the selection opposite the caret: for a selection from 3 to 8, a caret
// at 3 gives 8 and a caret at 8 gives 3. With no selection it is the caret itself.
int ancreDansLaVue(int curseur, int debutSelection, int finSelection) {
    if (debutSelection == finSelection) {
        return curseur;
    }
    return curseur == debutSelection ? finSelection : debutSelection;
}
} // namespace

// In the whole text: with 1000 characters in m_avant and Qt's caret at 100, the position is 1100.
int TEdit::cursorPosition() const {
    return int(m_avant.size()) + QLineEdit::cursorPosition();
}

// Where the selection began, in the whole text. m_ancreHors, when it is not -1, takes precedence:
// Qt's selection then stops at the window's edge and its own anchor is only that edge.
qsizetype TEdit::ancreLogique() const {
    if (m_ancreHors >= 0) {
        return m_ancreHors;
    }
    const Vue vue = vueActuelle();
    return m_avant.size() + ancreDansLaVue(vue.curseur, vue.debutSelection, vue.finSelection);
}

std::pair<qsizetype, qsizetype> TEdit::selectionLogique() const {
    const qsizetype curseur = cursorPosition();
    const qsizetype ancre = ancreLogique();
    return {std::min(curseur, ancre), std::max(curseur, ancre)};
}

void TEdit::setCursorPosition(int position) {
    if (!fenetree()) {
        QLineEdit::setCursorPosition(position);
        return;
    }
    recadrer(position, position);
}

// A selection that reaches out of the window counts even if its visible part is empty.
bool TEdit::hasSelectedText() const {
    return m_ancreHors >= 0 || QLineEdit::hasSelectedText();
}

QString TEdit::selectedText() const {
    if (m_ancreHors < 0) {
        return QLineEdit::selectedText();
    }
    const auto [debut, fin] = selectionLogique();
    return TexteEnTrois{m_avant, QLineEdit::text(), m_apres}.morceaux().mid(debut, fin - debut);
}

void TEdit::selectAll() {
    if (!fenetree()) {
        QLineEdit::selectAll();
        return;
    }
    const qsizetype longueur = m_avant.size() + QLineEdit::text().size() + m_apres.size();
    recadrer(longueur, 0); // as Qt's line edit: the caret at the end
}

// Qt can copy only what it shows, so a selection reaching out of the window is put together here.
// An empty one leaves the clipboard as it was.
void TEdit::copy() const {
    if (m_ancreHors < 0) {
        QLineEdit::copy();
    } else if (const QString choisi = selectedText(); !choisi.isEmpty()) {
        QGuiApplication::clipboard()->setText(choisi);
    }
}

void TEdit::cut() {
    // remplacer does not look at the read-only state: callers check it first, as here.
    if (isReadOnly()) {
        return;
    }
    if (m_ancreHors < 0) {
        QLineEdit::cut();
        return;
    }
    copy();
    const auto [debut, fin] = selectionLogique();
    remplacer(debut, fin, {});
}

namespace {
// What another program holds is read so that its going away meanwhile costs no wait; the program's own, by Qt.
QString texteAColler(QClipboard::Mode mode) {
    const QClipboard* pressePapiers = QGuiApplication::clipboard();
    const bool selection = mode == QClipboard::Selection;
    if (!(selection ? pressePapiers->ownsSelection() : pressePapiers->ownsClipboard())) {
        // With no answer from Bureau, the text is asked of Qt after all.
        if (const std::optional<QString> lu = Bureau::courant().texteAColler(selection)) {
            return *lu;
        }
    }
    return pressePapiers->text(mode);
}
} // namespace

// Pastes over the selection, by Qt while the window can take the text in, otherwise through
// remplacer on the whole text. The read-only state is checked first, so that the clipboard is not
// read for nothing.
void TEdit::coller(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    QString texte;
    try {
        texte = sansSautsDeLigne(texteAColler(mode));
    } catch (const std::exception&) {
        // No memory for it (a text larger than what is left): the error box says so, the platform's words in its
        // details, and the field stays as it was.
        std::throw_with_nested(std::runtime_error("Le texte du presse-papiers n'a pas pu être collé"));
    }
    // An empty text still replaces a selection, which it deletes; only with nothing selected is
    // there nothing to do.
    if (texte.isEmpty() && !hasSelectedText()) {
        return;
    }
    // The selection's length is not deducted: a paste that would fit only once the selection is
    // gone takes the other path, with the same resulting text.
    if (m_ancreHors < 0 && QLineEdit::text().size() + texte.size() <= Plafond) {
        apresQt([&] { insert(texte); });
        return;
    }
    const auto [debut, fin] = selectionLogique();
    remplacer(debut, fin, texte);
}

// From here on undo and redo use m_historique, which has noted the edits since the text was set,
// until the whole text is set again.
void TEdit::historiquePropre() {
    m_historiquePropre = true; // Qt's line edit forgets its own as its window moves
}

// Takes the three parts as they are, without placing the caret or renewing m_vue: recadrer must
// follow.
void TEdit::prendre(const TexteEnTrois& texte) {
    m_avant = texte.avant;
    m_apres = texte.apres;
    m_interne = true;
    QLineEdit::setText(texte.fenetre);
    m_interne = false;
}

void TEdit::undo() {
    if (!m_historiquePropre) {
        QLineEdit::undo();
        return;
    }
    const QList<textelong::Historique::Etape> etapes = m_historique.annuler();
    if (etapes.isEmpty()) {
        return;
    }
    TexteEnTrois texte{m_avant, QLineEdit::text(), m_apres};
    // The steps are undone last first, each with its removed and inserted texts exchanged: "b"
    // replaced by "XY" at 1 is {1, "b", "XY"}, and {1, "XY", "b"} turns "aXYc" back into "abc".
    for (auto etape = etapes.crbegin(); etape != etapes.crend(); ++etape) {
        const Modification& m = etape->modification;
        texte.modifier({m.position, m.insere, m.retire});
    }
    prendre(texte);
    // The caret and anchor return to where they were before the earliest step, so a selection that
    // was replaced is selected again.
    recadrer(etapes.first().curseurAvant, etapes.first().ancreAvant);
}

void TEdit::redo() {
    if (!m_historiquePropre) {
        QLineEdit::redo();
        return;
    }
    const QList<textelong::Historique::Etape> etapes = m_historique.retablir();
    if (etapes.isEmpty()) {
        return;
    }
    TexteEnTrois texte{m_avant, QLineEdit::text(), m_apres};
    for (const auto& etape : etapes) {
        texte.modifier(etape.modification);
    }
    prendre(texte);
    const Modification& derniere = etapes.last().modification;
    // The caret goes after the last text put back: "XY" inserted at 1 leaves it at 3.
    const qsizetype curseur = derniere.position + derniere.insere.size();
    recadrer(curseur, curseur);
}

// Replaces the characters from debut up to fin, positions in the whole text, and leaves the caret
// after the new ones. The removed text, caret and anchor are read for the history before prendre
// changes them.
void TEdit::remplacer(qsizetype debut, qsizetype fin, const QString& texte) {
    TexteEnTrois entier{m_avant, QLineEdit::text(), m_apres};
    Modification modification{debut, entier.morceaux().mid(debut, fin - debut), texte};
    m_historique.noter(modification, cursorPosition(), ancreLogique());
    historiquePropre();
    entier.modifier(modification);
    prendre(entier);
    m_ancreHors = -1;
    recadrer(debut + texte.size(), debut + texte.size());
}

// Moves the window around curseur and selects from ancre to it, both positions in the whole text
// and brought within its bounds. It is also the way to move the caret or select beyond the window;
// equal positions leave nothing selected.
void TEdit::recadrer(qsizetype curseur, qsizetype ancre) {
    const QString fenetre = QLineEdit::text();
    const Morceaux texte = TexteEnTrois{m_avant, fenetre, m_apres}.morceaux();
    curseur = std::clamp(curseur, qsizetype(0), texte.size());
    ancre = std::clamp(ancre, qsizetype(0), texte.size());
    const auto [debut, fin] = textelong::fenetreAutour(texte, curseur, TailleFenetre, Plafond);
    QString avant = texte.mid(0, debut);
    QString nouvelle = texte.mid(debut, fin - debut);
    QString apres = texte.mid(fin, texte.size() - fin);
    // m_avant and m_apres are replaced only once all three parts have been cut from the old ones.
    m_avant = std::move(avant);
    m_apres = std::move(apres);
    m_interne = true;
    // Qt's setText clears its undo history, so it is called only if the window's text differs; a
    // mere move of the caret leaves that history usable.
    if (nouvelle != fenetre) {
        historiquePropre();
        QLineEdit::setText(nouvelle);
    }
    const int curseurVu = int(curseur - debut);
    // An anchor outside the window is shown at the nearest edge and kept in m_ancreHors. With a
    // window from 1000 to 1400, a caret at 1100 and an anchor at 200, Qt selects from 0 to 100 and
    // m_ancreHors is 200.
    const int ancreVue = int(std::clamp(ancre - debut, qsizetype(0), fin - debut));
    m_ancreHors = (ancre < debut || ancre > fin) ? ancre : -1;
    if (ancreVue == curseurVu) {
        QLineEdit::setCursorPosition(curseurVu);
    } else {
        // The length is signed, which puts the caret at the right end: anchor 8 and caret 3 give a
        // length of -5 and a caret at 3.
        QLineEdit::setSelection(ancreVue, curseurVu - ancreVue);
    }
    m_interne = false;
    m_vue = vueActuelle();
}

void TEdit::recadrerSiBesoin() {
    const qsizetype debut = m_avant.size();
    const int longueur = int(QLineEdit::text().size());
    const int curseur = QLineEdit::cursorPosition();
    const bool longue = debut + longueur + m_apres.size() > Plafond;
    // A long text gets a new window when the present one has grown past twice TailleFenetre, or
    // when the caret is within Marge of an edge with more text behind it. A text back within
    // Plafond is put whole into Qt's line edit again.
    const bool aRecadrer = longue ? (longueur > 2 * TailleFenetre || (debut > 0 && curseur < Marge) ||
                                     (!m_apres.isEmpty() && longueur - curseur < Marge))
                                  : fenetree() || longueur > Plafond;
    if (aRecadrer) {
        recadrer(debut + curseur, ancreLogique());
    }
}

// Runs an action of Qt's line edit, then checks the window once, after the outermost call: a paste
// by keyboard goes through keyPressEvent and coller, the count goes to 2, and only its return to 0
// moves the window. The guard keeps the count right even if the action throws, as coller may.
template <class Action> void TEdit::apresQt(Action action) {
    ++m_evenements;
    const auto fin = qScopeGuard([this] {
        if (--m_evenements == 0) {
            recadrerSiBesoin();
        }
    });
    action();
}

void TEdit::surTexteChange(const QString& fenetre) {
    if (m_interne) {
        return;
    }
    if (!std::exchange(m_edite, false)) {
        // Set through QLineEdit's own functions: that is the whole text.
        m_historique.vider();
        m_historiquePropre = false;
        m_avant.clear();
        m_apres.clear();
        m_ancreHors = -1;
        m_vue = vueActuelle();
    } else {
        // m_vue still shows the state before the edit, from which the removed text and the former
        // caret and anchor are found.
        const Vue avant = m_vue;
        const qsizetype debut = m_avant.size();
        const qsizetype curseurAvant = debut + avant.curseur;
        const qsizetype ancreAvant =
            m_ancreHors >= 0 ? m_ancreHors
                             : debut + ancreDansLaVue(avant.curseur, avant.debutSelection, avant.finSelection);
        Modification modification;
        if (m_ancreHors >= 0 && avant.debutSelection < avant.finSelection) {
            // Qt's line edit took out the selection it showed, up to its edge: the selection went on past it.
            if (m_ancreHors < debut) {
                // Anchor before the window: with m_avant "abcd", window "efgh", anchor 2 and "ef"
                // selected, typing X leaves "Xgh". The 2 characters after the selection are set
                // aside, so "cdef" was replaced by "X" at 2, and m_avant is cut to "ab".
                const qsizetype reste = avant.texte.size() - avant.finSelection;
                modification = {m_ancreHors, m_avant.mid(m_ancreHors) + avant.texte.left(avant.finSelection),
                                fenetre.left(fenetre.size() - reste)};
                m_avant.truncate(m_ancreHors);
            } else {
                // Anchor after the window: with the same m_avant and window, m_apres "ijkl",
                // anchor 10 and "gh" selected, typing X leaves "efX". The window ended at 8, so
                // "ghij" was replaced by "X" at 6, and m_apres keeps "kl".
                const qsizetype finFenetre = debut + avant.texte.size();
                modification = {debut + avant.debutSelection,
                                avant.texte.mid(avant.debutSelection) + m_apres.left(m_ancreHors - finFenetre),
                                fenetre.mid(avant.debutSelection)};
                m_apres.remove(0, m_ancreHors - finFenetre);
            }
            m_ancreHors = -1;
        } else {
            modification = textelong::difference(avant.texte, fenetre);
            // The difference is found within the window; the history counts from the start of the
            // whole text.
            modification.position += debut;
        }
        m_historique.noter(std::move(modification), curseurAvant, ancreAvant);
        m_vue = vueActuelle();
    }
    if (m_evenements == 0) {
        // Outside an event handled by apresQt, the check waits for the event loop, so that the
        // window is not replaced while Qt's line edit is still emitting its signals.
        QTimer::singleShot(0, this, &TEdit::recadrerSiBesoin);
    }
}

void TEdit::surSelectionChangee() {
    if (m_interne) {
        return;
    }
    const Vue vue = vueActuelle();
    if (vue.texte != m_vue.texte) {
        // m_vue must stay as it is until then, since surTexteChange needs the view before the
        // edit.
        return; // its change of text comes next
    }
    if (m_ancreHors >= 0) {
        // The anchor outside holds only while Qt's own anchor stays at the edge on that side, 0 or
        // the window's end. Anywhere else, or with nothing selected, the user has begun a new
        // selection.
        const int bord = m_ancreHors < m_avant.size() ? 0 : int(vue.texte.size());
        if (vue.debutSelection == vue.finSelection ||
            ancreDansLaVue(vue.curseur, vue.debutSelection, vue.finSelection) != bord) {
            m_ancreHors = -1;
        }
    }
    // An edit has already put its new caret in m_vue, so only a move without an edit gets here and
    // separates the history's steps.
    if (vue.curseur != m_vue.curseur) {
        m_historique.separer();
    }
    m_vue = vue;
    if (m_evenements == 0) {
        QTimer::singleShot(0, this, &TEdit::recadrerSiBesoin);
    }
}

// The keys that act on the whole line, which Qt would stop at the window's edges. Returns false
// for other keys, left to keyPressEvent. Selecting to the start or end keeps the anchor, wherever
// it is.
bool TEdit::touchesDeLaLigne(QKeyEvent* e) {
    const qsizetype longueur = m_avant.size() + QLineEdit::text().size() + m_apres.size();
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (e->matches(QKeySequence::Copy)) {
        copy();
    } else if (e->matches(QKeySequence::Cut)) {
        cut();
    } else if (e->matches(QKeySequence::MoveToStartOfLine) || e->matches(QKeySequence::MoveToStartOfBlock)) {
        recadrer(0, 0);
    } else if (e->matches(QKeySequence::MoveToEndOfLine) || e->matches(QKeySequence::MoveToEndOfBlock)) {
        recadrer(longueur, longueur);
    } else if (e->matches(QKeySequence::SelectStartOfLine) || e->matches(QKeySequence::SelectStartOfBlock)) {
        recadrer(0, ancreLogique());
    } else if (e->matches(QKeySequence::SelectEndOfLine) || e->matches(QKeySequence::SelectEndOfBlock)) {
        recadrer(longueur, ancreLogique());
    } else if (e->matches(QKeySequence::DeleteEndOfLine) && !isReadOnly()) {
        // Selects from the caret to the end of the whole text, so that cut removes what lies past
        // the window too.
        recadrer(longueur, cursorPosition());
        copy();
        cut();
    } else if (e->matches(QKeySequence::DeleteCompleteLine) && !isReadOnly()) {
        recadrer(longueur, 0);
        cut();
    } else {
        return false;
    }
    return true;
}

// Qt's line edit calls its own paste, undo and redo for these keys, not those of this class, so
// they are caught before it. The order matters: undo and redo go to Qt only while its history is
// still whole, and the line's keys only while the text is not windowed.
void TEdit::keyPressEvent(QKeyEvent* e) {
    apresQt([&] {
        if (e->matches(QKeySequence::Paste)) {
            coller();
            e->accept();
            return;
        }
        if (m_historiquePropre && (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
            if (!isReadOnly()) {
                e->matches(QKeySequence::Undo) ? undo() : redo();
            }
            e->accept();
            return;
        }
        if (fenetree() && touchesDeLaLigne(e)) {
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            // One line: Up acts as Left and Down as Right, with the same modifiers (Shift selects).
            QKeyEvent gaucheDroite(e->type(), e->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right, e->modifiers(),
                                   e->nativeScanCode(), e->nativeVirtualKey(), e->nativeModifiers(), QString(),
                                   e->isAutoRepeat(), ushort(e->count()));
            QLineEdit::keyPressEvent(&gaucheDroite);
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
            e->accept(); // at either end of the text too: the window never scrolls
        }
    });
}

void TEdit::inputMethodEvent(QInputMethodEvent* e) {
    apresQt([&] { QLineEdit::inputMethodEvent(e); });
}

void TEdit::mousePressEvent(QMouseEvent* e) {
    // A third click soon after a double click selects the whole line, as in Qt's line edit, here the whole text.
    if (e->button() == Qt::LeftButton && fenetree() && m_doubleClic.isValid() &&
        m_doubleClic.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        // The next click is then an ordinary one again.
        m_doubleClic.invalidate();
        selectAll();
        e->accept();
        return;
    }
    apresQt([&] { QLineEdit::mousePressEvent(e); });
}

void TEdit::mouseMoveEvent(QMouseEvent* e) {
    apresQt([&] { QLineEdit::mouseMoveEvent(e); });
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    apresQt([&] { QLineEdit::mouseDoubleClickEvent(e); });
    // Timed from the end of the double click, for mousePressEvent to recognise a third.
    m_doubleClic.start();
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
    // On X11 the middle button pastes the selection.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        // The pasted text goes in at the caret and must not replace what is selected, in the
        // window or past it.
        deselect();
        m_ancreHors = -1;
        coller(QClipboard::Selection);
        e->accept();
        return;
    }
    apresQt([&] { QLineEdit::mouseReleaseEvent(e); });
}

void TEdit::focusInEvent(QFocusEvent* e) {
    // Read before Qt handles the event: a selection already there is kept, and only one that Qt
    // has just made is extended to the whole text.
    const bool choisi = hasSelectedText();
    apresQt([&] { QLineEdit::focusInEvent(e); });
    // Entering by the keyboard selects the whole text, not only the window.
    const Qt::FocusReason raison = e->reason();
    if (fenetree() && !choisi && QLineEdit::hasSelectedText() &&
        (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason || raison == Qt::ShortcutFocusReason)) {
        selectAll();
    }
}

// The field's own menu, in French whatever Qt's translations, with Qt's entries, keys and rules for when each is
// available; every entry goes through this field's functions, which act on the whole text.
void TEdit::contextMenuEvent(QContextMenuEvent* e) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto entree = [this, menu](const QString& texte, QKeySequence::StandardKey touche, bool disponible,
                                     auto fonction) {
        const QString raccourci = QKeySequence(touche).toString(QKeySequence::NativeText);
        // A menu shows what follows the tab as the shortcut without registering one, so the keys
        // still reach keyPressEvent. UnknownKey gives no shortcut text, hence no tab.
        QAction* action = menu->addAction(raccourci.isEmpty() ? texte : texte + QLatin1Char('\t') + raccourci);
        action->setEnabled(disponible);
        connect(action, &QAction::triggered, this, fonction);
    };
    const bool modifiable = !isReadOnly();
    const bool choisi = hasSelectedText();
    // With a hidden or masked text, nothing may be cut or copied to the clipboard.
    const bool visible = echoMode() == Normal;
    entree(QStringLiteral("&Annuler"), QKeySequence::Undo,
           modifiable && (m_historiquePropre ? m_historique.annulable() : isUndoAvailable()), [this] { undo(); });
    entree(QStringLiteral("&Rétablir"), QKeySequence::Redo,
           modifiable && (m_historiquePropre ? m_historique.retablissable() : isRedoAvailable()), [this] { redo(); });
    menu->addSeparator();
    entree(QStringLiteral("Co&uper"), QKeySequence::Cut, modifiable && choisi && visible, [this] { cut(); });
    entree(QStringLiteral("Cop&ier"), QKeySequence::Copy, choisi && visible, [this] { copy(); });
    // Whether the clipboard holds text is not asked here: its owner may take seconds to answer, or never.
    entree(QStringLiteral("Co&ller"), QKeySequence::Paste, modifiable, [this] { coller(); });
    entree(QStringLiteral("Supprimer"), QKeySequence::UnknownKey, modifiable && choisi, [this] {
        // The selection is read when the entry is chosen, not when the menu opens, as the menu
        // does not block.
        const auto [debut, fin] = selectionLogique();
        if (debut < fin) {
            remplacer(debut, fin, {});
        }
    });
    menu->addSeparator();
    entree(QStringLiteral("Tout sélectionner"), QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); });
    menu->popup(e->globalPos());
}

void TEdit::dropEvent(QDropEvent* e) {
    // Text dropped here is pasted text too.
    const QString texte = e->mimeData()->text();
    const QString surUneLigne = sansSautsDeLigne(texte);
    if (!isReadOnly() && !surUneLigne.isEmpty() && QLineEdit::text().size() + surUneLigne.size() > Plafond) {
        // Too long for Qt's line edit to take in: put where it was dropped, in the whole text.
        const qsizetype position = m_avant.size() + cursorPositionAt(e->position().toPoint());
        m_ancreHors = -1;
        recadrer(position, position);
        remplacer(position, position, surUneLigne);
        e->acceptProposedAction();
        return;
    }
    apresQt([&] {
        if (surUneLigne == texte) {
            QLineEdit::dropEvent(e);
            return;
        }
        QMimeData donnees;
        donnees.setText(surUneLigne);
        // Qt reads the text from the event's data, so a copy of the event carries the one-line
        // text. Its action and acceptance are given back to the real event, from which the drag's
        // source learns the outcome.
        QDropEvent copie(e->position(), e->possibleActions(), &donnees, e->buttons(), e->modifiers(), e->type());
        copie.setDropAction(e->dropAction());
        QLineEdit::dropEvent(&copie);
        e->setDropAction(copie.dropAction());
        e->setAccepted(copie.isAccepted());
    });
}
