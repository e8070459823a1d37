/*
 * Lists the icon sizes, smallest first, built afresh on each call.
 */
#include "images.h"

QList<int> images::taillesIcone() {
    return {16, 32, 48, 64, 128, 256};
}
