#pragma once
// A UI scene at the design size with the pointer fed through raw input, so widgets are reached by hit-testing
// as a player reaches them. Screen pixels equal UI units; UI (0,0) is pixel (360,640).

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/tests/UiScene.h"
#include "engine/ui/EventSystem.h"

namespace engine::uitest {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen::setSize(720, 1280);
        Clock::instance().useSteps(1.0 / 60, 0);
        EventSystem::instance();
        ui = std::make_unique<UiScene>();
    }
    static glm::vec2 px(glm::vec2 ui) { return ui + glm::vec2(360, 640); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::instance().frame();
    }
    void down(glm::vec2 at) {
        Input::instance().mouseDown(px(at));
        frames();
    }
    void moveTo(glm::vec2 at) {
        Input::instance().mouseMove(px(at));
        frames();
    }
    void up(glm::vec2 at) {
        Input::instance().mouseUp(px(at));
        frames();
    }
    void tap(glm::vec2 at) {
        down(at);
        up(at);
    }
    // Presses at from, moves to to in steps (one frame each), releases there.
    void drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
        down(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
    // A visible, hit-tested box.
    Node* box(const char* name, glm::vec2 pos, glm::vec2 size, Node* parent = nullptr) {
        Node* n = ui->add(name, pos, size, parent);
        n->addComponent<Image>();
        return n;
    }
    std::unique_ptr<UiScene> ui;
};

// A callback owner for tests.
struct Probe : Object {
    std::vector<std::string> log;
    void note(std::string s) { log.push_back(std::move(s)); }
};

}  // namespace engine::uitest
