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
    if (dansFenetre(col, row)) {
        return (*fenetre_[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(col)];
    }
    const auto it = autres_.find({row, col});
    return it == autres_.end() ? vide : it->second;
}

void TTableauCommande::SetCells(std::int32_t col, std::int32_t row, std::string texte) {
    if (col < 0 || row < 0) {
        return;
    }
    if (dansFenetre(col, row)) {
        (*fenetre_[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(col)] = std::move(texte);
    } else if (texte.empty()) {
        autres_.erase({row, col}); // an empty text is the same as a cell never written
    } else {
        autres_[{row, col}] = std::move(texte);
    }
}

void TTableauCommande::rangerHorsFenetre(std::int32_t row, Rangee&& rangee) {
    for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
        auto& texte = rangee[static_cast<std::size_t>(c)];
        if (!texte.empty()) {
            autres_[{row, c}] = std::move(texte);
        }
    }
}

TTableauCommande::Rangee TTableauCommande::sortirHorsFenetre(std::int32_t row) {
    Rangee rangee;
    for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
        if (auto noeud = autres_.extract({row, c})) {
            rangee[static_cast<std::size_t>(c)] = std::move(noeud.mapped());
        }
    }
    return rangee;
}

std::deque<std::unique_ptr<TTableauCommande::Rangee>> TTableauCommande::nouvelleFenetre() {
    std::deque<std::unique_ptr<Rangee>> fenetre;
    fenetre.push_back(std::make_unique<Rangee>());
    return fenetre;
}

void TTableauCommande::SetRowCount(std::int32_t n) {
    n = std::max(n, std::int32_t{1});
    if (n == rowCount_) {
        return;
    }
    // The window always covers rows 1 to RowCount: growing pulls kept texts in, shrinking puts them aside.
    while (rowCount_ < n) {
        ++rowCount_;
        fenetre_.push_back(std::make_unique<Rangee>(sortirHorsFenetre(rowCount_)));
    }
    while (rowCount_ > n) {
        rangerHorsFenetre(rowCount_, std::move(*fenetre_.back()));
        fenetre_.pop_back();
        --rowCount_;
    }
    row_ = std::min(row_, rowCount_ - 1);
}

void TTableauCommande::SetCelluleCourante(std::int32_t col, std::int32_t row) {
    col_ = std::clamp(col, std::int32_t{0}, ColCount - 1);
    row_ = std::clamp(row, std::int32_t{0}, rowCount_ - 1);
}

void TTableauCommande::EcrireEntete() {
    static constexpr std::array<const char*, ColonnesEntete> textes{"Nom du film", "Quantité", "Prix unitaire",
                                                                    "Total"};
    for (std::int32_t c = 0; c < ColonnesEntete; ++c) {
        SetCells(c, 0, textes[c]);
    }
}

void TTableauCommande::InsererLigne(const LigneCommande& ligne) {
    if (rowCount_ == std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("Impossible d'insérer une ligne");
    }
    // Copying every row one down and writing row 1 leaves rows 1..n as the new line followed by the old rows
    // 1..n-1; the old first hidden row is overwritten and every row beyond it keeps its texts.
    ++rowCount_;
    for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
        autres_.erase({rowCount_, c});
    }
    fenetre_.push_front(std::make_unique<Rangee>(Rangee{ligne.nom, ligne.quantite, ligne.pu}));
}

void TTableauCommande::SupprimerLigne(std::int32_t row) {
    if (row < 0 || row >= rowCount_ || rowCount_ == 1) {
        return;
    }
    const std::int32_t ancienCompte = rowCount_;
    if (row == 0) {
        // The header row is an ordinary row: the first order line moves up into it.
        for (std::int32_t c = 0; c < ColonnesMobiles; ++c) {
            SetCells(c, 0, (*fenetre_.front())[static_cast<std::size_t>(c)]);
        }
        row = 1;
    }
    // Rows below `row` move up by one; the old last shown row keeps its texts, now one beyond the new last row,
    // and the row after it leaves the window unchanged.
    rangerHorsFenetre(ancienCompte, std::move(*fenetre_.back()));
    fenetre_.pop_back();
    if (row < ancienCompte - 1) {
        auto derniere = std::make_unique<Rangee>(*fenetre_.back());
        fenetre_.erase(fenetre_.begin() + (row - 1));
        fenetre_.push_back(std::move(derniere));
    }
    rowCount_ = ancienCompte - 1;
    row_ = std::min(row_, rowCount_ - 1);
}

LigneCommande TTableauCommande::Ligne(std::int32_t row) const {
    return {Cells(0, row), Cells(1, row), Cells(2, row)};
}

std::string QuestionSuppression(const TTableauCommande& tableau, std::int32_t row) {
    return "Voulez vous vraiment supprimer l element : " + tableau.Cells(0, row) + " - " + tableau.Cells(1, row) + " ?";
}
