// kestrilon-pack PROGRAM -o OUTPUT [--resource FILE]... [--named-resource NAME FILE]...
//                [--interpreter PATH]
// Writes a stand-alone executable: a copy of the interpreter, a resource block
// with the interpreter's modules and the resources given, then the program
// block and its trailer.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/program/program_loader.h"
#include "core/run/window_system.h"
#include "core/system/executable_resources.h"
#include "core/system/platform_services.h"
#include "core/system/stand_alone_layout.h"
#include "core/system/whole_file.h"
#include "core/system/windows1252.h"
#include "core/services/media_playback.h"

using namespace kestrilon;

namespace {

// Parse fills one of these for each --resource or --named-resource, in command-line order. An
// empty Name is settled only in Collect_Resources, so --named-resource "" FILE ends up the same as
// --resource FILE.
struct Resource_Source {
    std::string Name; // as given, UTF-8; empty: the file's own name
    std::string File;
};

// Filled by Parse. An Interpreter left empty makes main look for one beside this tool; Program and
// Output must not be empty once Parse has succeeded.
struct Pack_Options {
    std::string Program, Output, Interpreter;
    std::vector<Resource_Source> Resources;
};

constexpr const char* Usage =
    "usage: kestrilon-pack PROGRAM -o OUTPUT [--resource FILE]... [--named-resource NAME FILE]...\n"
    "                      [--interpreter PATH]\n"
    "  --resource FILE             carry FILE, named by its file name upper-cased\n"
    "  --named-resource NAME FILE  carry FILE under NAME (upper-cased), e.g. a name with a path\n"
    "  --interpreter PATH          the interpreter to copy (default: kestrilon beside this tool)\n"
    "Resource types: .bmp BITMAP, .jpg and .jpeg JPEG, anything else RCDATA.\n";

// Returns the exit status so that main can report and leave in one statement. Status 1 means
// packing failed; a wrong command line exits with 2 instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kestrilon-pack: %s\n", message.c_str());
    return 1;
}

// Expects error to be empty on entry, since the result is read from it at the end. When --output
// or --interpreter is repeated the last value wins, whereas resources accumulate.
bool Parse(int argc, char** argv, Pack_Options& options, std::string& error) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Must be called before i moves, because it counts from the option's own position. With
        // the arguments {"p", "-o"}, i is 1 and 1 + 1 < 2 is false, so the missing value is
        // reported instead of being read past the end. A value starting with a dash is accepted as
        // it stands.
        auto needs = [&](std::size_t count) {
            if (i + count < args.size()) return true;
            error = "option " + a + " needs " + (count == 1 ? "a value" : "two values");
            return false;
        };
        if (a == "-o" || a == "--output") {
            if (!needs(1)) return false;
            options.Output = args[++i];
        } else if (a == "--interpreter") {
            if (!needs(1)) return false;
            options.Interpreter = args[++i];
        } else if (a == "--resource") {
            if (!needs(1)) return false;
            options.Resources.push_back({"", args[++i]});
        } else if (a == "--named-resource") {
            if (!needs(2)) return false;
            options.Resources.push_back({args[i + 1], args[i + 2]});
            i += 2;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here: it is one character long and so is taken as the
            // program's file name.
            error = "unknown option " + a;
            return false;
        } else if (options.Program.empty()) {
            options.Program = a;
        } else {
            error = "only one program file can be packed";
            return false;
        }
    }
    if (options.Program.empty()) error = "no program file given";
    else if (options.Output.empty()) error = "no output file given (-o OUTPUT)";
    return error.empty();
}

std::string Beside_This_Tool(const std::string& name) {
    char buffer[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // Without a readable link the bare name is returned, which is then looked up in the current
    // folder.
    if (length <= 0) return name;
    std::string path(buffer, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + name;
}

// Resource names are kept in code page 1252, so "é" shrinks from the two bytes C3 A9 to the single
// byte E9. This comes before upper-casing, which is given the converted name.
std::string To_Cp1252(const std::string& utf8_name) {
    return Is_Non_Ascii_Utf8(utf8_name) ? Utf8_To_Cp1252(utf8_name) : utf8_name;
}

// Entries keep the order of the command line. On failure the entries gathered so far stay in the
// vector, so the caller must not use them.
bool Collect_Resources(const Pack_Options& options, std::vector<Resource_Entry>& entries, std::string& error) {
    for (const Resource_Source& source : options.Resources) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
        // "art/logo.bmp" gives "logo.bmp", while a path ending in a slash gives an empty name,
        // which is refused below.
        const std::string file_name = source.File.substr(source.File.rfind('/') + 1);
        Resource_Entry entry;
        entry.Name = Resource_Name_Upper(To_Cp1252(source.Name.empty() ? file_name : source.Name));
        // The type follows from the resource's name, not from the file read: --named-resource
        // LOGO.BMP data.bin is typed by "LOGO.BMP".
        entry.Type = Resource_Type_For_File_Name(entry.Name);
        if (entry.Name.empty()) {
            error = "the resource '" + source.File + "' has no name";
            return false;
        }
        // Names are compared after upper-casing, so a/logo.bmp and b/Logo.bmp collide although the
        // files differ. The check precedes the read, so a duplicate fails without loading its
        // data.
        for (const Resource_Entry& other : entries)
            if (other.Name == entry.Name && other.Type == entry.Type) {
                error = "two resources are named " + Cp1252_To_Utf8(entry.Name) + " (" + entry.Type + ")";
                return false;
            }
        if (!Read_Whole_File(source.File, entry.Data, error)) return false;
        entries.push_back(std::move(entry));
    }
    return true;
}

// The slash is kept so that a file name can be appended directly: "/opt/k/kestrilon" gives
// "/opt/k/". A bare name gives an empty folder, hence a path relative to the current one.
std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The interpreter's modules go inside the executable, so that it runs its
// windows, dates, folder listings, programs and sounds wherever it is
// copied: each is taken from beside the interpreter, or from inside it when
// that is a packed executable itself. Without the window system's or the
// platform module a packed program could show no window or read no date:
// packing fails. Without the media module it only stays silent.
bool Collect_Modules(const std::string& interpreter, std::vector<Resource_Entry>& entries, std::string& error) {
    const Executable_Resources carried(interpreter);
    struct Module_File {
        const char* File;
        const char* What; // null: the program runs without it
    };
    constexpr Module_File Modules[] = {{Windows_Module_File, "window system's module"},
                                       {Platform_Module_File, "platform module"},
                                       {Media_Module_File, nullptr}};
    for (const Module_File& module : Modules) {
        Resource_Entry entry;
        entry.Name = Resource_Name_Upper(module.File);
        entry.Type = Resource_Type_Module;
        // The read error is dropped on purpose: a module missing on disk may still be found inside
        // the interpreter. A file beside it takes precedence over the carried copy.
        std::string unread;
        if (!Read_Whole_File(Folder_Of(interpreter) + module.File, entry.Data, unread) &&
            !carried.Find(module.File, Resource_Type_Module, entry.Data)) {
            if (module.What == nullptr) continue;
            error = std::string("cannot find the ") + module.What + " " + module.File +
                    " beside the interpreter '" + interpreter + "'";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

// Copies exactly the first size bytes, in pieces of at most 1 MiB: 2,500,000 bytes go as two full
// pieces and one of 402,848. A file that cannot be opened or ends early leaves size above zero,
// which is the failure reported. Write errors stay in the state of the stream, for the caller to
// test.
bool Copy_Prefix(const std::string& from, std::uint64_t size, std::ofstream& to, std::string& error) {
    std::ifstream file(from, std::ios::binary);
    std::vector<char> chunk(1 << 20);
    while (size > 0 && file) {
        const std::size_t want = size < chunk.size() ? static_cast<std::size_t>(size) : chunk.size();
        file.read(chunk.data(), static_cast<std::streamsize>(want));
        const std::size_t got = static_cast<std::size_t>(file.gcount());
        to.write(chunk.data(), static_cast<std::streamsize>(got));
        size -= got;
        if (got < want) break;
    }
    if (size != 0) error = "cannot read the interpreter '" + from + "'";
    return size == 0;
}

} // namespace

int main(int argc, char** argv) {
    Pack_Options options;
    std::string error;
    // Help is recognised only as the first argument; further on, -h is an unknown option and exits
    // with 2.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "kestrilon-pack: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    if (options.Interpreter.empty()) options.Interpreter = Beside_This_Tool("kestrilon");

    std::vector<std::string> lines;
    if (!Load_Program_File(options.Program, lines, error)) return Fail(error);
    std::string program_block;
    if (!Encode_Program_Block(lines, program_block, error)) return Fail(options.Program + ": " + error);

    std::vector<Resource_Entry> resources;
    if (!Collect_Resources(options, resources, error)) return Fail(error);

    // A stand-alone executable given as the interpreter loses its own blocks.
    Appended_Layout layout;
    if (!Inspect_Appended_Blocks(options.Interpreter, layout, error))
        return Fail("cannot read the interpreter '" + options.Interpreter + "' (use --interpreter PATH)");
    if (layout.Program_Damaged || layout.Resources_Damaged)
        return Fail("the interpreter '" + options.Interpreter + "' carries a damaged block: " + layout.Damage);
    std::vector<Resource_Entry> modules;
    if (!Collect_Modules(options.Interpreter, modules, error)) return Fail(error);
    // The modules go ahead of the user's resources, and are moved because their data can be large.
    resources.insert(resources.begin(), std::make_move_iterator(modules.begin()), std::make_move_iterator(modules.end()));

    // Nothing is written until all inputs have been loaded and checked. The temporary file sits in
    // the output's own folder, so that the rename stays within one file system, and the process id
    // keeps parallel runs apart.
    const std::string temporary = options.Output + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return Fail("cannot write '" + options.Output + "': " + std::strerror(errno));
        // Base_Size ends the copy before any blocks the interpreter already carries, so packing
        // with a packed executable does not stack a second set behind the first.
        bool ok = Copy_Prefix(options.Interpreter, layout.Base_Size, out, error);
        if (ok && !resources.empty()) {
            const std::string block = Encode_Resource_Block(resources);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        if (ok) out.write(program_block.data(), static_cast<std::streamsize>(program_block.size()));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream must be
        // tested after this.
        out.close();
        // Set only when the copy succeeded, so that Copy_Prefix's own message is not overwritten.
        if (ok && !out) error = "cannot write '" + options.Output + "'";
        if (!ok || !out) {
            unlink(temporary.c_str());
            return Fail(error);
        }
    }
    // The mode is set before the rename, so the file is already executable when it appears under
    // its final name. The rename replaces an existing output in one step; until then the old file
    // stays whole.
    if (chmod(temporary.c_str(), 0755) != 0 || rename(temporary.c_str(), options.Output.c_str()) != 0) {
        // The message is built before unlink, which could change errno.
        error = "cannot write '" + options.Output + "': " + std::strerror(errno);
        unlink(temporary.c_str());
        return Fail(error);
    }
    return 0;
}
