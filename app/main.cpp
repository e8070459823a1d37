#include "ensemblefenetres.h"
#include "tapplication.h"

int main(int argc, char** argv) {
    // From the very start: a session may end while the program is still starting.
    TApplication::intercepterLesSignaux();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    return application.Run();
}
