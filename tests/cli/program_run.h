// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program as a child process: its arguments, environment, folder and file
// size limit chosen, its standard input a pipe the test writes, its standard output and
// error kept in files (or the output sent to a path such as /dev/full).
#pragma once

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace beltsizer::cli {

struct ProgramSetup {
    std::vector<std::string> args{};                         // without the program name
    std::map<std::string, std::optional<std::string>> env{}; // nullopt: unset
    std::string folder{};                                    // the child's current folder
    std::string stdoutPath{};                                // empty: kept in a file
    rlim_t fileSizeLimit = RLIM_INFINITY;
    std::vector<std::string> prefix{}; // run through this command (e.g. unshare)
};

class ProgramRun {
public:
    ProgramRun(const std::string& program, const ProgramSetup& setup, const std::string& scratch)
        : outPath_(scratch + "/stdout.txt"), errPath_(scratch + "/stderr.txt") {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<std::string> words = setup.prefix;
        words.push_back(program);
        words.insert(words.end(), setup.args.begin(), setup.args.end());
        const std::string out = setup.stdoutPath.empty() ? outPath_ : setup.stdoutPath;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeFds[0], STDIN_FILENO);
            const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(outFd, STDOUT_FILENO);
            ::dup2(errFd, STDERR_FILENO);
            // Signals as a shell started from a terminal leaves them, whatever the test
            // runner's were.
            for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE}) {
                std::signal(signal, SIG_DFL);
            }
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const rlimit limit{setup.fileSizeLimit, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            for (const auto& [name, value] : setup.env) {
                if (value) {
                    ::setenv(name.c_str(), value->c_str(), 1);
                } else {
                    ::unsetenv(name.c_str());
                }
            }
            if (!setup.folder.empty() && ::chdir(setup.folder.c_str()) != 0) {
                ::_exit(120);
            }
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[0]);
        input_ = pipeFds[1];
    }
    ~ProgramRun() {
        closeInput();
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Writes to the program's standard input; false once it stops reading.
    bool feed(const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(input_, text.data() + done, text.size() - done);
            if (n <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    void closeInput() {
        if (input_ >= 0) {
            ::close(input_);
            input_ = -1;
        }
    }
    void signal(int number) { ::kill(pid_, number); }
    // The wait status (as waitpid gives it).
    int wait() {
        closeInput();
        if (status_ < 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = status;
        }
        return status_;
    }
    // Whether the program has ended (it is then waited for).
    bool done() {
        int status = 0;
        if (status_ < 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        }
        return status_ >= 0;
    }
    // The exit status, or 128 + the signal that ended it.
    int exitCode() {
        const int status = wait();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string out() const { return readAll(outPath_); }
    std::string err() const { return readAll(errPath_); }

private:
    static std::string readAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string outPath_;
    std::string errPath_;
    pid_t pid_ = -1;
    int input_ = -1;
    int status_ = -1;
};

} // namespace beltsizer::cli
