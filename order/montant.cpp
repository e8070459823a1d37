#include "montant.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view EspaceInsecable = "\u00A0";
constexpr std::string_view EspaceFineInsecable = "\u202F";
constexpr std::string_view Euro = "\u20AC";
constexpr std::string_view Moins = "\u2212";

// What may part the thousands: a space, a no-break, a narrow no-break or a thin space.
constexpr std::array<std::string_view, 4> Separateurs{" ", EspaceInsecable, EspaceFineInsecable, "\u2009"};

constexpr Centimes puissanceDeDix(int n) {
    Centimes p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}
// The total's units run below 10^32, beyond any one line's amount.
constexpr Centimes Report = puissanceDeDix(32);
// A number read past this many has more digits than any that reads: its value is no longer kept.
constexpr Centimes Plafond = puissanceDeDix(2 * ChiffresAuPlus);

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// Reads a text from its start, one piece after another; every reader leaves the text where it was when it fails.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : m_reste(texte) {}

    [[nodiscard]] bool fini() const { return m_reste.empty(); }

    bool prendre(std::string_view debut) {
        if (!m_reste.starts_with(debut)) {
            return false;
        }
        m_reste.remove_prefix(debut.size());
        return true;
    }

    bool prendreSeparateur() {
        return std::any_of(Separateurs.begin(), Separateurs.end(), [this](std::string_view s) { return prendre(s); });
    }

    void sauterBlancs() {
        while (prendreSeparateur() || prendre("\t")) {
        }
    }

    // Digits, their thousands parted by one separator in groups of three, at most ChiffresAuPlus of them.
    std::optional<Centimes> nombreEntier() {
        const std::string_view avant = m_reste;
        Centimes valeur = 0;
        int chiffres = chiffresSuivis(valeur);
        if (chiffres == 0) {
            return std::nullopt;
        }
        const int premierGroupe = chiffres;
        bool groupe = false;
        while (chiffres <= ChiffresAuPlus) {
            Lecteur essai = *this;
            Centimes suite = valeur;
            if (!essai.prendreSeparateur() || essai.chiffresSuivis(suite) != 3) {
                break;
            }
            *this = essai;
            valeur = suite;
            chiffres += 3;
            groupe = true;
        }
        if ((groupe && premierGroupe > 3) || chiffres > ChiffresAuPlus) {
            m_reste = avant;
            return std::nullopt;
        }
        return valeur;
    }

    // One or two decimals after a comma or a point, as cents; a separator with no decimal, or with three or more,
    // makes no decimal part and leaves the text where it was.
    std::optional<Centimes> decimales() {
        Lecteur essai = *this;
        if (!essai.prendre(",") && !essai.prendre(".")) {
            return std::nullopt;
        }
        Centimes valeur = 0;
        const int chiffres = essai.chiffresSuivis(valeur);
        if (chiffres < 1 || chiffres > 2) {
            return std::nullopt;
        }
        *this = essai;
        return chiffres == 1 ? valeur * 10 : valeur;
    }

    [[nodiscard]] bool devantSeparateurDecimal() const { return m_reste.starts_with(",") || m_reste.starts_with("."); }

    bool monnaie() { return prendre(Euro) || prendre("EUR"); }

private:
    // Every digit in a row, counted whole; past ChiffresAuPlus digits in all the value is no longer kept (it reads as
    // nothing then).
    int chiffresSuivis(Centimes& valeur) {
        int n = 0;
        while (!m_reste.empty() && estChiffre(m_reste.front())) {
            if (valeur < Plafond) {
                valeur = valeur * 10 + (m_reste.front() - '0');
            }
            m_reste.remove_prefix(1);
            ++n;
        }
        return n;
    }

    std::string_view m_reste;
};

std::string chiffresDe(Centimes positif) {
    std::string chiffres;
    do {
        chiffres.push_back(static_cast<char>('0' + static_cast<int>(positif % 10)));
        positif /= 10;
    } while (positif > 0);
    std::reverse(chiffres.begin(), chiffres.end());
    return chiffres;
}

// An amount from its digits in cents, at least three of them.
std::string formaterChiffres(bool negatif, const std::string& chiffres) {
    const std::size_t entiers = chiffres.size() - 2;
    std::string texte = negatif ? "-" : "";
    for (std::size_t i = 0; i < entiers; ++i) {
        if (i > 0 && (entiers - i) % 3 == 0) {
            texte.append(EspaceFineInsecable);
        }
        texte.push_back(chiffres[i]);
    }
    texte.append(",").append(chiffres, entiers, 2).append(EspaceInsecable).append(Euro);
    return texte;
}

std::string avecTroisChiffres(std::string chiffres) {
    chiffres.insert(0, chiffres.size() < 3 ? 3 - chiffres.size() : 0, '0');
    return chiffres;
}

} // namespace

std::optional<Centimes> LireQuantite(std::string_view texte) {
    Lecteur lecteur(texte);
    lecteur.sauterBlancs();
    const std::optional<Centimes> quantite = lecteur.nombreEntier();
    lecteur.sauterBlancs();
    return quantite && lecteur.fini() ? quantite : std::nullopt;
}

std::optional<Centimes> LirePrixUnitaire(std::string_view texte) {
    Lecteur lecteur(texte);
    lecteur.sauterBlancs();
    const bool monnaieDevant = lecteur.monnaie();
    if (monnaieDevant) {
        lecteur.sauterBlancs();
    }
    const bool negatif = lecteur.prendre("-") || lecteur.prendre(Moins);
    const std::optional<Centimes> entiers = lecteur.nombreEntier();
    if (!entiers) {
        return std::nullopt;
    }
    Centimes prix = *entiers * 100;
    if (lecteur.devantSeparateurDecimal()) {
        const std::optional<Centimes> cents = lecteur.decimales();
        if (!cents) {
            return std::nullopt;
        }
        prix += *cents;
    }
    lecteur.sauterBlancs();
    if (!monnaieDevant && lecteur.monnaie()) {
        lecteur.sauterBlancs();
    }
    if (!lecteur.fini()) {
        return std::nullopt;
    }
    return negatif ? -prix : prix;
}

std::optional<Centimes> MontantLigne(std::string_view quantite, std::string_view pu) {
    const std::optional<Centimes> q = LireQuantite(quantite);
    if (!q) {
        return std::nullopt;
    }
    const std::optional<Centimes> p = LirePrixUnitaire(pu);
    if (!p) {
        return std::nullopt;
    }
    return *q * *p;
}

std::string FormaterMontant(Centimes centimes) {
    const bool negatif = centimes < 0;
    return formaterChiffres(negatif, avecTroisChiffres(chiffresDe(negatif ? -centimes : centimes)));
}

void TotalCommande::changer(const LigneCommande& ligne, int sens) {
    const std::optional<Centimes> montant = MontantLigne(ligne);
    if (!montant) {
        m_sansMontant += sens;
        return;
    }
    m_unites += sens * *montant;
    if (m_unites >= Report) {
        m_unites -= Report;
        ++m_reports;
    } else if (m_unites <= -Report) {
        m_unites += Report;
        --m_reports;
    }
}

std::optional<Centimes> TotalCommande::centimes() const {
    if (m_reports == 0) {
        return m_unites;
    }
    return std::nullopt;
}

std::string TotalCommande::texte() const {
    if (m_reports == 0) {
        return FormaterMontant(m_unites);
    }
    // Both parts of one sign, the units then written as 32 digits after the carried count.
    std::int64_t reports = m_reports;
    Centimes unites = m_unites;
    if (reports > 0 && unites < 0) {
        --reports;
        unites += Report;
    } else if (reports < 0 && unites > 0) {
        ++reports;
        unites -= Report;
    }
    const bool negatif = reports < 0;
    std::string chiffres = std::to_string(negatif ? -reports : reports);
    const std::string bas = chiffresDe(negatif ? -unites : unites);
    chiffres.append(32 - bas.size(), '0').append(bas);
    return formaterChiffres(negatif, chiffres);
}

std::string NoteSansMontant(const TotalCommande& total) {
    const std::int64_t n = total.lignesSansMontant();
    if (n <= 0) {
        return {};
    }
    return "(" + std::to_string(n) + (n == 1 ? " ligne sans montant)" : " lignes sans montant)");
}

std::string PhraseTotal(const TotalCommande& total) {
    std::string phrase = "Montant total à payer : " + total.texte();
    if (const std::string note = NoteSansMontant(total); !note.empty()) {
        phrase += " " + note;
    }
    return phrase;
}
