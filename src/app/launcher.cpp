// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry. With options it runs the command line; without, it loads the
// windows module (beside the program in the build tree, in the library folder once
// installed, both found from the program's own path) and runs the windows. Nothing here
// uses the window toolkit.
#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/window_arguments.h"
#include "files/program_folder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>

namespace {

constexpr const char* kModuleName = "beltsizer-windows.so";

// The windows module, loaded once; null after saying why it cannot be loaded.
void* windowsModule() {
    static void* module = []() -> void* {
        const std::optional<std::string> folder = beltsizer::files::programFolder();
        if (!folder) {
            std::fputs("beltsizer: cannot load the windows: the program's own folder is unknown "
                       "(/proc/self/exe cannot be read)\n",
                       stderr);
            return nullptr;
        }
        void* loaded = nullptr;
        for (const std::string& candidate :
             {*folder + "/" + kModuleName, *folder + "/" BELTSIZER_MODULE_DIR "/" + kModuleName}) {
            loaded = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (loaded != nullptr) {
                break;
            }
        }
        if (loaded == nullptr) {
            std::fprintf(stderr, "beltsizer: cannot load the windows: %s\n", ::dlerror());
        }
        return loaded;
    }();
    return module;
}

// An entry of the windows module, or null after saying why. The module stays loaded
// until the process ends.
template <typename Entry> Entry windowsEntry(const char* name) {
    void* module = windowsModule();
    if (module == nullptr) {
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, name));
    if (entry == nullptr) {
        std::fprintf(stderr, "beltsizer: cannot load the windows: %s\n", ::dlerror());
    }
    return entry;
}

int runWindowsModule(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!beltsizer::cli::hasDisplay(args, &std::getenv)) {
        std::fprintf(stderr, "%s\n", beltsizer::cli::noDisplayMessage().data());
        return beltsizer::cli::kExitUsage;
    }
    const auto entry = windowsEntry<int (*)(int, char**)>("beltsizer_run_windows");
    return entry != nullptr ? entry(argc, argv) : 1;
}

// --report: the report is drawn by the windows module's code, on no display.
int writeReportThroughModule(const beltsizer::cli::Options& options, std::ostream& err) {
    using Entry = int (*)(const beltsizer::cli::Options*, std::ostream*);
    const auto entry = windowsEntry<Entry>("beltsizer_write_report");
    return entry != nullptr ? entry(&options, &err) : beltsizer::cli::kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    if (beltsizer::cli::hasOptions(argc, argv)) {
        return beltsizer::cli::commandLineMain(argc, argv, &writeReportThroughModule);
    }
    return runWindowsModule(argc, argv);
}
