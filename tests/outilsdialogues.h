#pragma once

// Helpers for the program's message boxes (the confirmation question and the error box): one reader for an open
// box, a way to meet the next box while the call that opened it is still blocked in it, and an answer prepared in
// advance for the next question or the next error box only.

#include "quandouvert.h"

#include "boiteerreur.h"
#include "boitequestion.h"
#include "confirmation.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

namespace outils {

// What an open message box shows, read from the box as the user sees it.
struct Dialogue {
    QString titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QString texte;
    QString lu;          // what a screen reader reads of the text (its label's name), however much of it shows
    QString description; // the box's own description
    Qt::TextFormat format = Qt::AutoText;
    QStringList boutons; // captions from left to right
    QString focus;       // caption of the button that has the focus
    bool modal = false;
    const QWidget* fenetre = nullptr; // the window it belongs to
};

inline Dialogue lireDialogue(const QMessageBox& boite) {
    Dialogue lu;
    lu.titre = boite.windowTitle();
    lu.icone = boite.icon();
    if (const QLabel* etiquette = BoiteQuestion::etiquetteDuTexte(boite)) {
        lu.texte = etiquette->text();
        lu.format = etiquette->textFormat();
        lu.lu = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(etiquette))->text(QAccessible::Name);
    }
    auto boutons = boite.findChildren<QPushButton*>();
    std::sort(boutons.begin(), boutons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    for (const QPushButton* bouton : boutons) {
        lu.boutons << bouton->text();
    }
    if (const auto* focus = qobject_cast<const QPushButton*>(boite.focusWidget())) {
        lu.focus = focus->text();
    }
    lu.modal = boite.isModal();
    lu.fenetre = boite.parentWidget();
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QMessageBox*>(&boite))) {
        lu.description = accessible->text(QAccessible::Description);
    }
    return lu;
}

using Reponse = std::function<void(QMessageBox&)>;

// A key pressed on the box, which goes to the button that has the focus.
inline Reponse parTouche(Qt::Key touche) {
    return [touche](QMessageBox& boite) {
        QTest::keyClick(boite.focusWidget() ? boite.focusWidget() : &boite, touche);
    };
}
// A click on the button of that caption.
inline Reponse parBouton(const QString& legende) {
    return [legende](QMessageBox& boite) {
        for (QPushButton* bouton : boite.findChildren<QPushButton*>()) {
            if (bouton->text() == legende) {
                QTest::mouseClick(bouton, Qt::LeftButton);
                return;
            }
        }
        QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" in the box").arg(legende)), __FILE__, __LINE__);
        boite.reject();
    };
}
// The close request that the window manager sends to the box's window for its close box and for Alt+F4.
inline Reponse parFermeture() {
    return [](QMessageBox& boite) {
        QCloseEvent fermeture;
        QCoreApplication::sendEvent(boite.windowHandle(), &fermeture);
    };
}

// Meets the next message box once it is open, while the test's own call is blocked in it: reads it into `lu`, then
// answers it. Nothing is read when no box opens.
class ProchainDialogue {
public:
    explicit ProchainDialogue(Reponse reponse)
        : m_guet(QuandOuvert::Boite, [this, reponse = std::move(reponse)](QWidget* fenetre) {
              auto* boite = qobject_cast<QMessageBox*>(fenetre);
              if (!boite) {
                  QTest::qFail("the box that opened is not a message box", __FILE__, __LINE__);
                  fenetre->close();
                  return;
              }
              lu = lireDialogue(*boite);
              reponse(*boite);
          }) {}
    [[nodiscard]] bool ouvert() const { return m_guet.ouvert(); }
    Dialogue lu;

private:
    QuandOuvert m_guet;
};

// Answers the next confirmation question in advance, OK or not, and keeps the question; one question only.
class ReponsePreparee {
public:
    explicit ReponsePreparee(bool ok) {
        confirmation::repondreAuProchain([this, ok](const QString& question) {
            m_question = question;
            m_posee = true;
            return ok;
        });
    }
    ~ReponsePreparee() {
        if (!m_posee) {
            confirmation::repondreAuProchain({}); // unused, it must not answer a later question
        }
    }
    ReponsePreparee(const ReponsePreparee&) = delete;
    ReponsePreparee& operator=(const ReponsePreparee&) = delete;

    [[nodiscard]] bool posee() const { return m_posee; }
    // The question asked, or a null text when none was.
    [[nodiscard]] QString question() const { return m_question; }

private:
    QString m_question;
    bool m_posee = false;
};

// Answers the next error box in advance and keeps its caption and text; one box only.
class ErreurPreparee {
public:
    ErreurPreparee() {
        boiteerreur::repondreAuProchain([this](const QString& titre, const QString& texte) {
            m_titre = titre;
            m_texte = texte;
            m_signalee = true;
        });
    }
    ~ErreurPreparee() {
        if (!m_signalee) {
            boiteerreur::repondreAuProchain({}); // unused, it must not answer a later box
        }
    }
    ErreurPreparee(const ErreurPreparee&) = delete;
    ErreurPreparee& operator=(const ErreurPreparee&) = delete;

    [[nodiscard]] bool signalee() const { return m_signalee; }
    // The box's caption and text, or null texts when none was shown.
    [[nodiscard]] QString titre() const { return m_titre; }
    [[nodiscard]] QString texte() const { return m_texte; }

private:
    QString m_titre;
    QString m_texte;
    bool m_signalee = false;
};

} // namespace outils

Q_DECLARE_METATYPE(outils::Reponse)
