/*
 * Hands the two path arguments to the packer and reports through its exit status.
 */
#include "atlas/packer.h"
#include "sheet/command.h"

int main(int argc, char** argv) {
    return quorvel::runCommand(argc == 3, "pack-atlas PICTURES OUTPUT",
                               [&] { quorvel::packAtlases(argv[1], argv[2]); });
}
