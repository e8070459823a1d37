#include "tableaucommande.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
const std::string vide;
}

const std::string& TTableauCommande::Cells(std::int32_t col, std::int32_t row) const {
    if (col < 0 || row < 0) {
        return vide;
    }
    if (dansRangees(col, row)) {
        return (*m_rangees[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(col)];
    }
    const auto it = m_autres.find({row, col});
    return it == m_autres.end() ? vide : it->second;
}

void TTableauCommande::SetCells(std::int32_t col, std::int32_t row, std::string texte) {
    if (col < 0 || row < 0) {
        return;
    }
    if (dansRangees(col, row)) {
        (*m_rangees[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(col)] = std::move(texte);
    } else if (texte.empty()) {
        m_autres.erase({row, col}); // an empty text is the same as a cell never written
    } else {
        m_autres[{row, col}] = std::move(texte);
    }
}

void TTableauCommande::rangerAPart(std::int32_t row, Rangee&& rangee) {
    for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
        auto& texte = rangee[static_cast<std::size_t>(c)];
        if (!texte.empty()) {
            m_autres[{row, c}] = std::move(texte);
        }
    }
}

TTableauCommande::Rangee TTableauCommande::reprendreDAPart(std::int32_t row) {
    Rangee rangee;
    for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
        if (auto noeud = m_autres.extract({row, c})) {
            rangee[static_cast<std::size_t>(c)] = std::move(noeud.mapped());
        }
    }
    return rangee;
}

std::deque<std::unique_ptr<TTableauCommande::Rangee>> TTableauCommande::nouvellesRangees() {
    std::deque<std::unique_ptr<Rangee>> rangees;
    rangees.push_back(std::make_unique<Rangee>());
    return rangees;
}

void TTableauCommande::SetRowCount(std::int32_t n) {
    n = std::max(n, std::int32_t{1});
    if (n == m_rowCount) {
        return;
    }
    // The moving rows are always rows 1 to RowCount: growing pulls kept texts in, shrinking puts them aside.
    while (m_rowCount < n) {
        ++m_rowCount;
        m_rangees.push_back(std::make_unique<Rangee>(reprendreDAPart(m_rowCount)));
    }
    while (m_rowCount > n) {
        rangerAPart(m_rowCount, std::move(*m_rangees.back()));
        m_rangees.pop_back();
        --m_rowCount;
    }
    m_row = std::min(m_row, m_rowCount - 1);
}

void TTableauCommande::SetCelluleCourante(std::int32_t col, std::int32_t row) {
    m_col = std::clamp(col, std::int32_t{0}, ColCount - 1);
    m_row = std::clamp(row, std::int32_t{0}, m_rowCount - 1);
}

std::string_view TTableauCommande::TexteEntete(std::int32_t col) {
    static constexpr std::array<std::string_view, ColonnesEntete> textes{"Nom du film", "Quantité", "Prix unitaire",
                                                                         "Total"};
    return col >= 0 && col < ColonnesEntete ? textes[col] : std::string_view();
}

void TTableauCommande::EcrireEntete() {
    for (std::int32_t c = 0; c < ColonnesEntete; ++c) {
        SetCells(c, 0, std::string(TexteEntete(c)));
    }
}

void TTableauCommande::InsererLigne(const LigneCommande& ligne) {
    if (m_rowCount == std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("Impossible d'insérer une ligne");
    }
    // Copying every row one down and writing row 1 leaves rows 1..n as the new line followed by the old rows
    // 1..n-1; the old first hidden row is overwritten and every row beyond it keeps its texts.
    ++m_rowCount;
    for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
        m_autres.erase({m_rowCount, c});
    }
    m_rangees.push_front(std::make_unique<Rangee>(Rangee{ligne.nom, ligne.quantite, ligne.pu}));
}

void TTableauCommande::SupprimerLigne(std::int32_t row) {
    if (row < 0 || row >= m_rowCount || m_rowCount == 1) {
        return;
    }
    if (row == 0) {
        // The header row is an ordinary row: the first order line moves up into it.
        for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
            SetCells(c, 0, (*m_rangees.front())[static_cast<std::size_t>(c)]);
        }
        row = 1;
    }
    // Rows below `row` move up by one and the last shown row keeps its texts: its row goes, and a copy of the last
    // shown row takes the place before the first hidden row.
    const auto derniereMontree = static_cast<std::size_t>(m_rowCount - 2);
    if (row < m_rowCount - 1) {
        auto copie = std::make_unique<Rangee>(*m_rangees[derniereMontree]);
        m_rangees.erase(m_rangees.begin() + (row - 1));
        m_rangees.insert(m_rangees.begin() + static_cast<std::ptrdiff_t>(derniereMontree), std::move(copie));
    }
    SetRowCount(m_rowCount - 1);
}

LigneCommande TTableauCommande::Ligne(std::int32_t row) const {
    return {Cells(0, row), Cells(1, row), Cells(2, row)};
}

std::string QuestionSuppression(const TTableauCommande& tableau, std::int32_t row) {
    return "Voulez vous vraiment supprimer l element : " + tableau.Cells(0, row) + " - " + tableau.Cells(1, row) + " ?";
}

std::string DebutLibelle(const TTableauCommande& tableau, std::int32_t row, std::size_t octets) {
    std::string debut;
    for (std::int32_t c = 0; c < TTableauCommande::ColonnesMobiles && debut.size() < octets; ++c) {
        if (c > 0) {
            debut += ' ';
        }
        debut.append(tableau.Cells(c, row), 0, octets - debut.size());
    }
    return debut;
}
