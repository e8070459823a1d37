// The program as app/main.cpp starts it, with a probe that reports the welcome window's first paint.

#include "bienvenue.h"
#include "ensemblefenetres.h"
#include "premierepeinture.h"
#include "tapplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    premierepeinture::guetter(Ubienvenue);
    return application.Run();
}
