#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace orvanta {
namespace {

constexpr int kMissed = 3;
constexpr std::size_t kBlockSize = 24;
constexpr std::uintptr_t kPage = 4096;
// The leak checker takes the 16 bytes before a thread-local block that starts here for a header of
// the C library's, and reads a bogus start from them.
constexpr std::uintptr_t kMisreadOffset = 16;

std::array<void*, 512> kept;

// In a forked child: loads the library after `shift` allocations of its block's size, and ends the
// process with the leak check if its block starts where the checker misreads it, else at once.
[[noreturn]] void LoadAndEnd(std::size_t shift) {
    for (std::size_t i = 0; i < shift; ++i) {
        kept.at(i) = std::malloc(kBlockSize);
    }
    void* library = dlopen(ORVANTA_LATE_LIBRARY, RTLD_NOW);
    const auto block =
        library ? reinterpret_cast<char* (*)()>(dlsym(library, "LateThreadLocalBlock")) : nullptr;
    if (!block || reinterpret_cast<std::uintptr_t>(block()) % kPage != kMisreadOffset) {
        _exit(kMissed);
    }
    std::exit(EXIT_SUCCESS);
}

TEST(LeakCheckAtExit, SurvivesTheThreadLocalsOfALibraryLoadedLate) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Only the address sanitizer checks for leaks at exit";
#endif
    // Blocks of one size follow each other, so some shift puts the library's where it is misread.
    bool placed = false;
    for (std::size_t shift = 0; shift < kept.size() && !placed; ++shift) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LoadAndEnd(shift);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) != kMissed) {
            placed = true;
            EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the leak check failed";
        }
    }
    EXPECT_TRUE(placed) << "no shift put the library's block where the checker misreads it";
}

}
}
