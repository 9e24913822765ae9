// Fuzz target: the editor channel's frame readers on any bytes, as a stream
// of frames. A frame is complete, incomplete or refused, never read past the
// bytes given; a complete frame encodes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/system/editor_channel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrilon;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The same bytes read as text frames, then as program frames.
    for (int kind = 0; kind < 2; ++kind) {
        std::string_view rest = bytes;
        while (!rest.empty()) {
            std::size_t used = 0;
            std::string text;
            std::uint32_t data_kind = 0;
            const Frame_Status status = kind == 0 ? Parse_Text_Frame(rest, text, used)
                                                  : Parse_Program_Frame(rest, data_kind, text, used);
            if (status != Frame_Status::Complete) break;
            if (used == 0 || used > rest.size()) std::abort();
            const std::string again = kind == 0 ? Encode_Text_Frame(text) : Encode_Program_Frame(data_kind, text);
            if (again != rest.substr(0, used)) std::abort();
            rest.remove_prefix(used);
        }
    }
    return 0;
}
