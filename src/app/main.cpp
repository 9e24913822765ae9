/*
 * Handles closed standard descriptors first, then returns the application's result as exit status.
 */
#include "core/start/application.h"
#include "core/system/standard_descriptors.h"

int main(int argc, char** argv) {
    kestrilon::Fill_Closed_Standard_Descriptors();
    return kestrilon::Run_Application(argc, argv);
}
