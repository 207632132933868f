/*
 * Builds one content folder from the source folders on the command line, adding them all before
 * writing; it exits with 2 for wrong usage and 1 for a failed build.
 */
#include <exception>
#include <iostream>

#include "content/ContentBuilder.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: orvanta-content OUTPUT_FOLDER SOURCE_FOLDER...\n";
        return 2;
    }
    try {
        orvanta::ContentBuilder builder;
        for (int index = 2; index < argc; ++index) {
            builder.AddSource(argv[index]);
        }
        builder.Write(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "orvanta-content: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
