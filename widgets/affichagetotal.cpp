/*
 * Turns a model's total changes into label text: the signal starts a zero-delay timer, whose
 * timeout reads the total and writes the label.
 */
#include "affichagetotal.h"

#include "modeletableau.h"

#include <QLabel>

AffichageTotal::AffichageTotal(QLabel* etiquette) : QObject(etiquette), m_etiquette(etiquette) {
    m_aAfficher.setSingleShot(true);
    m_aAfficher.setInterval(0);
    connect(&m_aAfficher, &QTimer::timeout, this, &AffichageTotal::afficher);
}

void AffichageTotal::suivre(const ModeleTableau* modele) {
    if (m_modele) {
        disconnect(m_modele, nullptr, this, nullptr);
    }
    m_modele = modele;
    connect(modele, &ModeleTableau::totalChange, &m_aAfficher, qOverload<>(&QTimer::start));
    // The direct call below shows the current total, so a refresh still pending would be
    // redundant.
    m_aAfficher.stop();
    afficher();
}

void AffichageTotal::afficher() {
    if (m_modele) {
        const QString texte = QString::fromStdString(PhraseTotal(m_modele->total()));
        if (texte != m_etiquette->text()) {
            m_etiquette->setText(texte);
        }
    }
}
