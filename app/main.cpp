#include "ensemblefenetres.h"
#include "tapplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    return application.Run();
}
