#include "tedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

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

void TEdit::coller(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QString texte = QGuiApplication::clipboard()->text(mode);
    if (!texte.isEmpty() || hasSelectedText()) {
        insert(sansSautsDeLigne(texte));
    }
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        coller();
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
}

void TEdit::mouseReleaseEvent(QMouseEvent* e) {
    // On X11 the middle button pastes the selection.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        coller(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TEdit::contextMenuEvent(QContextMenuEvent* e) {
    // Qt's own menu, in the program's language, whose Paste goes through this field's paste. Qt names its entry
    // with its own translation of "&Paste", followed by the shortcut after a tab.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString coller = QCoreApplication::translate("QLineEdit", "&Paste");
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == coller) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { this->coller(); });
        }
    }
    menu->popup(e->globalPos());
}

void TEdit::dropEvent(QDropEvent* e) {
    // Text dropped here is pasted text too.
    const QString texte = e->mimeData()->text();
    const QString surUneLigne = sansSautsDeLigne(texte);
    if (surUneLigne == texte) {
        QLineEdit::dropEvent(e);
        return;
    }
    QMimeData donnees;
    donnees.setText(surUneLigne);
    QDropEvent copie(e->position(), e->possibleActions(), &donnees, e->buttons(), e->modifiers(), e->type());
    copie.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&copie);
    e->setDropAction(copie.dropAction());
    e->setAccepted(copie.isAccepted());
}
