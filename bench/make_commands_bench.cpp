// Prints the milliseconds that opening a script and assembling all of its
// commands take: "<open ms> <build ms> <commands>".

#include "vtutils.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_commands_bench SCRIPT COMMANDS\n");
        return 2;
    }
    // Text that is not a number gives 0, so the loop is skipped and only the opening is measured.
    const int32_t count = std::atoi(argv[2]);
    const auto opening = std::chrono::steady_clock::now();
    if (piInit(0, 1, argv[1], "", "", "") != 0) {
        std::fprintf(stderr, "%s\n", GetLastVTErrorMessage());
        return 1;
    }
    const double openMs = millisecondsSince(opening);

    // The second clock starts after the session is open, so the two times do not overlap.
    const auto building = std::chrono::steady_clock::now();
    size_t characters = 0;
    for (int32_t number = 1; number <= count; ++number) {
        const char *text = nullptr;
        if (MakeSQLCommand(number, &text) != 0) {
            std::fprintf(stderr, "%s\n", GetLastVTErrorMessage());
            return 1;
        }
        // The summed text lengths are printed as a fourth value, after the command count. The
        // strlen scan runs inside the timed loop and so counts towards the build time.
        characters += std::strlen(text);
    }
    // Taken before piDone, so that ending the session is not counted.
    const double buildMs = millisecondsSince(building);
    piDone();
    std::printf("%.1f %.1f %d %zu\n", openMs, buildMs, count, characters);
    return 0;
}
