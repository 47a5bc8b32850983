// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry. With options it runs the command line; without, it loads the
// windows module (beside the program in the build tree, in ../lib/beltsizer/ once
// installed) and runs the windows. Nothing here uses the window toolkit.
#include "cli/command_line.h"

#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr const char* kModuleName = "beltsizer-windows.so";

// The folder of the running program, from /proc/self/exe.
std::string programFolder() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) {
        return ".";
    }
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int runWindowsModule(int argc, char** argv) {
    const std::string folder = programFolder();
    void* module = nullptr;
    for (const std::string& candidate :
         {folder + "/" + kModuleName, folder + "/../lib/beltsizer/" + kModuleName}) {
        module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr) {
            break;
        }
    }
    if (module == nullptr) {
        std::fprintf(stderr, "beltsizer: cannot load the windows: %s\n", ::dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "beltsizer_run_windows"));
    if (entry == nullptr) {
        std::fprintf(stderr, "beltsizer: cannot load the windows: %s\n", ::dlerror());
        return 1;
    }
    // The module stays loaded until the process ends.
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    if (beltsizer::cli::hasOptions(argc, argv)) {
        return beltsizer::cli::commandLineMain(argc, argv);
    }
    return runWindowsModule(argc, argv);
}
