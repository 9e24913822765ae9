#pragma once
// One Qt application object for the whole test process (fonts, images,
// widgets and sockets need it); created on first use and kept.
#include <QApplication>

namespace kestrilon {

inline void Ensure_Test_Application() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kestrilon_unit_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace kestrilon
