/*
 * Passes the arguments after the program's name to runProgram().
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    return pantry::runProgram({argv + 1, argv + argc});
}
