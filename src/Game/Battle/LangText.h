#pragma once
// A text-key column of a table: the first read replaces the key by its localised text and keeps it.

#include <string>

class LangText {
  public:
    void setKey(std::string key) { _text = std::move(key), _done = false; }
    const std::string& get();

  private:
    std::string _text;
    bool _done = false;
};
