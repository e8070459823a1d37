// A paste from another program's clipboard into an entry field, on the desktop: the text comes as the owner gives it;
// and when the owner's program ends just as it is asked (before it answers), the field pastes nothing and the program
// goes on at once, where Qt's own reading would wait 5 s for an answer that never comes.

#include "tedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <future>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>

namespace {

// Another program holding the clipboard, on a connection of its own, in a thread of its own: it says what it holds
// (TARGETS) and gives its text to whoever asks, until the test is done; or, as a program that ends at that moment,
// closes its connection without a word at the first request for its text.
class Proprietaire {
public:
    Proprietaire(QByteArray texte, bool meurt) {
        std::promise<bool> pret;
        m_pret = pret.get_future();
        m_fil = std::thread(
            [this, texte = std::move(texte), meurt, pret = std::move(pret)]() mutable { servir(texte, meurt, pret); });
    }
    ~Proprietaire() {
        m_fini = true;
        m_fil.join();
    }
    Proprietaire(const Proprietaire&) = delete;
    Proprietaire& operator=(const Proprietaire&) = delete;

    [[nodiscard]] bool pret() { return m_pret.get(); }

private:
    static xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    void servir(const QByteArray& texte, bool meurt, std::promise<bool>& pret) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t fenetre = xcb_generate_id(c);
        xcb_create_window(c, 0, fenetre, ecran->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          0, nullptr);
        const xcb_atom_t clipboard = atome(c, "CLIPBOARD");
        const xcb_atom_t utf8 = atome(c, "UTF8_STRING");
        const xcb_atom_t cibles = atome(c, "TARGETS");
        xcb_set_selection_owner(c, fenetre, clipboard, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* r =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
        pret.set_value(r && r->owner == fenetre);
        free(r);
        QElapsedTimer attente;
        attente.start();
        while (!m_fini && attente.elapsed() < 10000) {
            xcb_generic_event_t* e = xcb_poll_for_event(c);
            if (!e) {
                pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
                ::poll(&fd, 1, 10);
                continue;
            }
            const bool requete = (e->response_type & 0x7f) == XCB_SELECTION_REQUEST;
            const auto* d = reinterpret_cast<const xcb_selection_request_event_t*>(e);
            const bool demande = requete && d->target == utf8;
            if (requete && !(demande && meurt)) {
                xcb_selection_notify_event_t reponse{};
                reponse.response_type = XCB_SELECTION_NOTIFY;
                reponse.requestor = d->requestor;
                reponse.selection = d->selection;
                reponse.target = d->target;
                reponse.time = d->time;
                reponse.property = XCB_ATOM_NONE;
                if (d->target == utf8) {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, d->requestor, d->property, utf8, 8,
                                        uint32_t(texte.size()), texte.constData());
                    reponse.property = d->property;
                } else if (d->target == cibles) {
                    const xcb_atom_t offertes[] = {cibles, utf8};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, d->requestor, d->property, XCB_ATOM_ATOM, 32, 2,
                                        offertes);
                    reponse.property = d->property;
                }
                xcb_send_event(c, 0, d->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&reponse));
                xcb_flush(c);
            }
            free(e);
            if (demande && meurt) {
                break;
            }
        }
        xcb_disconnect(c);
    }

    std::atomic<bool> m_fini{false};
    std::future<bool> m_pret;
    std::thread m_fil;
};

} // namespace

class TestPressePapiers : public QObject {
    Q_OBJECT

private slots:
    void collerDUnAutreProgramme_data() {
        QTest::addColumn<bool>("meurt");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("le propriétaire répond") << false << QString("[Le Cercle rouge — 1970]");
        QTest::newRow("le propriétaire s'arrête sans répondre") << true << QString("[]");
    }
    void collerDUnAutreProgramme() {
        QFETCH(bool, meurt);
        QFETCH(QString, attendu);
        TEdit champ;
        champ.show();
        QVERIFY(QTest::qWaitForWindowExposed(&champ));
        champ.setText("[]");
        champ.setCursorPosition(1);
        Proprietaire proprietaire(QStringLiteral("Le Cercle rouge — 1970").toUtf8(), meurt);
        QVERIFY(proprietaire.pret());
        QElapsedTimer duree;
        duree.start();
        champ.coller();
        QVERIFY2(duree.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(duree.elapsed())));
        QCOMPARE(champ.text(), attendu);
    }
};

QTEST_MAIN(TestPressePapiers)
#include "test_pressepapiers_x.moc"
