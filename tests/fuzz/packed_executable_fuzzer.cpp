// Fuzz target: the readers of a stand-alone executable's appended blocks (the
// program and the resources) on any file contents. Whatever the trailers
// announce, the readers stay within the file and report damage instead of
// failing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/program/appended_program.h"
#include "core/system/executable_resources.h"
#include "core/system/stand_alone_layout.h"

namespace {

// Chosen once at start-up and shared by every run: each input overwrites the same file, and the
// exit handler removes it.
std::string File_Path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/kestrilon-packed-fuzz-XXXXXX";
    // mkstemp writes the name it chose over the X's, so the pattern must be a writable array. Only
    // the path is used afterwards, which is why the descriptor is closed at once.
    const int fd = mkstemp(pattern);
    if (fd < 0) std::abort();
    close(fd);
    File_Path = pattern;
    std::atexit([] { unlink(File_Path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrilon;
    std::FILE* file = std::fopen(File_Path.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::vector<std::string> lines;
    std::string message;
    const Appended_Program_Status status = Read_Appended_Program(File_Path, lines, message);
    // Lines handed back with any status other than Loaded would be a half-read program, so they
    // count as a failure.
    if (status != Appended_Program_Status::Loaded && !lines.empty()) std::abort();

    Appended_Layout layout;
    std::string error;
    if (Inspect_Appended_Blocks(File_Path, layout, error)) {
        // A block may end exactly at the end of the input, but not one byte later.
        if (layout.Has_Program && layout.Program_Offset + layout.Program_Size > size) std::abort();
        if (layout.Has_Resources && layout.Resource_Offset + layout.Resource_Size > size) std::abort();
        std::vector<Resource_Index_Entry> entries;
        if (layout.Has_Resources && Read_Resource_Index(File_Path, layout, entries, error)) {
            for (const Resource_Index_Entry& entry : entries)
                if (entry.Offset + entry.Size > size) std::abort();
        }
    }
    const Executable_Resources resources(File_Path);
    std::string bytes;
    // The lookups' results are ignored, since a missing resource is a normal answer; only the
    // reading itself is exercised.
    for (const char* name : {"DATA.TXT", "A", ""}) resources.Find(name, Resource_Type_Rcdata, bytes);
    return 0;
}
