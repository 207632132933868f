/*
 * Turns the command line into one of two jobs, writing the house world as a GLB or writing the
 * sample source, and reports the outcome as the exit code.
 */
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "sample/SampleSource.h"
#include "sample/house/House.h"
#include "sample/kit/GlbWriter.h"

int main(int argc, char** argv) {
    using namespace orvanta::sample;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "house") {
            WriteGlb(MakeHouseWorld(), arguments[1]);
        } else if (arguments.size() == 3 && arguments[0] == "source") {
            WriteSampleSource(arguments[1], arguments[2]);
        } else {
            std::cerr << "usage: orvanta-sample house FILE.glb\n"
                         "       orvanta-sample source SAMPLE_FOLDER OUTPUT_FOLDER\n";
            // A wrong command line exits with 2, a job that throws with 1, so scripts can tell
            // them apart.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "orvanta-sample: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
