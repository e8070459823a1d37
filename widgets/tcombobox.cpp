#include "tcombobox.h"

#include "accessibilite.h"
#include "dessincellule.h"
#include "modeleliste.h"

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
    // An entry is drawn and measured on its first characters only, and only they are read: the removal list gives
    // them without converting the rest, another model its text cut. The entry itself keeps its whole text. The
    // option is filled as QStyledItemDelegate fills it for an entry that is a text alone, with no font, colour,
    // icon or check of its own, as every entry of a TComboBox is.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        option->index = index;
        const bool debutSeul = qobject_cast<const ModeleListe*>(index.model()) != nullptr;
        const QVariant texte = index.data(debutSeul ? ModeleListe::RoleDebutDessine : Qt::DisplayRole);
        if (texte.isValid() && !texte.isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = displayText(texte, option->locale).left(DessinCellule::LongueurDessinee);
        }
        option->backgroundBrush = QBrush();
        option->styleObject = nullptr;
        // Cut at the list's edge like the closed list and the grid, never shortened with an ellipsis.
        option->textElideMode = Qt::ElideNone;
    }
};

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    accessibilite::installer();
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
    view()->installEventFilter(this);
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
    connect(this, &QComboBox::currentIndexChanged, this, &TComboBox::marquerLeChoix);
    connect(this, &QComboBox::currentIndexChanged, this, &TComboBox::annoncerChoix);
}

// The open list's current and selected entry is the chosen one, closed too, as it is once the list opens: a screen
// reader finds the chosen entry there, selected and focused, whichever way it was chosen.
void TComboBox::marquerLeChoix(int entree) {
    if (m_lignesEnMouvement) {
        return; // an entry QComboBox chooses for a moment, which a reader would hear of, hidden list or not
    }
    QItemSelectionModel* selection = view()->selectionModel();
    const QModelIndex choisie = model()->index(entree, modelColumn(), rootModelIndex());
    if (choisie.isValid()) {
        selection->setCurrentIndex(choisie, QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clear();
    }
}

// The closed list's new entry, chosen by an arrow or typed letters, is read out as the entry the keyboard is on, as
// the open list's are: a screen reader says nothing of a drop-down list's new value alone. Not the entry chosen in the
// open list as it closes, which the reader heard as the keyboard reached it: the list, which has the keyboard back,
// is then read with its new entry.
void TComboBox::annoncerChoix(int entree) {
    if (hasFocus() && !view()->isVisible() && !m_vientDeFermer) {
        accessibilite::annoncerElement(view(), model()->index(entree, modelColumn(), rootModelIndex()));
    }
}

// The open list closes before QComboBox takes the entry chosen there, in the same event.
void TComboBox::hidePopup() {
    m_vientDeFermer = true;
    QComboBox::hidePopup();
    QMetaObject::invokeMethod(
        this, [this] { m_vientDeFermer = false; }, Qt::QueuedConnection);
}

void TComboBox::setModel(QAbstractItemModel* modele) {
    // Told before the view: the view would make the entry after its current one, if that one goes, current and
    // selected, which a reader would hear of as chosen. The closed list's current entry is the chosen one; once it goes
    // the list has no current entry until a choice marks one.
    disconnect(m_avantLaVue);
    m_avantLaVue = connect(modele, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex& parent, int premiere, int derniere) {
                               const QModelIndex courante = view()->currentIndex();
                               if (!view()->isVisible() && courante.isValid() && courante.parent() == parent &&
                                   courante.row() >= premiere && courante.row() <= derniere) {
                                   view()->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
                               }
                           });
    QComboBox::setModel(modele);
    garderLeChoixAuxAjouts();
}

// QComboBox chooses the first entry of a list that was empty; here the choice is only ever the user's. When the chosen
// entry goes, QComboBox chooses another for a moment, which the one who took it away may take back at once (SUPPRIMER
// leaves no entry chosen): the open list marks the choice that stands once that is over.
void TComboBox::garderLeChoixAuxAjouts() {
    for (const auto& connexion : {m_avantAjout, m_apresAjout, m_avantRetrait, m_apresRetrait}) {
        disconnect(connexion);
    }
    m_avantAjout = connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        m_choixAvantAjout = currentIndex();
        m_lignesEnMouvement = true;
    });
    m_apresAjout = connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        m_lignesEnMouvement = false;
        if (m_choixAvantAjout < 0 && currentIndex() >= 0) {
            setCurrentIndex(-1);
        }
    });
    m_avantRetrait =
        connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_lignesEnMouvement = true; });
    m_apresRetrait = connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        m_lignesEnMouvement = false;
        QMetaObject::invokeMethod(
            this, [this] { marquerLeChoix(currentIndex()); }, Qt::QueuedConnection);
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
    const QString texte = texteCherche(e);
    if (texte.isEmpty()) {
        QComboBox::keyPressEvent(e); // F4 and Alt+Down open the list
        return;
    }
    const int trouvee = chercher(texte, currentIndex());
    if (trouvee >= 0) {
        setCurrentIndex(trouvee);
    }
    e->accept();
}

// In the open list the typed characters search the same way, from the entry the list shows as current, which is
// the one they then make current.
bool TComboBox::eventFilter(QObject* objet, QEvent* e) {
    if (objet == view() && e->type() == QEvent::KeyPress) {
        if (const QString texte = texteCherche(static_cast<QKeyEvent*>(e)); !texte.isEmpty()) {
            const int trouvee = chercher(texte, view()->currentIndex().row());
            if (trouvee >= 0) {
                view()->setCurrentIndex(model()->index(trouvee, modelColumn(), rootModelIndex()));
            }
            e->accept();
            return true;
        }
    }
    return QComboBox::eventFilter(objet, e);
}

// Every typed character searches, blanks included: an empty name gives an entry that begins with a blank.
QString TComboBox::texteCherche(const QKeyEvent* e) {
    const QString texte = e->text();
    const bool imprimable = !texte.isEmpty() && texte.at(0).isPrint() &&
                            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return imprimable ? texte : QString();
}

// The characters typed within the pause make one search: the first entry that begins with them all, from the
// current one on (which may still begin so) and wrapping round. A new search starts after the current entry, so
// that typing its first letter again goes on to the next entry that begins with it.
int TComboBox::chercher(const QString& texte, int courante) {
    const bool nouvelle = !m_derniereFrappe.isValid() || m_derniereFrappe.elapsed() >= PauseRecherche;
    m_derniereFrappe.start();
    m_recherche = nouvelle ? texte : m_recherche + texte;
    if (count() == 0) {
        return -1;
    }
    const int depart = courante < 0 ? 0 : nouvelle ? (courante + 1) % count() : courante;
    // The removal list finds it in its index; another model is walked from the start, case ignored.
    if (const auto* liste = qobject_cast<const ModeleListe*>(model())) {
        return liste->premiereQuiCommencePar(m_recherche, depart);
    }
    const QModelIndexList trouvees =
        model()->match(model()->index(depart, modelColumn(), rootModelIndex()), Qt::DisplayRole, m_recherche, 1,
                       Qt::MatchStartsWith | Qt::MatchWrap);
    return trouvees.isEmpty() ? -1 : trouvees.first().row();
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
