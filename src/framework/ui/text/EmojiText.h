#pragma once
// A text that draws small pictures inline. Every "[image=id]" tag listed in the emoji table is replaced by a
// placeholder character, and the placeholder's quad becomes a square cell of the 16 x 16 emoji atlas: its first
// extra coordinate carries (frame count, 0), its second the cell's corners. The text draws with the engine's cells
// material: vertices whose second coordinate is not zero come from that cell of the atlas picture
// "<content folder>/Resources/Emoji/EmojiAtlas.png" (a picture of several frames takes the next cells to the
// right in turn); all others are ordinary glyphs (second coordinate 0).
//
// The table is the JSON file "<content folder>/Resources/Emoji/EmojiConfig.txt", read once per text on its
// first use. An unlisted tag stays as plain text. An unreadable table leaves the text undrawn (logged).
// Set the text with setEmojiText (the source with its tags); text() then holds what is laid out.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/text/Text.h"

namespace Tavrel {

struct EmojiInfo {
    std::string mKey;
    int mFrame = 0;
    std::string mUV_X;  // lower-left corner of the cell in texture coordinates, as decimal text
    std::string mUV_Y;
};

class EmojiText : public engine::Cloneable<EmojiText, engine::Text>, public engine::layout::LayoutSettings {
  public:
    static constexpr float kCellSize = 1.0f / 16;

    EmojiText();
    EmojiText(const EmojiText& other);

    // The table path under a content folder.
    static std::string configPath();
    // The atlas picture beside it, read once per process; null (logged) when it cannot be read.
    static std::string atlasPath();
    static const engine::Shared<engine::Texture>& atlas();
    // The atlas, once the table is read.
    const engine::Texture* cellTexture() const override;

    std::string mReplaceString = "方";

    void setEmojiText(std::string source);
    const std::string& sourceText() const { return source_; }
    using Table = std::map<std::string, EmojiInfo>;
    // Takes the table unless it is taken; false when it cannot be read. Every emoji text shares one reading of
    // the file, read again only once the file changed (each message cell of a chat read it for itself).
    bool LoadConfig();
    const Table& emojiInfos() const;
    // Layout settings: text (the source), fontSize, rich.
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;

    struct Placed {
        int index;  // visible UTF-16 unit of the placeholder in the laid-out text (markup makes no quads)
        EmojiInfo info;
    };
    // The laid-out text of a source, with where its listed emoji went.
    std::string displayText(const std::string& source, std::vector<Placed>* placed) const;

  protected:
    void populateMesh(engine::Mesh& mesh) override;

  private:
    void rebuild(engine::Mesh& mesh, const std::vector<Placed>& placed) const;

    std::string source_;
    std::shared_ptr<const Table> table_;
    bool loaded_ = false;
    bool failed_ = false;
};

}  // namespace Tavrel
