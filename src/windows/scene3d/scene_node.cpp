/*
 * Keeps the tree of scene nodes and works out where each node stands. A parent owns its children,
 * and the child's Parent pointer is the way back up, so Add_Child and Detach change both together.
 * Turning works on the direction and up vectors; Local_Matrix makes them into a matrix, and
 * Absolute_Matrix combines it with those of the nodes above.
 */
#include "windows/scene3d/scene_node.h"

#include <algorithm>

namespace kestrilon {

Scene_Node& Scene_Node::Add_Child(std::unique_ptr<Scene_Node> child) {
    child->Parent = this;
    Children.push_back(std::move(child));
    return *Children.back();
}

std::unique_ptr<Scene_Node> Scene_Node::Detach() {
    // A node without a parent, such as a scene's root, has no owner to be taken from.
    if (!Parent) return nullptr;
    auto& siblings = Parent->Children;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (found == siblings.end()) return nullptr;
    // Ownership is moved out before the erase, which would otherwise free this node. A caller that
    // drops the result frees the node and its subtree.
    std::unique_ptr<Scene_Node> self = std::move(*found);
    siblings.erase(found);
    Parent = nullptr;
    return self;
}

void Scene_Node::Descendants(std::vector<Scene_Node*>& into) {
    for (auto& child : Children) {
        into.push_back(child.get());
        child->Descendants(into);
    }
}

// With the default vectors, up (0,1,0) x direction (0,0,1) gives (1,0,0).
Vec3 Scene_Node::Right() const { return Normalized(Cross(Up, Direction)); }

void Scene_Node::Pitch(float degrees) {
    // The axis is taken once, before either vector turns, because Right() depends on both.
    const Vec3 axis = Right();
    Direction = Normalized(Rotated(Direction, axis, degrees));
    Up = Normalized(Rotated(Up, axis, degrees));
}

void Scene_Node::Turn(float degrees) {
    const Vec3 axis = Normalized(Up);
    Direction = Normalized(Rotated(Direction, axis, degrees));
}

void Scene_Node::Roll(float degrees) {
    const Vec3 axis = Normalized(Direction);
    Up = Normalized(Rotated(Up, axis, degrees));
}

void Scene_Node::Set_Pitch_Angle(float degrees) {
    // Going from 30 to 50 degrees pitches by 20 about the present axis.
    Pitch(degrees - Pitch_Angle);
    Pitch_Angle = degrees;
}

void Scene_Node::Set_Turn_Angle(float degrees) {
    Turn(degrees - Turn_Angle);
    Turn_Angle = degrees;
}

void Scene_Node::Set_Roll_Angle(float degrees) {
    Roll(degrees - Roll_Angle);
    Roll_Angle = degrees;
}

void Scene_Node::Move(float distance) { Position = Position + Normalized(Direction) * distance; }

void Scene_Node::Point_To(Vec3 target, Vec3 up) {
    // The target and the up vector in the frame the node's own vectors live in.
    Vec3 local_target = target, local_up = up;
    if (Parent) {
        const Mat4 to_parent = Affine_Inverse(Parent->Absolute_Matrix());
        local_target = Transform_Point(to_parent, target);
        local_up = Transform_Vector(to_parent, up);
    }
    const Vec3 toward = local_target - Position;
    // Written as a negation so that a length that is not a number also ends here.
    if (!(Length(toward) > 0)) return;
    const Vec3 direction = Normalized(toward);
    // Up loses its part along the direction; an up along the direction keeps the old up.
    Vec3 new_up = local_up - direction * Dot(local_up, direction);
    if (!(Length(new_up) > 1e-6f)) new_up = Up - direction * Dot(Up, direction);
    // Both vectors are still untouched at this point, so giving up keeps the old orientation.
    if (!(Length(new_up) > 1e-6f)) return;
    Direction = direction;
    Up = Normalized(new_up);
}

Mat4 Scene_Node::Local_Matrix() const {
    const Vec3 direction = Normalized(Direction);
    const Vec3 right = Right();
    // Up may lean toward the direction, so it is rebuilt from the two other axes.
    const Vec3 up = Cross(direction, right); // exactly perpendicular to both
    Mat4 m;
    auto& e = m.M;
    e[0] = right.X * Scale.X; e[1] = right.Y * Scale.X; e[2] = right.Z * Scale.X;
    e[4] = up.X * Scale.Y; e[5] = up.Y * Scale.Y; e[6] = up.Z * Scale.Y;
    e[8] = direction.X * Scale.Z; e[9] = direction.Y * Scale.Z; e[10] = direction.Z * Scale.Z;
    e[12] = Position.X; e[13] = Position.Y; e[14] = Position.Z;
    return m;
}

Mat4 Scene_Node::Absolute_Matrix() const {
    Mat4 m = Local_Matrix();
    // Each ancestor multiplies from the left, so the node's own matrix acts on a point first and
    // the topmost one last.
    for (const Scene_Node* above = Parent; above; above = above->Parent) m = above->Local_Matrix() * m;
    return m;
}

Vec3 Scene_Node::Absolute_Position() const {
    return Parent ? Transform_Point(Parent->Absolute_Matrix(), Position) : Position;
}

} // namespace kestrilon
