// Cost of InsererLigne at several sizes and of SupprimerLigne at the top, middle and bottom of a large order, each
// batch checked to have inserted or removed every line (a run that did not fails the benchmark). Every case is
// repeated, the repetitions of all cases run in a random order, so that a change in the machine's load falls on all.
// Also the upkeep of the order's total as lines come and go, as the order's model keeps it: the line that leaves read
// from the table and taken out of the total, a line put in added to it, at 1,000 and at 100,000 lines, each batch
// checked to leave the total as it found it. The last lines printed are the ratios of the insertion cost and of the
// total's upkeep at 100,000 lines to those at 1,000 lines, the median of the repetitions' ratios, whose spread is
// printed, with their bound (RapportMaximal); the benchmark fails when a ratio is over it.

#include "bornes.h"
#include "montant.h"
#include "tableaucommande.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;

LigneCommande ligneType(int i) {
    return {"Film numéro " + std::to_string(100000 + i) + "xx", std::to_string(i % 9 + 1), "12,50"}; // 20-byte name
}

TTableauCommande tableauDe(int lignes) {
    TTableauCommande t;
    t.EcrireEntete();
    for (int i = 0; i < lignes; ++i) {
        t.InsererLigne(ligneType(i));
    }
    return t;
}

constexpr int lot = 100; // operations per timed iteration, so that pausing the timer costs little beside them

// Each timed iteration inserts a batch of lines into an order of the given size; the batch is removed again
// (untimed) so that the size stays put. Times are per line.
void BM_InsererLigne(benchmark::State& state) {
    const int lignes = static_cast<int>(state.range(0));
    TTableauCommande t = tableauDe(lignes);
    const LigneCommande ligne = ligneType(7);
    for (auto _ : state) {
        for (int i = 0; i < lot; ++i) {
            t.InsererLigne(ligne);
        }
        state.PauseTiming();
        const bool inseres = t.RowCount() == lignes + 1 + lot;
        for (int i = 0; i < lot; ++i) {
            t.SupprimerLigne(1);
        }
        if (!inseres || t.RowCount() != lignes + 1) {
            state.SkipWithError("the batch's lines were not all inserted");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["ns/ligne"] = benchmark::Counter(static_cast<double>(state.iterations()) * lot,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsererLigne)->Name("InsererLigne")->Arg(1000)->Arg(10000)->Arg(100000);

// Where: 0 top (row 1), 1 middle, 2 bottom (last row).
void BM_SupprimerLigne(benchmark::State& state) {
    const int lignes = 100000;
    TTableauCommande t = tableauDe(lignes);
    const LigneCommande ligne = ligneType(3);
    for (auto _ : state) {
        for (int i = 0; i < lot; ++i) {
            const int compte = t.RowCount();
            t.SupprimerLigne(state.range(0) == 0 ? 1 : state.range(0) == 1 ? compte / 2 : compte - 1);
        }
        state.PauseTiming();
        const bool retirees = t.RowCount() == lignes + 1 - lot;
        for (int i = 0; i < lot; ++i) {
            t.InsererLigne(ligne);
        }
        if (!retirees || t.RowCount() != lignes + 1) {
            state.SkipWithError("the batch's lines were not all removed");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["ns/ligne"] = benchmark::Counter(static_cast<double>(state.iterations()) * lot,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SupprimerLigne)->Name("SupprimerLigne/100000/haut-milieu-bas")->Arg(0)->Arg(1)->Arg(2);

// Each timed iteration takes a batch of lines out of the total, read from rows spread over the whole table as a
// removal anywhere would read them, and puts as many in; the total must come back to what it was.
void BM_TotalCommande(benchmark::State& state) {
    const int lignes = static_cast<int>(state.range(0));
    const TTableauCommande t = tableauDe(lignes);
    TotalCommande total;
    for (int row = 1; row < t.RowCount(); ++row) {
        total.ajouter(t.Ligne(row));
    }
    const TotalCommande avant = total;
    const int pas = std::max(1, lignes / lot);
    for (auto _ : state) {
        for (int i = 0; i < lot; ++i) {
            const LigneCommande sortante = t.Ligne(1 + (i * pas) % lignes);
            total.retirer(sortante);
            total.ajouter(sortante);
        }
        if (!(total == avant)) {
            state.SkipWithError("the total did not come back to what it was");
            break;
        }
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_TotalCommande)->Name("TotalCommande")->Arg(1000)->Arg(100000);

constexpr int Repetitions = 7;
constexpr const char* TempsParRepetition = "0.2"; // seconds timed, at least, in each repetition of a case

// Records the mean time per iteration of every repetition of every case, so the ratio can be printed after the
// report, and whether a run failed.
class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                echecs = true;
            } else if (run.run_type == Run::RT_Iteration) {
                temps[run.benchmark_name()][run.repetition_index] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, std::map<std::int64_t, double>> temps;
    bool echecs = false;
};

// Bytes in use on the heap right now.
double memoireUtilisee() {
    return static_cast<double>(mallinfo2().uordblks);
}

} // namespace

int main(int argc, char** argv) {
    // Repeated, in a random order across cases, unless told otherwise on the command line.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(Repetitions);
    std::string melange = "--benchmark_enable_random_interleaving=true";
    std::string temps = std::string("--benchmark_min_time=") + TempsParRepetition;
    arguments.insert(arguments.begin() + 1, {repetitions.data(), melange.data(), temps.data()});
    int n = static_cast<int>(arguments.size());
    benchmark::Initialize(&n, arguments.data());
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);

    const double avant = memoireUtilisee();
    {
        const TTableauCommande t = tableauDe(100000);
        std::printf("heap for 100000 lines of 20-byte names: %.1f MiB\n", (memoireUtilisee() - avant) / 1048576.0);
    }
    benchmark::Shutdown();

    if (rapport.echecs) {
        std::printf("a batch did not insert or remove all its lines\n");
        return 2;
    }
    bool tenu = true;
    for (const auto& [cas, figure] : {std::pair{"InsererLigne", "order table insert"},
                                      std::pair{"TotalCommande", "order total upkeep"}}) {
        std::vector<double> rapports;
        const auto& petits = rapport.temps[std::string(cas) + "/1000"];
        const auto& grands = rapport.temps[std::string(cas) + "/100000"];
        for (const auto& [repetition, petit] : petits) {
            if (const auto grand = grands.find(repetition); grand != grands.end() && petit > 0) {
                rapports.push_back(grand->second / petit);
            }
        }
        const std::string nom = std::string(figure) + " cost ratio 100000/1000";
        if (rapports.empty()) {
            std::printf("%s: unmeasured\n", nom.c_str());
            return 2;
        }
        bornes::etendue(std::string(figure) + ", ratio 100000/1000 of a repetition", rapports, 2);
        tenu = bornes::auPlus(nom, bornes::mediane(rapports), RapportMaximal, 2) && tenu;
    }
    return tenu ? 0 : 1;
}
