/*
 * Measures the two costly steps of a content update, comparing file lists and verifying files on
 * disk. The first benchmark builds its lists in memory and is fitted against their length. The
 * second writes real files under a temporary home, then times the app's own check and md5sum in
 * turn, so that both see the same files in each iteration.
 */
#include "platform/base/Files.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Md5.h"
#include "platform/services/Process.h"
#include "resources/content/ChangeList.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/ResourceCheck.h"
#include "resources/content/UpdateHelper.h"
#include "update/install/ContentInfoStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace orvanta {
namespace {

/// A third of the files each: up to date, outdated, and renamed.
void ChangeListOfFiles(benchmark::State& state) {
    FileList local;
    FileList server;
    for (int index = 0; index < state.range(); ++index) {
        // Index 3 gives the server "Picture3.PNG2" with the local hash, a rename; index 4 keeps
        // the path with another hash, outdated; index 5 matches in both. Of 1024 files, 342 are
        // renamed and 341 fall in each other group.
        const std::string path = fmt::format("Pictures/Gallery/Picture{}.PNG", index);
        local.push_back({path, platform::Md5::OfBytes(path)});
        server.push_back(
            {index % 3 == 0 ? path + "2" : path, index % 3 == 1 ? "changed" : local.back().hash});
    }
    // The ChangeList is built anew inside the loop, so its construction is timed together with the
    // query.
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChangeList(local, server).HasDuplicates());
    }
    state.SetComplexityN(state.range());
}

template <class Action>
double SecondsOf(Action action) {
    // The steady clock never goes back, so a change of the system time cannot distort a result.
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// 200 files of 256 KiB; the counter compares with md5sum on the same files.
void VerifyContent(benchmark::State& state) {
    // Declared before the runtime, the folder is removed only after the runtime has gone.
    const platform::TemporaryFolder home;
    const platform::Runtime runtime({.home = home.Path()});
    FileList files;
    std::string checklist;
    for (int index = 0; index < 200; ++index) {
        // Each file is filled with its own byte value, as 200 indices fit into a char without
        // repeating, so no two files share their content.
        const std::string bytes(256 << 10, static_cast<char>(index));
        files.push_back(
            {fmt::format("folder{}/file{}", index % 10, index), platform::Md5::OfBytes(bytes)});
        const std::string path = PersistentDataIO::GetContentPath(files.back().path);
        platform::WriteFileAtomically(path, bytes);
        // This is the line format that md5sum reads with --check: hash, two spaces, path.
        checklist += fmt::format("{}  {}\n", files.back().hash, path);
    }
    ContentInfoStore::Store("version", files);
    platform::WriteFileAtomically(home.Path() / "checklist", checklist);

    double own = 0;
    double md5sum = 0;
    for (auto _ : state) {
        // Clearing stays outside the timed part.
        UpdateHelper::ClearCachedFileList();
        const double seconds = SecondsOf([&] {
            if (!ResourceCheck::HasResources(true)) {
                state.SkipWithError("The content did not verify");
            }
        });
        state.SetIterationTime(seconds);
        own += seconds;
        md5sum += SecondsOf([&] {
            platform::Process::Run("md5sum", {"--check", "--quiet", home.Path() / "checklist"});
        });
    }
    // A ratio of the summed times: 0.5 s against 0.25 s gives 2, twice as slow as md5sum.
    state.counters["times_md5sum"] = own / md5sum;
}

// Fitted to a straight line, whose error is printed; 10000 files have to take less than 100 ms.
BENCHMARK(ChangeListOfFiles)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
// Manual time makes the reported figure the one given to SetIterationTime, which leaves out the
// md5sum run.
BENCHMARK(VerifyContent)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}
}
