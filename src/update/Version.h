#pragma once
// A version number of up to four dot-separated decimal parts, compared part by part, most significant first.
// It keeps the text it was made from ("1.2" equals "1.2.0.0" but prints as "1.2") and, for a patch, the
// archive's size, digest and addresses.

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel {

class Version {
  public:
    Version() = default;
    explicit Version(const std::string& text);

    bool isNewerThan(const Version& other) const { return compare(other) > 0; }
    bool isOlderThan(const Version& other) const { return compare(other) < 0; }
    bool isEqual(const Version& other) const { return compare(other) == 0; }
    bool isEmpty() const { return _v1 == 0 && _v2 == 0 && _v3 == 0 && _v4 == 0; }
    int compare(const Version& other) const;

    const std::string& ver_str() const { return _ver_str; }
    const std::string& ToString() const { return _ver_str; }
    int32_t v1() const { return _v1; }
    int32_t v2() const { return _v2; }
    int32_t v3() const { return _v3; }
    int32_t v4() const { return _v4; }

    int32_t getLength() const { return _length; }
    void setLength(int32_t length) { _length = length; }
    const std::string& getMd5() const { return _md5; }
    void setMD5(std::string md5) { _md5 = std::move(md5); }
    const std::optional<std::string>& getPatchUrl() const { return _patch_url; }
    void setPatchUrl(std::string url) { _patch_url = std::move(url); }
    const std::optional<std::string>& getPatchRootUrl() const { return _patch_root_url; }
    void setPatchRootUrl(std::string url) { _patch_root_url = std::move(url); }

  private:
    int32_t _length = 0;
    std::string _md5;
    int32_t _v1 = 0, _v2 = 0, _v3 = 0, _v4 = 0;
    std::string _ver_str;
    std::optional<std::string> _patch_url;
    std::optional<std::string> _patch_root_url;
};

}  // namespace Tavrel
