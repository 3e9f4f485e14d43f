/*
 * Looks up the named recipe first, so an unknown name fails before any drawing.
 */
#include "font/font_maker.h"
#include "sheet/command.h"

int main(int argc, char** argv) {
    return quorvel::runCommand(argc == 4, "make-font NAME TRUETYPE-FILE OUTPUT",
                               [&] { quorvel::makeFont(quorvel::fontRecipe(argv[1]), argv[2], argv[3]); });
}
