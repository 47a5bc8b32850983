// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up launcher: starts each program many times in turn, and for every start takes
//   - the start-up time: from just before the process is created until the program
//     reports its first frame ("first-frame <ns>" on stdout, CLOCK_MONOTONIC, written by
//     first_frame.cpp once the first exposed window has been painted);
//   - the peak memory: the process's maximum resident set size (wait4's rusage).
// Prints the median, minimum and maximum of each, and each program's medians as ratios
// to the first program's.
//
//   bench_startup_launch RUNS WARMUP NAME=PROGRAM [NAME=PROGRAM ...]
//
// Programs run one after the other within each round, so a slow phase of the machine
// hits all of them alike; the first WARMUP rounds are not counted.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startupMs;
    std::vector<double> peakMiB;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start: true with the two figures, false when the program failed or hung.
bool startOnce(const Program& program, double& startupMs, double& peakMiB) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};
    pid_t pid = 0;
    const long long started = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.path.c_str(), std::strerror(spawned));
        return false;
    }

    // Reads until the program closes its output (it ends right after the first frame).
    std::string output;
    bool ended = false;
    const long long deadline = started + 30LL * 1000000000LL;
    while (!ended) {
        const long long left = (deadline - monotonicNanoseconds()) / 1000000;
        if (left <= 0)
            break;
        pollfd wait{out[0], POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left)) <= 0)
            break;
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            ended = true;
        else
            output.append(buffer, static_cast<std::size_t>(got));
    }
    long long frame = -1;
    const std::size_t at = output.find("first-frame ");
    if (at != std::string::npos)
        frame = std::atoll(output.c_str() + at + 12);
    if (!ended)
        kill(pid, SIGKILL);
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (frame < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first frame or a failed exit (status %d)\n",
                     program.name.c_str(), status);
        return false;
    }
    startupMs = static_cast<double>(frame - started) / 1e6;
    peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS WARMUP NAME=PROGRAM [NAME=PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::string spec = argv[i];
        const std::size_t eq = spec.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "expected NAME=PROGRAM, got %s\n", argv[i]);
            return 2;
        }
        programs.push_back({spec.substr(0, eq), spec.substr(eq + 1), {}, {}});
    }

    for (int round = 0; round < warmup + runs; ++round) {
        for (Program& program : programs) {
            double ms = 0;
            double mib = 0;
            if (!startOnce(program, ms, mib))
                return 1;
            if (round >= warmup) {
                program.startupMs.push_back(ms);
                program.peakMiB.push_back(mib);
            }
        }
    }

    std::printf("%d starts each (after %d warm-up starts)\n", runs, warmup);
    std::printf("%-10s %28s %28s\n", "", "start-up to first frame (ms)",
                "peak resident memory (MiB)");
    std::printf("%-10s %9s %9s %9s %9s %9s %9s\n", "program", "median", "min", "max", "median",
                "min", "max");
    for (const Program& program : programs) {
        std::printf("%-10s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", program.name.c_str(),
                    median(program.startupMs),
                    *std::min_element(program.startupMs.begin(), program.startupMs.end()),
                    *std::max_element(program.startupMs.begin(), program.startupMs.end()),
                    median(program.peakMiB),
                    *std::min_element(program.peakMiB.begin(), program.peakMiB.end()),
                    *std::max_element(program.peakMiB.begin(), program.peakMiB.end()));
    }
    const Program& base = programs.front();
    for (std::size_t i = 1; i < programs.size(); ++i) {
        std::printf("ratio %s / %s: start-up %.2f x, peak memory %.2f x\n",
                    programs[i].name.c_str(), base.name.c_str(),
                    median(programs[i].startupMs) / median(base.startupMs),
                    median(programs[i].peakMiB) / median(base.peakMiB));
    }
    return 0;
}
