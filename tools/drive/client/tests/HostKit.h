#pragma once
// A client host booted headless on an empty data and content folder of its own, with a UI root that a test
// fills with nodes made in code: what the client-side tests of the driver and the gallery share.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ClientHost.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace hostkit {

class HostTest : public ::testing::Test {
  protected:
    // `name` keeps two test programs that run side by side out of each other's folder.
    void boot(const std::string& name, const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        work = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "content");
        app::Options options;
        options.headless = true;
        options.dataDir = (work / "data").string();
        options.contentDir = (work / "content").string();
        std::string error;
        ASSERT_TRUE(host.boot(options, settings, error)) << error;
        host.handle({{"op", "errors"}});  // the start-up finds no content in an empty folder

        engine::Node* cameraNode = engine::Node::create("UICamera");
        auto* camera = cameraNode->addComponent<engine::Camera>();
        root = engine::Node::create("UIRoot");
        auto* canvas = root->addComponent<engine::Canvas>();
        camera->setDrawnRoot(root);
        canvas->setCamera(camera);
        canvas->applyScaling();
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(work, ignored);
    }

    std::filesystem::path work;
    drive::ClientHost host;
    engine::Node* root = nullptr;
};

}  // namespace hostkit
