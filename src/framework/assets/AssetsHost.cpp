/*
 * Keeps one plain pointer per provider, set from above and read by the queries, with a fixed
 * answer or null while the pointer is null. Nothing synchronises the pointers, so a setter must
 * not run while another thread asks.
 */
#include "framework/assets/AssetsHost.h"

#include "engine/core/Node.h"
#include "framework/core/HiddenLayer.h"

namespace Tavrel::AssetsHost {

namespace {
const IPatchInfo* g_patch = nullptr;
const IReviewFlag* g_review = nullptr;
const ITopScene* g_top = nullptr;
const ICommonFormFields* g_fields = nullptr;
const IUiLayers* g_layers = nullptr;
IGameRequests* g_requests = nullptr;
}  // namespace

// No answer is cached here, so a provider swapped in or out counts from the next query on.
void setPatchInfo(const IPatchInfo* info) { g_patch = info; }
void setReviewFlag(const IReviewFlag* flag) { g_review = flag; }
void setTopScene(const ITopScene* top) { g_top = top; }
void setCommonFormFields(const ICommonFormFields* fields) { g_fields = fields; }
void setUiLayers(const IUiLayers* layers) { g_layers = layers; }
void setGameRequests(IGameRequests* requests) { g_requests = requests; }
IGameRequests* gameRequests() { return g_requests; }

const IPatchInfo* patchInfo() { return g_patch; }
bool isReview() { return g_review && g_review->IsReview(); }
std::optional<int> topSceneKey() { return g_top ? g_top->topSceneKey() : std::nullopt; }
std::vector<std::pair<std::string, std::string>> commonFormFields() {
    return g_fields ? g_fields->commonFields() : std::vector<std::pair<std::string, std::string>>{};
}

// Asked afresh on each call, since the answer moves from HiddenLayer::root() to the provider's
// layer once setUiLayers has run.
engine::Node* hiddenLayer() { return g_layers ? g_layers->hiddenLayer() : HiddenLayer::root(); }

bool hideIfScene(engine::Node* node) { return g_layers && g_layers->hideIfScene(node); }

}  // namespace Tavrel::AssetsHost
