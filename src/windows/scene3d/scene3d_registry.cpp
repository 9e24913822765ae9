#include "windows/scene3d/scene3d_registry.h"

#include <set>
#include <vector>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"

namespace kestrilon {

bool Is_3D_Object_Free(const Run_State& run, int n) {
    if (n == 0) return false;
    return run.Windows->Scene3D.Objects_3D.find(n) == run.Windows->Scene3D.Objects_3D.end();
}

Entry_3D Entry_Of_3D(const Run_State& run, int n) {
    const auto found = run.Windows->Scene3D.Objects_3D.find(n);
    return found == run.Windows->Scene3D.Objects_3D.end() ? Entry_3D{} : found->second;
}

void Register_3D_Object(Run_State& run, int n, int kind, Scene_Node* node, int scene_number) {
    Entry_3D entry;
    entry.Kind = kind;
    entry.Number = n;
    entry.Scene_Number = scene_number;
    entry.Node = node;
    node->Tag = n;
    run.Windows->Scene3D.Objects_3D[n] = entry;
    run.Windows->Scene3D.Count_3D_Objects += 1;
}

namespace {

// Clears one entry whose node is already gone or going.
void Clear_Entry(Run_State& run, int n) {
    if (run.Windows->Scene3D.Objects_3D.erase(n) != 0) run.Windows->Scene3D.Count_3D_Objects -= 1;
}

// A chain recorded only in the registry (with a sky box or a plane) leaves
// its child in place when the father goes: the child is no longer chained.
// Called before the gone entries are cleared; most deletions have no such
// child, and the registry is not scanned for them.
void Unlink_Children_Left(Run_State& run, const std::vector<int>& gone) {
    auto& registry = run.Windows->Scene3D.Objects_3D;
    const std::set<int> fathers(gone.begin(), gone.end());
    long children = 0, children_gone = 0;
    for (int number : gone) {
        const Entry_3D& entry = registry.at(number);
        children += entry.Child_Count;
        if (entry.Chained == 1 && fathers.count(entry.Father) != 0) children_gone += 1;
    }
    if (children == children_gone) return;
    for (auto& [number, entry] : registry)
        if (entry.Chained == 1 && fathers.count(entry.Father) != 0 && fathers.count(number) == 0) {
            entry.Chained = 0;
            entry.Father = 0;
        }
}

} // namespace

void Delete_3D_Object(Run_State& run, int n) {
    auto& registry = run.Windows->Scene3D.Objects_3D;
    const auto found = registry.find(n);
    if (found == registry.end() || found->second.Kind == 0) return;
    const Entry_3D entry = found->second;
    if (entry.Chained == 1) {
        const auto father = registry.find(entry.Father);
        if (father != registry.end()) father->second.Child_Count -= 1;
    }
    Scene* scene = Scene_Of_3D_Object(run, n);
    std::vector<int> gone{n};
    if (entry.Node) {
        // Objects linked below this one go with it, each entry cleared once.
        std::vector<Scene_Node*> below;
        entry.Node->Descendants(below);
        for (Scene_Node* node : below)
            if (node->Tag != 0 && node->Tag != n && registry.count(node->Tag) != 0) gone.push_back(node->Tag);
    }
    Unlink_Children_Left(run, gone);
    for (int number : gone) Clear_Entry(run, number);
    if (entry.Node) entry.Node->Detach(); // the node and those below it are freed here
    if (scene) scene->Changed();
}

void Delete_All_3D_Objects(Run_State& run) {
    // Deleting one may clear others (those linked below it): take the next
    // defined number each time.
    int from = 1;
    for (;;) {
        const auto next = run.Windows->Scene3D.Objects_3D.lower_bound(from);
        if (next == run.Windows->Scene3D.Objects_3D.end()) break;
        from = next->first + 1;
        Delete_3D_Object(run, next->first);
    }
}

void Reset_3D_Registry(Run_State& run) {
    run.Windows->Scene3D.Objects_3D.clear();
    run.Windows->Scene3D.Count_3D_Objects = 0;
}

Scene* Scene_Of_Object(Run_State& run, int object_number) {
    const auto found = run.Windows->Scene3D.Scenes.find(object_number);
    return found == run.Windows->Scene3D.Scenes.end() ? nullptr : found->second.get();
}

Scene* Target_Scene(Run_State& run) {
    return run.Windows->Scene3D.Target_3D == 0 ? nullptr : Scene_Of_Object(run, run.Windows->Scene3D.Target_3D);
}

Scene* Scene_Of_3D_Object(Run_State& run, int n) {
    const Entry_3D entry = Entry_Of_3D(run, n);
    // A broken chain may have moved the node into the graph of another scene.
    if (entry.Node) {
        const Scene_Node* top = entry.Node;
        while (top->Parent) top = top->Parent;
        for (const auto& [number, scene] : run.Windows->Scene3D.Scenes)
            if (&scene->Root == top) return scene.get();
    }
    return Scene_Of_Object(run, entry.Scene_Number);
}

Scene& Add_Scene(Run_State& run, int n, bool cadencer_runs) {
    auto scene = std::make_unique<Scene>(cadencer_runs);
    Scene& made = *scene;
    run.Windows->Scene3D.Scenes[n] = std::move(scene);
    return made;
}

void Delete_Scene3D_Parts(Run_State& run, int n) {
    Scene* scene = Scene_Of_Object(run, n);
    if (!scene) return;
    scene->Stop_Cadencer();
    std::vector<int> own;
    for (const auto& [number, entry] : run.Windows->Scene3D.Objects_3D)
        if (entry.Scene_Number == n) own.push_back(number);
    // An object of another scene may hang here (a chain broken while this
    // scene was the target): it goes with the graph that holds it.
    std::vector<Scene_Node*> held;
    scene->Root.Descendants(held);
    for (Scene_Node* node : held)
        if (node->Tag != 0 && Entry_Of_3D(run, node->Tag).Node == node) own.push_back(node->Tag);
    for (int number : own) Delete_3D_Object(run, number);
    scene->Set_Viewer(nullptr);
    run.Windows->Scene3D.Scenes.erase(n);
    // Later statements find no target rather than a freed scene.
    if (run.Windows->Scene3D.Target_3D == n) run.Windows->Scene3D.Target_3D = 0;
}

void Reset_3D_Scenes(Run_State& run) {
    run.Windows->Scene3D.Scenes.clear();
    run.Windows->Scene3D.Target_3D = 0;
    run.Windows->Scene3D.Scene3D_Count = 0;
    run.Windows->Scene3D.Max_3D_Number = Initial_3D_Capacity;
}

} // namespace kestrilon
