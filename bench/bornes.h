#pragma once

#include <string_view>
#include <vector>

// Each benchmark prints every figure it checks on one line of a fixed form, `<figure>: <value> (bound <bound>)`,
// the only lines scripts/mesurer.sh reads. The figure's measured value is what holds its bound or not; it is printed
// with as many digits as it takes for the printed value to give the same verdict (16.74 over 16.7 reads 16.74, not
// 16.7), so that the line a reader sees, the script's table and the benchmark's verdict never disagree. A yes-or-no
// check holds when it says yes.
namespace bornes {

// Prints the figure with at least `decimales` digits after the point and its bound as it is written; true when the
// value is not over the bound.
bool auPlus(std::string_view figure, double valeur, double borne, int decimales);

// Prints the check as `yes` or `no`, its bound being `yes`; returns `tenu`.
bool oui(std::string_view figure, bool tenu);

// What a figure is taken from, over its repeats (launches, parts, runs).
[[nodiscard]] double mediane(std::vector<double> valeurs);
// The nearest-rank percentile: the smallest value that `centieme` per cent of the values do not exceed.
[[nodiscard]] double centile(std::vector<double> valeurs, double centieme);
// Prints, indented, how a figure spread over its repeats: lowest, quartiles, median and highest.
void etendue(std::string_view figure, std::vector<double> valeurs, int decimales);

} // namespace bornes
