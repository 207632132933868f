#include <exception>
#include <iostream>
#include <string_view>

#include "sample/house/House.h"
#include "sample/kit/GlbWriter.h"

int main(int argc, char** argv) {
    using namespace orvanta::sample;
    if (argc != 3 || std::string_view(argv[1]) != "models") {
        std::cerr << "usage: orvanta-sample models FOLDER\n";
        return 2;
    }
    try {
        WriteGlb(MakeHouseWorld(), std::filesystem::path(argv[2]) / "house.glb");
    } catch (const std::exception& error) {
        std::cerr << "orvanta-sample: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
