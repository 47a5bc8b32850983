// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/temporary_files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

namespace beltsizer::files {

namespace {

// Keeps a fixed table of paths that a signal handler can walk and delete without allocating or
// locking. Registration fills a free slot under a mutex and publishes it through the slot's atomic
// flag; the handler touches just the slots whose flag is set. Handlers go in on the first
// registration that gets past the length check, and a Hold delays the signals while the disk and
// the table disagree.
constexpr std::array<int, 4> kSignals{SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
constexpr std::size_t kSlots = 8;

struct Slot {
    char path[PATH_MAX];
    bool folder = false;
    std::atomic<bool> used{false};
};

std::array<Slot, kSlots> slots;
std::mutex registryMutex;

static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

extern "C" void removeTemporariesAndEnd(int signal) {
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.used.load(std::memory_order_acquire)) {
            if (slot.folder) {
                ::rmdir(slot.path);
            } else {
                ::unlink(slot.path);
            }
        }
    }
    // The default action, now: the signal is delivered again as this handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

void installHandlers() {
    for (const int signal : kSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO) != 0) {
            continue; // ignored or handled by someone else: theirs stays
        }
        struct sigaction ours {};
        ours.sa_handler = &removeTemporariesAndEnd;
        // The four signals are blocked while the handler runs, so a SIGTERM arriving during the
        // clean-up for SIGINT cannot cut the loop short.
        sigemptyset(&ours.sa_mask);
        for (const int other : kSignals) {
            sigaddset(&ours.sa_mask, other);
        }
        ours.sa_flags = SA_RESTART;
        ::sigaction(signal, &ours, nullptr);
    }
}

} // namespace

int TemporaryFiles::add(std::string_view path) {
    return addEntry(path, false);
}

int TemporaryFiles::addFolder(std::string_view path) {
    return addEntry(path, true);
}

int TemporaryFiles::addEntry(std::string_view path, bool folder) {
    // A path of exactly PATH_MAX bytes is refused too, because the slot also has to hold the
    // terminating zero.
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    const std::lock_guard lock(registryMutex);
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
    for (std::size_t i = 0; i < kSlots; ++i) {
        Slot& slot = slots[i];
        if (!slot.used.load(std::memory_order_relaxed)) {
            // The path and the kind are complete before the flag is set with release order. A
            // handler that interrupts this copy halfway finds the flag still clear and skips the
            // slot.
            std::memcpy(slot.path, path.data(), path.size());
            slot.path[path.size()] = '\0';
            slot.folder = folder;
            slot.used.store(true, std::memory_order_release);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TemporaryFiles::remove(int slot) {
    // The -1 of a failed registration may be passed here without a check by the caller.
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) {
        return;
    }
    const std::lock_guard lock(registryMutex);
    // This frees the slot for reuse and leaves the file on disk alone.
    slots[static_cast<std::size_t>(slot)].used.store(false, std::memory_order_release);
}

TemporaryFiles::Hold::Hold() {
    sigset_t block;
    sigemptyset(&block);
    for (const int signal : kSignals) {
        sigaddset(&block, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &block, &saved_);
}

// Puts back the mask found at construction instead of unblocking the signals, so nested Holds work
// and a signal the caller had blocked stays blocked.
TemporaryFiles::Hold::~Hold() {
    ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

} // namespace beltsizer::files
