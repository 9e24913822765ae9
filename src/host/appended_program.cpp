#include "host/appended_program.h"

namespace kestrilon {

bool Read_Appended_Program(const std::string&, std::vector<std::string>& lines) {
    lines.clear();
    return false; // placeholder until the stand-alone reader lands
}

} // namespace kestrilon
