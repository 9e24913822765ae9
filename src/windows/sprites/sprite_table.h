#pragma once
// The sprite table: numbered sprites 1 .. Max_Sprites, each belonging to the
// SCENE2D that was the sprite target when it was made, with its sprite
// control (picture, mask, place); the count, the target and the two
// settings of new sprites.
#include <QColor>
#include <map>
#include <memory>
#include <string>

#include "windows/sprites/sprite_scene.h"

namespace kestrilon {

struct Run_State;

inline constexpr int Initial_Max_Sprites = 20;

// One entry of the table. Entry n exists exactly when Number = n; free
// entries are not stored, so that a large sprite number costs nothing.
struct Sprite_Entry {
    int Number = 0;
    int Scene_Number = 0; // the SCENE2D it belongs to
    int Kind = 0;         // 1: made by SPRITE; 0: free
    // The sprite control, owned by the table.
    std::unique_ptr<Sprite_Picture> Control;
};

struct Sprite_State {
    // The existing entries by number.
    std::map<int, Sprite_Entry> Sprite_Table;
    int Max_Sprites = Initial_Max_Sprites;
    int Count_Sprites = 0;
    int Target_Sprite = 0; // object number of the SCENE2D receiving new sprites; 0 none
    bool Sprite_Create_Visible = true;
    QRgb Sprite_Transparent_Colour = qRgb(0, 0, 0);

    Sprite_State() = default;
    Sprite_State(const Sprite_State&) = delete;
    Sprite_State& operator=(const Sprite_State&) = delete;
};

bool Is_Sprite_Free(const Sprite_State& sprites, int n);
// The existing entry n, or null.
Sprite_Entry* Sprite_Entry_Of(Sprite_State& sprites, int n);
const Sprite_Entry* Sprite_Entry_Of(const Sprite_State& sprites, int n);
// Number = n, Kind = kind, Count_Sprites + 1; the entry gets a sprite control.
Sprite_Entry& Register_Sprite(Sprite_State& sprites, int n, int kind);
// Frees every sprite's control and clears every entry; Count_Sprites = 0.
void Delete_All_Sprites(Run_State& run);
// Count_Sprites = 0, every entry cleared.
void Reset_Sprite_Table(Run_State& run);
// The run reset's part (and TERMINATE's): every sprite deleted, the table
// reset and back to its first size, the settings of new sprites back.
void Reset_Sprites(Run_State& run);
// Part of deleting SCENE2D n: its sprites are freed and the count
// decreased; when n is the sprite target, there is none any more.
void Delete_Scene_Sprites(Run_State& run, int n);

// The box of SCENE2D n, or null when n is not a defined SCENE2D.
Sprite_Scene* Scene_Box(Run_State& run, int n);
// Every SCENE2D redraws its whole box.
void Redraw_All_Scenes(Run_State& run);

// A bitmap that a program names (SPRITE_FILE_LOAD, FILE_LOAD of a SCENE2D):
// the program's resource of type BITMAP of that name first; when there is
// none or it is no bitmap, the bitmap file. False when neither gives one.
bool Read_Bitmap_Resource_First(const std::string& name, QImage& picture);

} // namespace kestrilon
