#pragma once

#include <QString>

// The system's print service (CUPS), which the program hands a finished document to. libcups is loaded when the first
// document goes out, not at start-up: it brings the network and security libraries with it, which the program would
// otherwise load for nothing each time it starts.
namespace servicecups {

struct Options {
    int copies = 1;
    bool assemblees = true; // copies printed whole, one after the other
    QString faces;          // "one-sided", "two-sided-long-edge", "two-sided-short-edge"; empty: the queue's own
    QString format;         // the paper's name for the service ("iso_a4_210x297mm", "A4"); empty: the queue's own
};

// Sends the PDF file `fichier` to the queue `file` as a job titled `titre`. Empty when the service took the job; else,
// in French, why it did not.
[[nodiscard]] QString envoyer(const QString& fichier, const QString& file, const QString& titre,
                              const Options& options);

} // namespace servicecups
