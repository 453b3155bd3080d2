#include <cstring>
#include <iostream>

#include "tools/batch.h"

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << gear::batch::helpText();
        return 0;
    }
    if (argc != 1) {
        std::cerr << "gearcalc-batch takes no arguments apart from --help; it reads JSON Lines on standard input.\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    return gear::batch::run(std::cin, std::cout);
}
