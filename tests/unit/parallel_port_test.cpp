// PARALLEL_ON, PARALLEL_OUT, PARALLEL_OFF and PARALLEL_INP with a port
// library of our own placed in the program's folder.
#include <filesystem>
#include <gtest/gtest.h>

#include "program_runner.h"
#include "temporary_file.h"

namespace kestrilon {
namespace {

// A runner whose program lives in a folder holding the given library under
// the given name.
struct Port_Fixture {
    // Members are destroyed in reverse order, so Runner goes before Folder: the interpreter that
    // may still hold the copied library is gone before its directory is.
    Temporary_Directory Folder;
    Program_Runner Runner;
    // The library must be in the folder before a program executes PARALLEL_ON, so the copy is made
    // here. copy_file throws if the source is missing, which fails the test before anything runs.
    Port_Fixture(const std::string& library, const std::string& name) {
        std::filesystem::copy_file(library, Folder.Path + "/" + name);
        // The first program parameter is the program's own path. No program.bas is written,
        // because Execute gets the lines directly; the path just tells the interpreter which
        // folder to search.
        Runner.Run.Program_Parameters = {Folder.Path + "/program.bas"};
    }
};

// Runs the same program once under each accepted library name. The written values are read back
// through the library: 6.6 comes back as 7, so it was rounded and not cut to 6, and 165 is what
// the test library gives for port 1000, which no statement wrote.
TEST(Parallel_Port, Writes_Reach_The_Library_With_Their_Port_And_Value) {
    for (const char* name : {"libinpout32.so", "inpout32.dll"}) {
        SCOPED_TRACE(name);
        Port_Fixture fixture(KESTRILON_TEST_PORT_LIBRARY, name);
        EXPECT_EQ(fixture.Runner.Execute({
                      "PARALLEL_ON",
                      "PARALLEL_OUT 888, 255",
                      "PARALLEL_OUT 889, 6.6",
                      "PARALLEL_OUT 0, 0",
                      "PRINT PARALLEL_INP(888)",
                      "PRINT PARALLEL_INP(889)",
                      "PRINT PARALLEL_INP(0)",
                      "PRINT PARALLEL_INP(1000)", // never written
                      "PARALLEL_OFF",
                  }),
                  "255\n7\n0\n165\n");
        EXPECT_FALSE(fixture.Runner.Run.Devices.Port.Parallel_On());
    }
}

// Each expected text is "|line/(number) message", with nothing before the bar because no case
// prints. The range cases sit just past the limits: port 1001 and value 256 are refused, while the
// test above reads port 1000 and writes 255. A fault inside PARALLEL_INP surfaces as error 29,
// with the port's message as its detail.
TEST(Parallel_Port, Errors) {
    const std::string port = KESTRILON_TEST_PORT_LIBRARY;
    struct Case {
        std::string library; // copied as libinpout32.so; none when empty
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {"", {"PARALLEL_ON"}, "|1/(116) Inpout32.dll is not ready"},
        {"", {"PARALLEL_OUT 888, 1"}, "|1/(118) Parallel port is not ON"},
        // A library without the two entry points is no port library.
        {KESTRILON_TEST_NATIVE_LIBRARY, {"PARALLEL_ON"}, "|1/(116) Inpout32.dll is not ready"},
        {port, {"PARALLEL_ON", "PARALLEL_ON"}, "|2/(115) Parallel port is already ON"},
        {port, {"PARALLEL_OFF"}, "|1/(119) Parallel port is already OFF"},
        {port, {"PARALLEL_ON", "PARALLEL_OFF", "PARALLEL_OFF"}, "|3/(119) Parallel port is already OFF"},
        {port, {"PARALLEL_ON", "PARALLEL_OUT 1001, 0"}, "|2/(120) PORT number out of range"},
        {port, {"PARALLEL_ON", "PARALLEL_OUT -1, 0"}, "|2/(120) PORT number out of range"},
        {port, {"PARALLEL_ON", "PARALLEL_OUT 888, 256"}, "|2/(75) Value must be between 0 and 255"},
        {port, {"PARALLEL_ON", "PARALLEL_OUT 888, 1 +"}, "|2/(29) Not correct arithmetic expression : "},
        {port, {"PRINT PARALLEL_INP(888)"}, "|1/(29) Not correct arithmetic expression : Parallel port is not ON"},
        {port,
         {"PARALLEL_ON", "PRINT PARALLEL_INP(1001)"},
         "|2/(29) Not correct arithmetic expression : PORT number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        // A new folder and runner for each case keep a library or an open port from carrying over
        // to the next one.
        Temporary_Directory folder;
        if (!c.library.empty()) std::filesystem::copy_file(c.library, folder.Path + "/libinpout32.so");
        Program_Runner runner;
        runner.Run.Program_Parameters = {folder.Path + "/program.bas"};
        EXPECT_EQ(runner.Execute(c.program), c.expected);
        // A failed PARALLEL_ON must leave the port off, otherwise a later PARALLEL_OUT would pass
        // the "not ON" check with no library behind it.
        if (std::string(c.expected).find("(116)") != std::string::npos) {
            EXPECT_FALSE(runner.Run.Devices.Port.Parallel_On());
        }
    }
}

// The port library survives END but not the next run, CHAIN or TERMINATE.
TEST(Parallel_Port, The_Next_Run_Releases_The_Library) {
    Port_Fixture fixture(KESTRILON_TEST_PORT_LIBRARY, "libinpout32.so");
    EXPECT_EQ(fixture.Runner.Execute({"PARALLEL_ON", "END"}), "");
    EXPECT_TRUE(fixture.Runner.Run.Devices.Port.Parallel_On());
    // The port was still on after END, so error 118 here shows that starting another run is what
    // switched it off.
    EXPECT_EQ(fixture.Runner.Execute({"PARALLEL_OUT 888, 1"}), "|1/(118) Parallel port is not ON");
    // The runner keeps the editor texts of earlier runs, so the 118 report has to be removed
    // before the next result is compared.
    fixture.Runner.Host.Editor_Texts.clear();
    EXPECT_EQ(fixture.Runner.Execute({"PARALLEL_ON", "TERMINATE"}), "|-2/Close");
    EXPECT_FALSE(fixture.Runner.Run.Devices.Port.Parallel_On());
}

} // namespace
} // namespace kestrilon
