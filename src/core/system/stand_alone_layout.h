#pragma once
// The blocks that kestrilon-pack appends to a copy of the interpreter and that
// the interpreter reads back from its own executable:
//
//   interpreter | resource block (optional) | program block | N (u32 LE) | "3B.F"
//
// Shared by the writer (the pack tool) and the readers (start-up, resource
// lookup). docs/stand-alone-executables.md describes the layout byte by byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrilon {

// Every stored program character is combined with this key by exclusive-or.
// 0x81 is a byte that Windows-1252 leaves undefined, so no converted text
// contains it; a raw text that does cannot be stored (its stored byte would be
// the zero that ends a line).
inline constexpr unsigned char Program_Key = 0x81;
inline constexpr std::string_view Program_Tag = "3B.F";
inline constexpr std::string_view Resource_Tag = "3B.R";
inline constexpr std::size_t Program_Trailer_Size = 8;
// Resource block trailer: block size (u64 LE, trailer included), entry count (u32 LE), tag.
inline constexpr std::size_t Resource_Trailer_Size = 16;
inline constexpr std::uint32_t Max_Resource_Name = 4096;
inline constexpr std::uint32_t Max_Resource_Type = 64;
inline constexpr std::uint32_t Max_Resource_Count = 100000;

// Program block with its trailer. False, with a message, when a line holds the
// key character (it cannot be stored).
bool Encode_Program_Block(const std::vector<std::string>& lines, std::string& block, std::string& error);
// The text block alone (without the trailer): one line per zero byte. False
// when the block does not end with a zero byte (damaged).
bool Decode_Program_Text(std::string_view text, std::vector<std::string>& lines);

struct Resource_Entry {
    std::string Name; // upper case, Windows-1252
    std::string Type; // "RCDATA", "BITMAP", "JPEG"
    std::string Data;
};
// Resource block with its trailer. Each entry: name length (u32 LE), type
// length (u32 LE), data length (u64 LE), name, type, data.
std::string Encode_Resource_Block(const std::vector<Resource_Entry>& entries);

// Upper case as resource names are compared: ASCII and the Windows-1252 letters.
std::string Resource_Name_Upper(std::string_view name);

// Where the appended blocks of a file lie. Offsets are from the start of the file.
struct Appended_Layout {
    bool Has_Program = false;
    std::uint64_t Program_Offset = 0, Program_Size = 0; // text block, without trailer
    bool Has_Resources = false;
    std::uint64_t Resource_Offset = 0, Resource_Size = 0; // whole block, trailer included
    std::uint32_t Resource_Count = 0;
    std::uint64_t Base_Size = 0; // the interpreter itself: everything before the blocks
    bool Program_Damaged = false;   // the tag is there but the announced size does not fit
    bool Resources_Damaged = false; // the tag is there but the block does not fit
    std::string Damage;             // what is wrong, when either is damaged
};

// Reads only the trailers; bounded by the file size, never by the values read.
// False, with a message, when the file cannot be read at all.
bool Inspect_Appended_Blocks(const std::string& path, Appended_Layout& layout, std::string& error);

struct Resource_Index_Entry {
    std::string Name, Type;
    std::uint64_t Offset = 0, Size = 0; // of the data, from the start of the file
};
// The entries of the resource block found by Inspect_Appended_Blocks. False,
// with a message, when the block is damaged.
bool Read_Resource_Index(const std::string& path, const Appended_Layout& layout,
                         std::vector<Resource_Index_Entry>& entries, std::string& error);

// Reads a byte range of a file; false when the file is shorter or unreadable.
bool Read_File_Range(const std::string& path, std::uint64_t offset, std::uint64_t size, std::string& bytes);

} // namespace kestrilon
