#include "tcombobox.h"

#include "dessincellule.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QListView>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class DelegueEntree : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TComboBox::HauteurEntree};
    }

protected:
    // An entry is drawn and measured on its first characters only; the entry itself keeps its whole text.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.truncate(DessinCellule::LongueurDessinee);
        // Cut at the list's edge like the closed list and the grid, never shortened with an ellipsis.
        option->textElideMode = Qt::ElideNone;
    }
};

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(EntreesVisibles);
    // The list keeps its stored size: measuring every entry for a size hint would cost more with every line.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setItemDelegate(new DelegueEntree(this));
    // Every entry is one line of the same height: the open list need not measure each entry to lay them out.
    if (auto* liste = qobject_cast<QListView*>(view())) {
        liste->setUniformItemSizes(true);
    }
    view()->setTextElideMode(Qt::ElideNone);
    // Entries show in the list's own colour on the window colour, closed or open.
    QPalette couleurs = palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        couleurs.setColor(groupe, QPalette::Text, couleurs.color(groupe, QPalette::Link));
        couleurs.setColor(groupe, QPalette::ButtonText, couleurs.color(groupe, QPalette::Link));
        couleurs.setColor(groupe, QPalette::Button, couleurs.color(groupe, QPalette::Base));
    }
    setPalette(couleurs);
    view()->setPalette(couleurs);
    garderLeChoixAuxAjouts();
}

void TComboBox::setModel(QAbstractItemModel* modele) {
    QComboBox::setModel(modele);
    garderLeChoixAuxAjouts();
}

// QComboBox chooses the first entry of a list that was empty; here the choice is only ever the user's.
void TComboBox::garderLeChoixAuxAjouts() {
    disconnect(m_avantAjout);
    disconnect(m_apresAjout);
    m_avantAjout = connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this,
                           [this] { m_choixAvantAjout = currentIndex(); });
    m_apresAjout = connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_choixAvantAjout < 0 && currentIndex() >= 0) {
            setCurrentIndex(-1);
        }
    });
}

// As QComboBox draws itself, the chosen entry cut like the open list's entries.
void TComboBox::paintEvent(QPaintEvent*) {
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText.truncate(DessinCellule::LongueurDessinee);
    peintre.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TComboBox::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers modificateurs = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The four arrows belong to the list: they never reach the window, which would scroll.
        if (modificateurs & Qt::AltModifier) {
            QComboBox::keyPressEvent(e); // Alt+Down opens the list
        } else {
            choisirVoisine(e->key() == Qt::Key_Up || e->key() == Qt::Key_Left ? -1 : 1);
        }
        e->accept();
        return;
    default:
        break;
    }
    const QString texte = e->text();
    const bool imprimable = !texte.isEmpty() && texte.at(0).isPrint() &&
                            !(modificateurs & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!imprimable) {
        QComboBox::keyPressEvent(e); // F4 and Alt+Down open the list
        return;
    }
    // Every typed character searches, blanks included: an empty name gives an entry that begins with a blank.
    if (!m_derniereFrappe.isValid() || m_derniereFrappe.elapsed() >= PauseRecherche) {
        m_recherche.clear();
    }
    m_derniereFrappe.start();
    m_recherche += texte;
    const int trouvee = findText(m_recherche, Qt::MatchStartsWith); // case ignored, first match
    if (trouvee >= 0) {
        setCurrentIndex(trouvee);
    }
    e->accept();
}

void TComboBox::choisirVoisine(int pas) {
    if (count() == 0) {
        return;
    }
    // With no entry chosen, either arrow chooses the first one.
    const int voulue = currentIndex() < 0 ? 0 : std::clamp(currentIndex() + pas, 0, count() - 1);
    if (voulue != currentIndex()) {
        setCurrentIndex(voulue);
        emit activated(voulue);
        emit textActivated(itemText(voulue));
    }
}
