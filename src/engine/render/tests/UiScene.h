#pragma once
// A camera and a root canvas at the design size, for drawing tests.

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace engine::uitest {

struct UiScene {
    Node* cameraNode;
    Camera* camera;
    Node* root;
    Canvas* canvas;

    explicit UiScene(float worldX = 0, float depth = 0, const char* name = "UIRoot") {
        cameraNode = Node::create(std::string(name) + "Camera");
        cameraNode->setWorldPosition({worldX, 0});
        camera = cameraNode->addComponent<Camera>();
        camera->setDepth(depth);
        root = Node::create(name);
        canvas = root->addComponent<Canvas>();
        camera->setDrawnRoot(root);
        canvas->setCamera(camera);
        canvas->applyScaling();
    }

    // A child of parent (default: the root) at a position, with a size, centre anchored.
    Node* add(const char* name, glm::vec2 pos, glm::vec2 size, Node* parent = nullptr) const {
        Node* n = Node::create(name, parent ? parent : root);
        n->setAnchoredPosition(pos);
        n->setSizeDelta(size);
        return n;
    }
};

}  // namespace engine::uitest
