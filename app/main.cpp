#include "ensemblefenetres.h"
#include "tapplication.h"

int main(int argc, char** argv) {
    // From the very start: a session may end while the program is still starting.
    TApplication::intercepterLesSignaux();
    int code = 0;
    {
        TApplication application(argc, argv);
        const EnsembleFenetres fenetres(application);
        code = application.Run();
        TApplication::finirAuPlusTard(); // the end steps, as the windows and the application object are destroyed
    }
    TApplication::finTerminee();
    return code;
}
