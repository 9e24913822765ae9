/*
 * Hands the command line to Run_Application and returns its exit status.
 */
#include "host/application.h"

int main(int argc, char** argv) { return kestrilon::Run_Application(argc, argv); }
