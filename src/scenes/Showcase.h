#pragma once
// A scene that shows what the renderer draws: every primitive on a lit ground with sky and
// fog, figures in faction colours, a highlighted target behind a wall, and a UI that cycles
// the lighting presets.
namespace fs {

class Scene;

void BuildShowcase(Scene& scene);

}  // namespace fs
