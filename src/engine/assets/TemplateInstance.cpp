/*
 * Turns a stored template tree into live nodes, parents before children. instantiateTemplate()
 * offers the root to the layout builder first and falls back to build(), which adds a node's
 * components and then recurses into its children.
 */
#include "engine/assets/TemplateInstance.h"

#include "engine/core/Factory.h"

namespace engine {

namespace {

void build(const TemplateNode& data, Node* node) {
    for (const auto& stored : data.components) {
        std::unique_ptr<Component> made = Factory<Component>::instance().make(stored.type);
        if (!made) {
            auto placeholder = std::make_unique<StoredComponent>();
            // The placeholder keeps the type name and fields of a component the factory does not
            // know.
            placeholder->stored = stored;
            made = std::move(placeholder);
        } else if (auto* fields = dynamic_cast<StoredFields*>(made.get())) {
            fields->readFields(stored);
        }
        node->addComponent(std::move(made));
    }
    for (const auto& child : data.children) {
        Node* made = Node::create(child.name, node);
        made->setActive(child.active);
        build(child, made);
    }
}

}  // namespace

namespace {
LayoutTemplateBuilder& layoutBuilder() {
    // Made on first use, so a builder can be set even while other static objects are being
    // initialised.
    static LayoutTemplateBuilder builder;
    return builder;
}
}  // namespace

void setLayoutTemplateBuilder(LayoutTemplateBuilder builder) { layoutBuilder() = std::move(builder); }

Node* instantiateTemplate(const TemplateNode& root, Node* parent) {
    if (layoutBuilder())
        if (Node* built = layoutBuilder()(root, parent)) return built;
    Node* node = Node::create(root.name, parent);
    // Built while inactive, so that creation hooks run once everything is in place.
    node->setActive(false);
    build(root, node);
    // Set last: the template's own flag takes effect only on a complete tree.
    node->setActive(root.active);
    return node;
}

}  // namespace engine
