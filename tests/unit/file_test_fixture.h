#pragma once
// Programs that work on files in a folder of their own: "@/" in a program
// line stands for that folder (with its final "/"), which is removed with
// everything in it when the test ends.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"
#include "temporary_file.h"

namespace kestrilon {

class File_Test : public testing::Test {
  protected:
    std::string Path(const std::string& name) const { return Folder.Path + "/" + name; }

    // The text with "@/" replaced by the folder.
    std::string Expand(std::string text) const {
        for (std::size_t at = text.find("@/"); at != std::string::npos; at = text.find("@/", at))
            text.replace(at, 2, Folder.Path + "/");
        return text;
    }

    // Runs the lines, expanded, in the same interpreter as the runs before;
    // gives what Program_Runner::Execute gives.
    std::string Run(std::vector<std::string> lines) {
        for (std::string& line : lines)
            line = Expand(line);
        Runner->Host.Printed.clear();
        Runner->Host.Editor_Texts.clear();
        return Runner->Execute(std::move(lines));
    }
    // A new interpreter: the files the old one left open are closed.
    void Restart() { Runner = std::make_unique<Program_Runner>(); }

    std::string Content(const std::string& name) const {
        std::ifstream file(Path(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    void Make(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    Temporary_Directory Folder;
    std::unique_ptr<Program_Runner> Runner = std::make_unique<Program_Runner>();
};

} // namespace kestrilon
