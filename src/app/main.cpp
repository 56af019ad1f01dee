// Kelvaro's entry point: the program's run (Program.h) and its status.
#include "Program.h"

int main(int argc, char** argv) { return kelvaro::RunProgram(argc, argv); }
