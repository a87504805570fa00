// Starts the program and the floor program alternately, each with the first-paint probe preloaded,
// and prints the medians of the time to the first paint and of the idle resident memory, the
// program's ratios to the floor, and the timeline of the start: the median time of each step the
// probe notes. The platform (QT_QPA_PLATFORM, DISPLAY) is the caller's environment.
// Usage: quenlor_startup_bench PROBE PROGRAM WINDOW FLOOR [RUNS]

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each run is a child process whose standard output is a pipe: runOnce spawns it, collects its
// lines of key and number until the pipe closes, and turns them into a Sample. The times in the
// report are subtracted from a start time read here, so they must come from the same monotonic
// clock. A row's index in steps is also its index in stepMs and in the per-step vectors of main,
// which ties the parsing to the printed timeline. A failed run ends the whole benchmark through
// fail, so medians are printed only when every run gave a full report.
extern char** environ;

namespace {

// The steps of the start the probe notes, in their order, with their report keys.
const char* const steps[][2] = {
    {"application made", "application-ns"}, {"window polished", "polished-ns"},
    {"window shown", "shown-ns"},           {"window exposed", "exposed-ns"},
    {"paint started", "paint-started-ns"},  {"paint done", "first-paint-ns"},
};
constexpr std::size_t stepCount = std::size(steps);

// One run's figures; firstPaintMs is the last entry of stepMs, so the first-paint row must stay
// last in steps.
struct Sample {
    double firstPaintMs;
    double idleMib;
    std::vector<double> stepMs;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The caller's environment with the probe preloaded, watching the given window.
std::vector<std::string> probedEnvironment(const std::string& probe, const std::string& window) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        // Inherited values are dropped, so the child gets one LD_PRELOAD and the floor never sees
        // a window name. The lengths 11 and 21 include the "=", so a longer name such as
        // LD_PRELOAD_X is kept.
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*entry, "QUENLOR_PROBE_WINDOW=", 21) != 0) {
            entries.emplace_back(*entry);
        }
    }
    entries.push_back("LD_PRELOAD=" + probe);
    if (!window.empty()) {
        entries.push_back("QUENLOR_PROBE_WINDOW=" + window);
    }
    return entries;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "quenlor_startup_bench: %s\n", what.c_str());
    std::exit(1);
}

Sample runOnce(const std::string& program, const std::vector<std::string>& environment) {
    int output[2];
    if (pipe(output) != 0) {
        fail(std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these actions in the order added, so the duplication must come before the
    // pipe's own descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Qt's start-up notes would drown the table; a failed run shows in its missing report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        // The pointers borrow the strings of environment, which must stay unchanged until the
        // spawn returns.
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t pid = 0;
    // Read before the spawn, so the cost of creating the process counts in every step.
    const long long started = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, the read loop below can never see the end of the
    // output.
    close(output[1]);
    if (spawned != 0) {
        fail(program + ": " + std::strerror(spawned));
    }

    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    int status = 0;
    // Waiting comes after reading: a child blocked on a full pipe would otherwise never exit.
    waitpid(pid, &status, 0);

    std::map<std::string, long long> values;
    char key[64];
    long long value = 0;
    // Parsing stops at the first line that is not a key and a number; a repeated key keeps its
    // last value.
    for (const char* line = report.c_str(); std::sscanf(line, "%63s %lld", key, &value) == 2;) {
        values[key] = value;
        line = std::strchr(line, '\n');
        if (!line) {
            break;
        }
        ++line;
    }
    for (const auto& step : steps) {
        // Checked first because operator[] would quietly insert 0 for a missing key. The status
        // printed is the raw one from waitpid, so on Linux exit code 1 appears as 256.
        if (!values.count(step[1])) {
            fail(program + " ended without a full report (status " + std::to_string(status) + ")");
        }
    }
    if (!values.count("rss-idle-kib")) {
        fail(program + " ended before its idle memory was read");
    }
    std::vector<double> stepMs;
    for (const auto& step : steps) {
        // A start at 1,000,000,000 and a step at 1,085,500,000 give 85.5 ms.
        stepMs.push_back(static_cast<double>(values[step[1]] - started) / 1e6);
    }
    return {stepMs.back(), static_cast<double>(values["rss-idle-kib"]) / 1024.0, stepMs};
}

// Sorts its own copy and needs at least one value: {3, 1, 2} gives 2, {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5 || argc > 6) {
        std::fprintf(stderr, "usage: %s PROBE PROGRAM WINDOW FLOOR [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string probe = argv[1], program = argv[2], window = argv[3], floor = argv[4];
    // Text without a leading number becomes 0 and is refused below, which also keeps the vectors
    // given to median from being empty.
    const int runs = argc == 6 ? std::atoi(argv[5]) : 21;
    if (runs < 1) {
        fail("RUNS must be positive");
    }
    const std::vector<std::string> programEnvironment = probedEnvironment(probe, window);
    const std::vector<std::string> floorEnvironment = probedEnvironment(probe, {});

    std::vector<double> programMs, programMib, floorMs, floorMib;
    std::vector<std::vector<double>> programSteps(stepCount), floorSteps(stepCount);
    for (int run = 0; run < runs; ++run) {
        // Alternating which goes first keeps a warm-up or a drift from favouring either.
        for (int turn = 0; turn < 2; ++turn) {
            // Run 0 starts the program first, run 1 the floor, and so on.
            if ((run + turn) % 2 == 0) {
                const Sample s = runOnce(program, programEnvironment);
                programMs.push_back(s.firstPaintMs);
                programMib.push_back(s.idleMib);
                for (std::size_t i = 0; i < stepCount; ++i) {
                    programSteps[i].push_back(s.stepMs[i]);
                }
            } else {
                const Sample s = runOnce(floor, floorEnvironment);
                floorMs.push_back(s.firstPaintMs);
                floorMib.push_back(s.idleMib);
                for (std::size_t i = 0; i < stepCount; ++i) {
                    floorSteps[i].push_back(s.stepMs[i]);
                }
            }
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, medians of %d runs each\n", platform ? platform : "(default)", runs);
    std::printf("%-10s %16s %16s\n", "", "first paint ms", "idle memory MiB");
    std::printf("%-10s %16.1f %16.1f\n", "floor", median(floorMs), median(floorMib));
    std::printf("%-10s %16.1f %16.1f\n", "program", median(programMs), median(programMib));
    // A ratio of the two medians, not a median of ratios run by run.
    std::printf("%-10s %16.2f %16.2f\n", "ratio", median(programMs) / median(floorMs),
                median(programMib) / median(floorMib));
    std::printf("\ntimeline, ms from the start of the process\n%-18s %9s %9s\n", "", "floor",
                "program");
    // Each step has its own median, so neighbouring rows may come from different runs.
    for (std::size_t i = 0; i < stepCount; ++i) {
        std::printf("%-18s %9.1f %9.1f\n", steps[i][0], median(floorSteps[i]),
                    median(programSteps[i]));
    }
    return 0;
}
