#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Error.h"

namespace Tarvo {

/// Sets an environment variable, and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

/// An X server of its own, on which windows open and xdotool acts for as long as this exists.
class VirtualDisplay {
public:
    VirtualDisplay() : display_("DISPLAY", StartServer()) {}
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    /// The server picks a free number, and writes it to the pipe once it is ready.
    std::string StartServer() {
        int channel[2];
        if (pipe(channel) != 0) Fail("cannot make a pipe");
        const std::string descriptor = std::to_string(channel[1]);
        server_ = fork();
        if (server_ < 0) Fail("cannot start a process");
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-noreset", nullptr);
            _exit(1);
        }
        close(channel[1]);
        std::string name = ":";
        for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(channel[0]);
        if (name == ":") Fail("Xvfb did not start; ./check installs it");
        return name;
    }

    pid_t server_ = 0;
    ScopedVariable display_;
    ScopedVariable driver_{"SDL_VIDEODRIVER", "x11"};
};

}  // namespace Tarvo
