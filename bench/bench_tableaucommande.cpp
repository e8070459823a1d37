// Cost of InsererLigne at several sizes and of SupprimerLigne at the top, middle and bottom of a large order.
// The last line printed is the ratio of the insertion cost at 100,000 lines to that at 1,000 lines, with its bound
// (RapportMaximal); the benchmark fails when the ratio is over it.

#include "bornes.h"
#include "tableaucommande.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>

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
        for (int i = 0; i < lot; ++i) {
            t.SupprimerLigne(1);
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
        for (int i = 0; i < lot; ++i) {
            t.InsererLigne(ligne);
        }
        state.ResumeTiming();
    }
    state.counters["ns/ligne"] = benchmark::Counter(static_cast<double>(state.iterations()) * lot,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SupprimerLigne)->Name("SupprimerLigne/100000/haut-milieu-bas")->Arg(0)->Arg(1)->Arg(2);

// Records the mean time per iteration of every run, so the ratio can be printed after the report.
class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            temps[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> temps;
};

// Bytes in use on the heap right now.
double memoireUtilisee() {
    return static_cast<double>(mallinfo2().uordblks);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);

    const double avant = memoireUtilisee();
    {
        const TTableauCommande t = tableauDe(100000);
        std::printf("heap for 100000 lines of 20-byte names: %.1f MiB\n", (memoireUtilisee() - avant) / 1048576.0);
    }
    benchmark::Shutdown();

    const double petit = rapport.temps["InsererLigne/1000"];
    const double grand = rapport.temps["InsererLigne/100000"];
    if (petit <= 0 || grand <= 0) {
        std::printf("order table insert cost ratio 100000/1000: unmeasured\n");
        return 1;
    }
    return bornes::auPlus("order table insert cost ratio 100000/1000", grand / petit, RapportMaximal, 2) ? 0 : 1;
}
