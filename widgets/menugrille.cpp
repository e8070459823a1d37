#include "menugrille.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

QAction* entree(QWidget* grille, const QString& texte, const char* nom, const QList<QKeySequence>& touches) {
    auto* action = new QAction(texte, grille);
    action->setObjectName(QLatin1String(nom));
    action->setShortcuts(touches);
    // The keys act while the grid has the focus (or the menu, which is open over it) and nowhere else.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace

MenuGrille::MenuGrille(QWidget* grille)
    : QObject(grille), m_grille(grille),
      m_copier(entree(grille, QStringLiteral("&Copier"), "copier",
                      {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)})),
      m_copierCommande(entree(grille, QStringLiteral("Copier &toute la commande"), "copierCommande", {})),
      m_coller(entree(grille, QStringLiteral("C&oller des lignes"), "coller",
                      {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)})),
      m_imprimer(entree(grille, QStringLiteral("&Imprimer…"), "imprimer", {QKeySequence(Qt::CTRL | Qt::Key_P)})),
      m_apercu(entree(grille, QStringLiteral("&Aperçu avant impression…"), "apercu", {})) {
    // Only the copy and paste keys are the grid's: Ctrl+P is the home window's, and two shortcuts of one key
    // would cancel each other out.
    grille->addActions({m_copier, m_copierCommande, m_coller});
}

void MenuGrille::ouvrir(const QPoint& ecran) {
    QMenu menu(m_grille);
    menu.setObjectName(QStringLiteral("menuGrille"));
    menu.addActions({m_copier, m_copierCommande, m_coller});
    menu.addSeparator();
    menu.addActions({m_imprimer, m_apercu});
    menu.exec(ecran);
}
