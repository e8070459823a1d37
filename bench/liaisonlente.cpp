// A slow link to an X server, as a remote display is: a display on the loopback address only (127.0.0.1, TCP port
// 6000 + its number) whose every connection goes on to the X server's local socket, each byte held back a fixed
// delay in each direction, so that a request answered by the server costs twice that delay to the client. It ends by
// itself after at most the time given, whatever happens to the program that started it.
//
//   bench_liaison_lente SERVER_SOCKET DELAY_MS LIFETIME_S
//
// Prints the display it offers ("127.0.0.1:N", N the first free number from 100 on) once it accepts connections.
// SIGTERM and SIGINT end it, with status 0.

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

volatile std::sig_atomic_t arrete = 0;

void arreter(int /*signal*/) {
    arrete = 1;
}

constexpr int PremierAffichage = 100;
constexpr int DernierAffichage = 199;

// What one side sent, due on the other side at `echeance`; empty when the side closed.
struct Morceau {
    Horloge::time_point echeance;
    std::string octets;
    bool fin = false;
};

// One direction of a connection: bytes read from `source`, written to `destination` once due.
struct Sens {
    int source = -1;
    int destination = -1;
    std::deque<Morceau> enAttente;
    std::size_t ecrits = 0; // of the first piece
    bool termine = false;   // the end passed on
};

struct Connexion {
    Sens versServeur;
    Sens versClient;
    [[nodiscard]] bool finie() const { return versServeur.termine && versClient.termine; }
};

void nonBloquant(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

int ecouter(int& affichage) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int oui = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui); // a display just left is free again
    for (affichage = PremierAffichage; fd >= 0 && affichage <= DernierAffichage; ++affichage) {
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adresse.sin_port = htons(static_cast<uint16_t>(6000 + affichage));
        if (bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 && listen(fd, 8) == 0) {
            nonBloquant(fd);
            return fd;
        }
    }
    return -1;
}

int versLeServeur(const char* chemin) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, chemin, sizeof adresse.sun_path - 1);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        return -1;
    }
    nonBloquant(fd);
    return fd;
}

// Reads what the source has, to deliver after the delay.
void lire(Sens& sens, Horloge::duration delai) {
    char tampon[65536];
    const ssize_t n = read(sens.source, tampon, sizeof tampon);
    if (n > 0) {
        sens.enAttente.push_back({Horloge::now() + delai, std::string(tampon, static_cast<std::size_t>(n))});
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        sens.enAttente.push_back({Horloge::now() + delai, {}, true});
        sens.source = -1; // read no more
    }
}

// Writes what is due, as far as the destination takes it.
void ecrire(Sens& sens) {
    while (!sens.enAttente.empty() && sens.enAttente.front().echeance <= Horloge::now()) {
        Morceau& morceau = sens.enAttente.front();
        if (morceau.fin) {
            shutdown(sens.destination, SHUT_WR);
            sens.termine = true;
            sens.enAttente.clear();
            return;
        }
        const ssize_t n = send(sens.destination, morceau.octets.data() + sens.ecrits,
                               morceau.octets.size() - sens.ecrits, MSG_NOSIGNAL); // a side gone is no signal
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                return;
            }
            sens.termine = true; // the other side is gone
            sens.enAttente.clear();
            return;
        }
        sens.ecrits += static_cast<std::size_t>(n);
        if (sens.ecrits < morceau.octets.size()) {
            return;
        }
        sens.ecrits = 0;
        sens.enAttente.pop_front();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SERVER_SOCKET DELAY_MS LIFETIME_S\n", argv[0]);
        return 2;
    }
    const char* serveur = argv[1];
    const auto delai = std::chrono::milliseconds(std::atoi(argv[2]));
    const auto fin = Horloge::now() + std::chrono::seconds(std::atoi(argv[3]));
    int affichage = 0;
    const int ecoute = ecouter(affichage);
    if (ecoute < 0) {
        std::fprintf(stderr, "no free display from %d to %d on 127.0.0.1\n", PremierAffichage, DernierAffichage);
        return 2;
    }
    std::printf("127.0.0.1:%d\n", affichage);
    std::fflush(stdout);
    std::signal(SIGTERM, arreter); // interrupts the wait below
    std::signal(SIGINT, arreter);

    std::vector<std::unique_ptr<Connexion>> connexions;
    while (Horloge::now() < fin && !arrete) {
        // Wait for data, for a due piece or for the end of the lifetime, whichever comes first.
        auto prochaine = fin;
        std::vector<pollfd> attentes{{ecoute, POLLIN, 0}};
        for (const auto& c : connexions) {
            for (const Sens* sens : {&c->versServeur, &c->versClient}) {
                if (sens->source >= 0) {
                    attentes.push_back({sens->source, POLLIN, 0});
                }
                if (!sens->enAttente.empty()) {
                    const bool du = sens->enAttente.front().echeance <= Horloge::now();
                    prochaine = std::min(prochaine, sens->enAttente.front().echeance);
                    if (du) {
                        attentes.push_back({sens->destination, POLLOUT, 0});
                    }
                }
            }
        }
        const auto reste = std::chrono::ceil<std::chrono::milliseconds>(prochaine - Horloge::now());
        poll(attentes.data(), attentes.size(), static_cast<int>(std::max<long long>(0, reste.count())));

        if (attentes[0].revents & POLLIN) {
            const int client = accept(ecoute, nullptr, nullptr);
            const int x = client >= 0 ? versLeServeur(serveur) : -1;
            if (x >= 0) {
                const int oui = 1;
                setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &oui, sizeof oui);
                nonBloquant(client);
                auto c = std::make_unique<Connexion>();
                c->versServeur.source = c->versClient.destination = client;
                c->versClient.source = c->versServeur.destination = x;
                connexions.push_back(std::move(c));
            } else if (client >= 0) {
                close(client);
            }
        }
        for (const pollfd& attente : attentes) {
            for (const auto& c : connexions) {
                for (Sens* sens : {&c->versServeur, &c->versClient}) {
                    if (attente.fd == sens->source && (attente.revents & (POLLIN | POLLHUP | POLLERR))) {
                        lire(*sens, delai);
                    }
                }
            }
        }
        for (auto it = connexions.begin(); it != connexions.end();) {
            ecrire((*it)->versServeur);
            ecrire((*it)->versClient);
            if ((*it)->finie()) {
                close((*it)->versClient.destination);
                close((*it)->versServeur.destination);
                it = connexions.erase(it);
            } else {
                ++it;
            }
        }
    }
    return 0;
}
