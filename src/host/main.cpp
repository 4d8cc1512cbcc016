/*
 * Hands the command line to main_entry and returns its exit code.
 */
#include "host/commands.hpp"

int main(int argc, char** argv) { return sitework::host::main_entry(argc, argv); }
