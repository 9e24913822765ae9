/*
 * Links and unlinks 3D objects by updating their registry entries first and then moving the
 * child's node in the scene graph. The loop test reads the registry alone, and has to come before
 * a link is made, since linking does not check for loops itself.
 */
#include "windows/scene3d/chain_links.h"

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/scene3d/scene3d_registry.h"

namespace kestrilon {
namespace {

// Moves a node, with everything below it, under another parent.
void Reparent(Scene_Node& node, Scene_Node& parent) {
    if (node.Parent == &parent) return;
    // Ownership passes through this pointer, from the old parent to the new one.
    std::unique_ptr<Scene_Node> taken = node.Detach();
    if (taken) parent.Add_Child(std::move(taken));
}

void Changed(Run_State& run, int n) {
    if (Scene* scene = Scene_Of_3D_Object(run, n)) scene->Changed();
}

} // namespace

// Relies on the order of Kind_3D: a kind placed between Cube and Actor counts as linked.
bool Is_Graph_Linked_Kind(int kind) { return kind >= Kind_3D::Cube && kind <= Kind_3D::Actor; }

bool Chain_Would_Loop(const Run_State& run, int child, int father) {
    // Up from the father through its own fathers; the registry holds no
    // loop, so the walk ends, and the bound only guards against a broken one.
    std::size_t steps = run.Windows->Scene3D.Objects_3D.size() + 1;
    // With 3 chained to 2 and 2 to 1, linking 1 to 3 visits 3, 2, then 1, which is the child: a
    // loop.
    for (int above = father; steps-- > 0;) {
        if (above == child) return true;
        const Entry_3D entry = Entry_Of_3D(run, above);
        if (entry.Chained != 1) return false;
        above = entry.Father;
    }
    return true;
}

void Chain_3D_Objects(Run_State& run, int child, int father) {
    auto& registry = run.Windows->Scene3D.Objects_3D;
    Entry_3D& below = registry.at(child);
    Entry_3D& above = registry.at(father);
    below.Chained = 1;
    below.Father = father;
    above.Child_Count += 1;
    if (Is_Graph_Linked_Kind(below.Kind) && Is_Graph_Linked_Kind(above.Kind) && below.Node && above.Node)
        Reparent(*below.Node, *above.Node);
    Changed(run, child);
}

// Father must be the child's recorded one, as its count is lowered unchecked.
void Break_3D_Chain(Run_State& run, int child, int father) {
    auto& registry = run.Windows->Scene3D.Objects_3D;
    Entry_3D& below = registry.at(child);
    below.Chained = 0;
    below.Father = 0;
    registry.at(father).Child_Count -= 1;
    if (!Is_Graph_Linked_Kind(below.Kind) || !below.Node) return;
    Scene* scene = Target_Scene(run);
    if (!scene) scene = Scene_Of_3D_Object(run, child);
    if (!scene) return;
    Reparent(*below.Node, *scene->Object_Holder);
    scene->Changed();
    // The object's own scene may differ from the target scene, so it is told too.
    Changed(run, child);
}

} // namespace kestrilon
