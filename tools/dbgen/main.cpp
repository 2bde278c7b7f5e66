/*
 * Parses the command line into generator options and runs the generator with them; unusable
 * options end the program with EXIT_USAGE instead.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/dbgen/Generator.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = Kestrova::DbGen::Generator::ParseArguments(args, std::cerr);
    if (!options) {
        return Kestrova::DbGen::Generator::EXIT_USAGE;
    }
    return Kestrova::DbGen::Generator::Run(*options, std::cout, std::cerr);
}
