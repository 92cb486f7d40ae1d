#pragma once

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/component.h"

namespace chaman {

/// Shows a mesh at its object's place while it is running. It is only a description; the painter reads it.
class Renderer : public Component {
public:
    /// One of many copies of the mesh, placed relative to the object.
    struct Instance {
        Mat4 place{1};
        Color color = white;
        float phase = 0; ///< From 0 to 1: where in the bounce this copy is.
    };

    /// Has the instances hop where they stand, at no cost to the frame's update.
    struct Bounce {
        float height = 0;
        float perSecond = 1;
    };

    Renderer(MeshPtr mesh, MaterialPtr material);
    /// With a material of its own.
    explicit Renderer(MeshPtr mesh, Material material = {});

    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(const MeshPtr& mesh);

    const MaterialPtr& material() const { return material_; }
    void setMaterial(const MaterialPtr& material);
    /// A material to change for this renderer alone. A shared one is copied first.
    Material& ownMaterial();

    /// Null unless editInstances() has been called; from then on the mesh is drawn once for each instance.
    const std::vector<Instance>* instances() const { return instanced_ ? &instances_ : nullptr; }
    std::vector<Instance>& editInstances();
    unsigned instancesRevision() const { return instancesRevision_; }

    /// In the world, without the instances, where the rules have put the object.
    Bounds bounds() const;

    Bounce bounce;

private:
    MeshPtr mesh_;
    MaterialPtr material_;
    std::vector<Instance> instances_;
    unsigned instancesRevision_ = 0;
    bool instanced_ = false;
    bool ownsMaterial_ = false;
};

} // namespace chaman
