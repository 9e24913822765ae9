/*
 * Turns the command line into a Launch_Options in one pass from left to right. Options are read
 * until "--" or the first argument that does not begin with "--"; everything after that point
 * becomes the program's parameters. The first fault fills Error and returns at once, with
 * Parameters still empty, so a caller must look at Error before using the rest.
 */
#include "core/start/launch_options.h"

#include <charconv>

namespace kestrilon {

std::string Launch_Usage() {
    return "usage: kestrilon [--console] [--seed N] [--events FILE] [--screenshot FILE]\n"
           "                 [--midi-record FILE] [--literal-expressions] [--windows-at-start]\n"
           "                 [--] [PROGRAM]\n";
}

Launch_Options Parse_Launch_Options(const std::vector<std::string>& arguments) {
    Launch_Options options;
    std::size_t i = 0;
    // Shares i with the loop below and steps it onto the value, so the loop does not read the
    // value as an option. The next argument is taken whatever it looks like: "--events --console"
    // names a file "--console".
    auto value_of = [&](const std::string& option, std::string& target) {
        if (i + 1 >= arguments.size()) {
            options.Error = "option " + option + " needs a value";
            return false;
        }
        target = arguments[++i];
        return true;
    };
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0) break;
        // The separator itself is skipped, so "-- --demo" gives the single parameter "--demo".
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--console") {
            options.Console = true;
        } else if (argument == "--literal-expressions") {
            options.Literal_Expressions = true;
        } else if (argument == "--windows-at-start") {
            options.Windows_At_Start = true;
        } else if (argument == "--help") {
            options.Show_Help = true;
        } else if (argument == "--events") {
            if (!value_of(argument, options.Events_File)) return options;
        } else if (argument == "--screenshot") {
            if (!value_of(argument, options.Screenshot_File)) return options;
        } else if (argument == "--midi-record") {
            if (!value_of(argument, options.Midi_Record_File)) return options;
            // An empty name would look the same as the option not being given, since empty is the
            // field's default.
            if (options.Midi_Record_File.empty()) {
                options.Error = "option --midi-record needs a file name";
                return options;
            }
        } else if (argument == "--seed") {
            std::string text;
            if (!value_of(argument, text)) return options;
            std::uint32_t seed = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // Both tests are needed: from_chars reports 4294967296 as out of range, but reads
            // "12x" as 12 and merely stops at the "x". Signs, leading blanks and empty text fail
            // too.
            if (error != std::errc() || end != text.data() + text.size()) {
                options.Error = "option --seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                return options;
            }
            options.Seed = seed;
        } else {
            options.Error = "unknown option " + argument;
            return options;
        }
    }
    options.Parameters.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    return options;
}

} // namespace kestrilon
