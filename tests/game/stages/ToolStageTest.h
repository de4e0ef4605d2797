// A fixture for the tool stages (wash bay, paint booth): the real scene, a
// finger that goes down, moves and lifts at world points (one frame per
// step), and readings of the objects the stages change. Objects are named by
// path from a root ("Canvas/FoamBar/Fill") or by name.
#pragma once

#include "game/flow/GameFixture.h"
#include "platform/base/Math.h"

#include <string>

namespace test {

class ToolStageTest : public GameTest {
protected:
    // The finger goes down / moves (held) / lifts; one frame each.
    void Down(engine::Vec2 world);
    void Move(engine::Vec2 world);
    void Up();
    // The finger stays where it is for that many frames.
    void HoldFrames(int frames);
    // Down on the middle of the object's collider box.
    void Grab(const std::string& tool);
    // The finger point that puts the middle of FACE's box at TARGET: a
    // tool held by that face (its working point: a nozzle, the shower head)
    // keeps it just above the finger; any other keeps the offset it has now.
    engine::Vec2 AimPoint(const std::string& tool, const std::string& face, engine::Vec2 target) const;
    // The finger point that a tool held by its working point FACE follows.
    engine::Vec2 HeldAt(const std::string& face) const;
    // The middle of the object's collider box.
    engine::Vec2 BoxCenter(const std::string& name) const;

    // An object by path from a root ("Canvas/FoamBar/Fill"), or by name.
    engine::GameObject* Find(const std::string& path) const;
    // Active in the hierarchy (false when there is no such object).
    bool Shown(const std::string& path) const;
    engine::Vec2 Position(const std::string& name) const;
    float Alpha(const std::string& name) const;     // of its sprite
    void SetAlpha(const std::string& name, float alpha);
    float Fill(const std::string& name) const;      // of its image
    float Rotation(const std::string& name) const;  // local, degrees
    bool ColliderOn(const std::string& name) const;
    bool Emitting(const std::string& name) const;   // its particle effect
    // How many "play" events of that sound are in the trace.
    int Plays(const std::string& sound) const;
};

}  // namespace test
