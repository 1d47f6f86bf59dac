// A piece of behaviour or appearance that lives on a node.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace baize {

class CloneMap;
class Node;
class Visual;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& original) : Object(), enabled_(original.enabled_) {}

  // Not yet known in the constructor.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // The routine runs up to its first wait at once. It goes on while the node is inactive and ends with the component.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // The life cycle. A new component wakes only after the code that added it has had its turn, so that it can be wired
  // first, and all new components wake before any of them starts. One that is inactive wakes, but starts only once it
  // is active. Both happen before the frame is painted.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  // Everything that is destroyed together with the component is still there.
  virtual void OnDestroy() {}

  // Components that may be part of a template copy themselves, and point their references at the copies.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void Relink(const CloneMap&) {}

  // Spares the painter a dynamic cast for every component in every frame.
  virtual const Visual* AsVisual() const { return nullptr; }

 private:
  friend class Node;
  friend class Stage;

  enum class Life { New, Awake, Ended };

  void FollowActivity();

  Node* node_ = nullptr;
  Life life_ = Life::New;
  bool enabled_ = true;
  bool was_active_ = false;
  std::vector<RoutineHandle> routines_;
};

// A component that also derives from this is updated every frame, once it has started and while it is active.
class Updatable {
 public:
  virtual void Update() = 0;

 protected:
  ~Updatable() = default;
};

}  // namespace baize
