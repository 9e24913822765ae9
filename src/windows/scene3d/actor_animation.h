#pragma once
// How an actor plays its frames as the scene's time goes on. A frame lasts
// a tenth of a second; the pose between two frames is their linear blend.
// Every change (a new model, a switch, a mode) starts again from the pose
// shown at that moment, so the pose is a function of the scene's time.
namespace kestrilon {

inline constexpr double Actor_Frame_Interval = 0.1; // seconds

enum class Animation_Mode { None, Play_Once, Loop };

// The frames to blend: From, then To by Blend (0 .. 1).
struct Actor_Pose {
    int From = 0, To = 0;
    double Blend = 0;
};

struct Actor_Animation {
    Animation_Mode Mode = Animation_Mode::None;
    int Start_Frame = 0, End_Frame = 0;
    // The frame shown when the run began, the scene time then, and
    // whether the first step goes from it straight to Start_Frame (a
    // smooth switch to another animation).
    int Begin_Frame = 0;
    double Begin_Time = 0;
    bool Smooth_Start = false;
    // What Mode None shows.
    Actor_Pose Held;
};

// The pose at the scene's time.
Actor_Pose Pose_At(const Actor_Animation& animation, double time);

// A freshly loaded model with frame_count frames: every frame is the
// range, the first one shown, nothing plays.
void Reset_Animation(Actor_Animation& animation, int frame_count);
// Switches smoothly to the frame range start .. end, from the pose shown
// at time; the mode is kept.
void Switch_Animation(Actor_Animation& animation, int start, int end, double time);
// Sets the mode, going on from the pose shown at time. None holds it.
void Set_Animation_Mode(Actor_Animation& animation, Animation_Mode mode, double time);

} // namespace kestrilon
