#pragma once
// Runs a whole program text through preparation, the structure passes and the
// loop, as an editor run, and gives what it printed and reported.
#include <string>
#include <vector>

#include "core/run/run_program.h"
#include "core/run/run_state.h"
#include "recording_host.h"
#include "test_application.h"

namespace kestrilon {

struct Program_Runner {
    Recording_Host Host;
    Run_State Run;

    Program_Runner() {
        Ensure_Test_Application();
        Run.Host = &Host;
    }
    // The printed text, then each editor text on its own line after "|".
    std::string Execute(std::vector<std::string> lines) {
        Run.Source_Lines = std::move(lines);
        Run_Program(Run);
        std::string result = Host.Printed;
        for (const std::string& text : Host.Editor_Texts) result += "|" + text;
        return result;
    }
};

} // namespace kestrilon
