/*
 * Finds the surface a drawing statement works on and asks for its repaint afterwards.
 * Surface_Of_Object fills the target, and Checked_2D_Target wraps it for the current 2D target,
 * turning a refusal into an error. A statement that has changed pixels then passes the filled
 * target to Show_Drawing.
 */
#include "windows/drawing/drawing_target.h"

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"

namespace kestrilon {

bool Surface_Of_Object(Run_State& run, int n, Drawing_Target& target) {
    if (n == 0) {
        target = {&run.Windows->Form0_Surface, Form0_Window(run).Client(), true};
    } else {
        // The range is tested first, so the lookups after it see only numbers from 1 to
        // Max_Object_Number.
        if (n < 0 || n > run.Windows->Objects.Max_Object_Number || Is_Object_Free(run, n)) return false;
        const int kind = Kind_Of(run, n);
        Object_Component* component = Component_Of(run, n);
        if ((kind != Kind::Form && kind != Kind::Picture) || component == nullptr) return false;
        target = {&component->Surface, component->Client.data(), kind == Kind::Form};
    }
    // A PICTURE's surface is left at the size it has.
    if (target.Is_Window && target.Client) target.Surface->Ensure_Size(target.Client->width(), target.Client->height());
    return true;
}

bool Checked_2D_Target(Run_State& run, Drawing_Target& target) {
    if (!Surface_Of_Object(run, run.Windows->Objects.Target_2D, target)) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    return true;
}

void Show_Drawing(const Drawing_Target& target) {
    if (target.Client) target.Client->Request_Repaint();
}

} // namespace kestrilon
