// The yardstick for start-up: a bare Qt program that shows one window holding one 800 x 532 JPEG.

#include "images.h"
#include "premierepeinture.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel image;
    image.setPixmap(QPixmap(images::accueil));
    image.show();
    premierepeinture::guetter(&image);
    return QApplication::exec();
}
