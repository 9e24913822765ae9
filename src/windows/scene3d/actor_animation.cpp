/*
 * Computes the two frames an actor shows at a given time, and the blend between them, from the
 * time its run began; no counter is advanced. Changing the range or the mode first restarts the
 * run from the frame shown at that moment. The times passed in must therefore come from one clock.
 */
#include "windows/scene3d/actor_animation.h"

#include <algorithm>
#include <cmath>

namespace kestrilon {
namespace {

bool In_Range(const Actor_Animation& a, int frame) { return frame >= a.Start_Frame && frame <= a.End_Frame; }

// The frame shown at step k of the run (k >= 0); frames outside the range
// lead to its start.
int Frame_At_Step(const Actor_Animation& a, double k) {
    const double length = a.End_Frame - a.Start_Frame + 1;
    double offset = 0; // steps from Start_Frame
    if (a.Smooth_Start || !In_Range(a, a.Begin_Frame)) {
        if (k < 1) return a.Begin_Frame;
        offset = k - 1;
    } else {
        // Looping over 10 to 14 from frame 13, step 0 has offset 3 and shows 13; step 2 has offset
        // 5, which wraps to 0 and shows 10.
        offset = (a.Begin_Frame - a.Start_Frame) + k;
    }
    if (a.Mode == Animation_Mode::Loop) return a.Start_Frame + static_cast<int>(std::fmod(offset, length));
    return a.Start_Frame + static_cast<int>(std::min(offset, length - 1));
}

} // namespace

Actor_Pose Pose_At(const Actor_Animation& a, double time) {
    if (a.Mode == Animation_Mode::None) return a.Held;
    const double steps = std::max(0.0, (time - a.Begin_Time) / Actor_Frame_Interval);
    if (!std::isfinite(steps)) return a.Held;
    const double whole = std::floor(steps);
    Actor_Pose pose;
    pose.From = Frame_At_Step(a, whole);
    pose.To = Frame_At_Step(a, whole + 1);
    pose.Blend = pose.From == pose.To ? 0 : steps - whole;
    return pose;
}

void Reset_Animation(Actor_Animation& a, int frame_count) {
    a = Actor_Animation{};
    a.End_Frame = std::max(0, frame_count - 1);
}

namespace {

// Starts a new run from the frame shown at time.
void Restart_From_Now(Actor_Animation& a, double time) {
    const Actor_Pose now = Pose_At(a, time);
    a.Held = {now.From, now.From, 0};
    a.Begin_Frame = now.From;
    a.Begin_Time = time;
}

} // namespace

void Switch_Animation(Actor_Animation& a, int start, int end, double time) {
    Restart_From_Now(a, time);
    a.Start_Frame = start;
    a.End_Frame = end;
    a.Smooth_Start = true;
}

void Set_Animation_Mode(Actor_Animation& a, Animation_Mode mode, double time) {
    if (mode == Animation_Mode::None) {
        a.Held = Pose_At(a, time);
        a.Mode = mode;
        return;
    }
    // Read before the restart overwrites Begin_Time. A mode set at the very time of
    // Switch_Animation keeps its smooth start; a later one drops it.
    const bool smooth = a.Smooth_Start && a.Begin_Time == time;
    Restart_From_Now(a, time);
    a.Smooth_Start = smooth;
    a.Mode = mode;
}

} // namespace kestrilon
