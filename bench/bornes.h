#pragma once

#include <string_view>

// Each benchmark prints every figure it checks on one line of a fixed form, `<figure>: <value> (bound <bound>)`,
// the only lines scripts/mesurer.sh reads. A figure is judged as it is printed, at the precision shown, so that the
// line a reader sees and the benchmark's verdict never disagree: a number holds when it is not over its bound, a
// yes-or-no check when it says yes.
namespace bornes {

// Prints the figure with `decimales` digits after the point and its bound as short as it reads at that precision;
// true when the value as printed is not over the bound as printed.
bool auPlus(std::string_view figure, double valeur, double borne, int decimales);

// Prints the check as `yes` or `no`, its bound being `yes`; returns `tenu`.
bool oui(std::string_view figure, bool tenu);

} // namespace bornes
