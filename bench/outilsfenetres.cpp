/*
 * Times how long a combo box takes to paint its popup. The platform must be chosen before the
 * application object exists; after that, each timing puts a temporary paint watcher on the list
 * and pumps the event loop until it fires or time runs out.
 */
#include "outilsfenetres.h"

#include "tcombobox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace outilsfenetres {

namespace {

void taire(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, message)));
    }
}

} // namespace

bool Peinture::eventFilter(QObject* objet, QEvent* event) {
    // Once set, the flag stays set; the base filter returns false, so the paint still reaches the
    // widget.
    vue = vue || event->type() == QEvent::Paint;
    return QObject::eventFilter(objet, event);
}

void plateformeHorsEcran() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", COMMANDE_HORS_ECRAN);
    }
    qInstallMessageHandler(taire);
}

double ouvrirListe(TComboBox* liste) {
    Peinture peinture;
    // An item view paints on its viewport, so the filter goes there.
    liste->view()->viewport()->installEventFilter(&peinture);
    QElapsedTimer chrono;
    chrono.start();
    liste->showPopup();
    while (!peinture.vue && chrono.elapsed() < 10000) {
        QCoreApplication::processEvents();
    }
    const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    liste->view()->viewport()->removeEventFilter(&peinture);
    liste->hidePopup();
    QCoreApplication::processEvents();
    return peinture.vue ? ms : -1;
}

} // namespace outilsfenetres
