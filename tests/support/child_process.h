#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "support/scratch_folder.h"

/// A program that runs beside the test, in a folder of its own. If it outlives this, it is ended.
class ChildProcess {
public:
    /// `command` is one simple command of the shell.
    explicit ChildProcess(const std::string& command) {
        const std::string script = "cd '" + folder.path() + "' && exec " + command + " </dev/null 2>errors";
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) {
            throw std::runtime_error("cannot run " + command);
        }
        if (id == 0) {
            dup2(ends[1], STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        output = fdopen(ends[0], "r");
    }
    ~ChildProcess() {
        if (!status) kill(id, SIGTERM);
        std::fclose(output);
        wait();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its standard output; empty at the end.
    std::string readLine() {
        std::string line;
        for (int byte = 0; (byte = std::fgetc(output)) != EOF && byte != '\n';) {
            line += static_cast<char>(byte);
        }
        return line;
    }

    /// False when its standard output ends first.
    template <typename Value>
    bool read(std::span<Value> values) {
        return std::fread(values.data(), sizeof(Value), values.size(), output) == values.size();
    }

    /// Its exit status, or -1 when a signal ends it.
    int wait() {
        if (int raw = 0; !status) {
            status = waitpid(id, &raw, 0) == id && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        return *status;
    }

    std::string errors() const { return folder.read("errors"); }

    ScratchFolder folder;

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
    std::optional<int> status;
};
