// An entry field holding a text longer than what its line edit lays out (which then holds only a window of it):
// whatever the keys and commands do, the field's text, caret and selection are those of a plain line edit holding the
// whole text, the text whole and unchanged; and on a text of ten million units, the commands of the whole line
// (entering by Tab, select all, the line's ends, copy, paste, undo) act on the whole text while the line edit keeps a
// window.

#include "quandouvert.h"

#include "tedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Touche {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    QString texte;
};

// What a user may press in a field; the plain line edit and the field must agree after each.
const QList<Touche> touches{
    {Qt::Key_A, Qt::NoModifier, "a"},
    {Qt::Key_Eacute, Qt::NoModifier, "é"},
    {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_Backspace, Qt::NoModifier, {}},
    {Qt::Key_Delete, Qt::NoModifier, {}},
    {Qt::Key_Left, Qt::NoModifier, {}},
    {Qt::Key_Right, Qt::NoModifier, {}},
    {Qt::Key_Left, Qt::ShiftModifier, {}},
    {Qt::Key_Right, Qt::ShiftModifier, {}},
    {Qt::Key_Left, Qt::ControlModifier, {}},
    {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, {}},
    {Qt::Key_Home, Qt::NoModifier, {}},
    {Qt::Key_End, Qt::NoModifier, {}},
    {Qt::Key_Home, Qt::ShiftModifier, {}},
    {Qt::Key_End, Qt::ShiftModifier, {}},
    {Qt::Key_A, Qt::ControlModifier, {}},
    {Qt::Key_C, Qt::ControlModifier, {}},
    {Qt::Key_X, Qt::ControlModifier, {}},
    {Qt::Key_V, Qt::ControlModifier, {}},
};

// Words of a few letters, blanks, and letters beyond the first plane (surrogate pairs) here and there.
QString texteAuHasard(QRandomGenerator& hasard, qsizetype longueur) {
    QString texte;
    while (texte.size() < longueur) {
        const quint32 tirage = hasard.bounded(20);
        texte += tirage == 0 ? QStringLiteral(" ") : tirage == 1 ? QStringLiteral("🎬") : QString(QChar(u'a' + tirage));
    }
    return texte;
}

QString etat(const QString& texte, int curseur, const QString& choisi) {
    return QStringLiteral("%1 units, caret %2, %3 selected, hash %4")
        .arg(texte.size())
        .arg(curseur)
        .arg(choisi.size())
        .arg(qHash(texte));
}

} // namespace

class TestChampLong : public QObject {
    Q_OBJECT

private slots:
    void commeUnChampSimple_data() {
        QTest::addColumn<quint32>("graine");
        QTest::addColumn<int>("longueur");
        for (const quint32 graine : {1u, 2u, 3u}) {
            QTest::addRow("graine %u, 20000 unités", graine) << graine << 20000;
        }
        // Around the length where the field begins to hold a window.
        QTest::addRow("graine 4, au seuil") << 4u << int(TEdit::Plafond) - 20;
    }
    void commeUnChampSimple() {
        QFETCH(quint32, graine);
        QFETCH(int, longueur);
        QRandomGenerator hasard(graine);
        QLineEdit simple;
        TEdit champ;
        for (QLineEdit* c : {&simple, static_cast<QLineEdit*>(&champ)}) {
            c->setMaxLength(std::numeric_limits<int>::max());
        }
        const QString depart = texteAuHasard(hasard, longueur);
        simple.setText(depart);
        champ.setText(depart);
        for (int pas = 0; pas < 1500; ++pas) {
            const Touche& t = touches[hasard.bounded(int(touches.size()))];
            // Pastes short and long, within the window and past it.
            if (t.touche == Qt::Key_V) {
                QGuiApplication::clipboard()->setText(texteAuHasard(hasard, hasard.bounded(3) == 0 ? 9000 : 5));
            }
            QTest::keyClick(&simple, t.touche, t.modificateurs);
            QTest::keyClick(&champ, t.touche, t.modificateurs);
            const QString attendu = etat(simple.text(), simple.cursorPosition(), simple.selectedText());
            const QString obtenu = etat(champ.text(), champ.cursorPosition(), champ.selectedText());
            QVERIFY2(obtenu == attendu, qPrintable(QStringLiteral("step %1 (key %2, modifiers %3): %4, expected %5")
                                                       .arg(pas)
                                                       .arg(t.touche, 0, 16)
                                                       .arg(t.modificateurs.toInt(), 0, 16)
                                                       .arg(obtenu, attendu)));
            QVERIFY(champ.QLineEdit::text().size() <= 2 * TEdit::TailleFenetre);
        }
        QCOMPARE(champ.text(), simple.text());
        QCOMPARE(champ.selectedText(), simple.selectedText());
    }

    // Ten million units: each command of the whole line, from the middle of the text with nothing selected.
    void commandesDeLaLigne_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("curseur");
        QTest::newRow("Tab puis une lettre remplace tout") << "tab x"
                                                           << "x" << 1;
        QTest::newRow("Ctrl+A puis Retour arrière efface tout") << "ctrl+a backspace"
                                                                << "" << 0;
        QTest::newRow("Début puis une lettre") << "home x"
                                               << "x" + debut() << 1;
        QTest::newRow("Fin puis une lettre") << "end x" << debut() + "x" << debut().size() + 1;
        QTest::newRow("Maj+Fin puis une lettre") << "shift+end x" << debut().left(milieu) + "x" << milieu + 1;
        QTest::newRow("Maj+Début puis Suppr") << "shift+home delete" << debut().mid(milieu) << 0;
        QTest::newRow("Ctrl+A, Ctrl+X, Ctrl+V : tout revient") << "ctrl+a ctrl+x ctrl+v" << debut() << debut().size();
        QTest::newRow("Ctrl+A, une lettre, Ctrl+Z : tout revient") << "ctrl+a x ctrl+z" << debut() << debut().size();
        QTest::newRow("Ctrl+A, une lettre, Ctrl+Z, Ctrl+Maj+Z") << "ctrl+a x ctrl+z ctrl+shift+z"
                                                                << "x" << 1;
    }
    void commandesDeLaLigne() {
        QFETCH(QString, commande);
        QFETCH(QString, texte);
        QFETCH(int, curseur);
        QWidget fenetre;
        auto* avant = new QLineEdit(&fenetre);
        auto* champ = new TEdit(&fenetre);
        champ->setMaxLength(std::numeric_limits<int>::max());
        champ->setText(debut());
        champ->setCursorPosition(milieu);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        avant->setFocus();
        for (const QString& pas : commande.split(u' ')) {
            if (pas == "tab") {
                QTest::keyClick(avant, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), champ);
            } else {
                const QKeySequence touche(pas);
                QTest::keySequence(champ, touche);
            }
            QVERIFY(champ->QLineEdit::text().size() <= 2 * TEdit::TailleFenetre);
        }
        QCOMPARE(champ->text().size(), texte.size());
        QVERIFY(champ->text() == texte);
        QCOMPARE(champ->cursorPosition(), curseur);
    }

    // Copying a selection that reaches past the window copies the whole selection.
    void copieDeToutLeTexte() {
        TEdit champ;
        champ.setMaxLength(std::numeric_limits<int>::max());
        champ.setText(debut());
        QTest::keyClick(&champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&champ, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text() == debut());
        QVERIFY(champ.selectedText() == debut());
    }

    // The field's menu: Qt's entries in French, with their keys, each acting on the whole text.
    void menuDuChamp() {
        TEdit champ;
        champ.setMaxLength(std::numeric_limits<int>::max());
        champ.setText(debut());
        champ.show();
        QVERIFY(QTest::qWaitForWindowExposed(&champ));
        QStringList entrees;
        const auto choisir = [&](const QString& voulue) {
            const outils::QuandOuvert guet(outils::QuandOuvert::Menu, [&](QWidget* fenetre) {
                entrees.clear();
                for (QAction* action : static_cast<QMenu*>(fenetre)->actions()) {
                    entrees << (action->isSeparator() ? QString("-") : action->text());
                    if (action->text().section('\t', 0, 0).remove('&') == voulue) {
                        action->trigger();
                    }
                }
                fenetre->close();
            });
            QContextMenuEvent clic(QContextMenuEvent::Mouse, champ.rect().center(),
                                   champ.mapToGlobal(champ.rect().center()));
            QApplication::sendEvent(&champ, &clic);
            return QTest::qWaitFor([&] { return guet.ouvert() && !QApplication::activePopupWidget(); });
        };
        QVERIFY(choisir("Tout sélectionner"));
        // The keys as the platform binds them (Redo is Ctrl+Y on some, Ctrl+Shift+Z on others).
        const auto avec = [](const char* texte, QKeySequence::StandardKey touche) {
            return QString::fromUtf8(texte) + '\t' + QKeySequence(touche).toString(QKeySequence::NativeText);
        };
        QCOMPARE(entrees, (QStringList{avec("&Annuler", QKeySequence::Undo), avec("&Rétablir", QKeySequence::Redo), "-",
                                       avec("Co&uper", QKeySequence::Cut), avec("Cop&ier", QKeySequence::Copy),
                                       avec("Co&ller", QKeySequence::Paste), "Supprimer", "-",
                                       avec("Tout sélectionner", QKeySequence::SelectAll)}));
        QVERIFY(champ.selectedText() == debut());
        QVERIFY(choisir("Copier"));
        QVERIFY(QGuiApplication::clipboard()->text() == debut());
        QVERIFY(choisir("Supprimer"));
        QCOMPARE(champ.text(), QString());
        QVERIFY(choisir("Coller"));
        QVERIFY(champ.text() == debut());
        QVERIFY(choisir("Annuler"));
        QCOMPARE(champ.text(), QString());
    }

private:
    static const QString& debut() {
        static const QString texte = [] {
            QRandomGenerator hasard(7);
            return texteAuHasard(hasard, 10'000'000);
        }();
        return texte;
    }
    static constexpr int milieu = 5'000'000;
};

QTEST_MAIN(TestChampLong)
#include "test_champ_long.moc"
