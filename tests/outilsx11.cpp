#include "outilsx11.h"

#include <QGuiApplication>

namespace outils {

void TestFenetresX::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

} // namespace outils
