#pragma once

#include "lignecommande.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// The order table: text cells by column and row, a row count, a current cell, and the three operations the
// windows perform on it. Row 0 is the header; rows 1 to RowCount - 1 are order lines, the newest at row 1.
//
// Every cell keeps its text whatever the row count: a text written beyond the shown rows, or hidden by a drop of
// the count, shows again when the count grows. The operations read exactly as their row-by-row copies would, but
// the three moving columns of rows 1 to RowCount live in a deque, so an insertion at the top costs the same
// whatever the size of the order and a removal costs no more than the rows it moves.
class TTableauCommande {
public:
    static constexpr std::int32_t ColCount = 5;
    // Name, quantity and unit price: the columns that move with their line.
    static constexpr std::int32_t ColonnesMobiles = 3;
    // The header texts fill columns 0 to 3, "Total" last; column 4 has none.
    static constexpr std::int32_t ColonnesEntete = 4;

    // The text EcrireEntete writes at the head of a column: empty for column 4 and beyond.
    [[nodiscard]] static std::string_view TexteEntete(std::int32_t col);

    [[nodiscard]] const std::string& Cells(std::int32_t col, std::int32_t row) const;
    // Negative indexes name no cell and are ignored.
    void SetCells(std::int32_t col, std::int32_t row, std::string texte);

    [[nodiscard]] std::int32_t RowCount() const { return m_rowCount; }
    // Never below 1; a current row beyond the new last row moves onto it; growing never moves it.
    void SetRowCount(std::int32_t n);

    [[nodiscard]] std::int32_t Col() const { return m_col; }
    [[nodiscard]] std::int32_t Row() const { return m_row; }
    // Moves the current cell, kept within the shown rows and columns.
    void SetCelluleCourante(std::int32_t col, std::int32_t row);

    void EcrireEntete();
    // Opens row 1 and writes the line there; every row below the header moves down by one.
    void InsererLigne(const LigneCommande& ligne);
    // Removes a shown row and closes the gap; a row outside the shown rows changes nothing.
    void SupprimerLigne(std::int32_t row);

    [[nodiscard]] LigneCommande Ligne(std::int32_t row) const;

private:
    using Rangee = std::array<std::string, ColonnesMobiles>;
    using Cle = std::pair<std::int32_t, std::int32_t>; // (row, column)

    [[nodiscard]] bool dansRangees(std::int32_t col, std::int32_t row) const {
        return col < ColonnesMobiles && row >= 1 && row <= m_rowCount;
    }
    void rangerAPart(std::int32_t row, Rangee&& rangee);
    [[nodiscard]] Rangee reprendreDAPart(std::int32_t row);

    // Columns 0-2 of rows 1..RowCount (the shown order lines and the first hidden row): *m_rangees[row - 1].
    // Rows are held by pointer so that closing a gap in the middle moves pointers, not texts.
    std::deque<std::unique_ptr<Rangee>> m_rangees = nouvellesRangees();
    static std::deque<std::unique_ptr<Rangee>> nouvellesRangees();
    // Every other non-empty cell.
    std::map<Cle, std::string> m_autres;
    std::int32_t m_rowCount = 1;
    std::int32_t m_col = 0;
    std::int32_t m_row = 0;
};

// The confirmation question for removing a row: names its film and quantity, never its price.
[[nodiscard]] std::string QuestionSuppression(const TTableauCommande& tableau, std::int32_t row);

// The first `octets` bytes of the removal list's text for the line in `row` (its LibelleLigne), read from the cells
// where they stand: the whole text when it is shorter. A long name costs only the bytes asked for.
[[nodiscard]] std::string DebutLibelle(const TTableauCommande& tableau, std::int32_t row, std::size_t octets);
