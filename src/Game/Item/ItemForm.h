#pragma once
// The form of an item request: the player's common fields first, then the call's own in their order.

#include "framework/assets/AssetsHost.h"
#include "framework/net/HttpForm.h"

inline Tavrel::HttpForm itemForm(const Tavrel::HttpForm& fields) {
    Tavrel::HttpForm form;
    for (auto& [name, value] : Tavrel::AssetsHost::commonFormFields()) form.emplace_back(name, value);
    form.insert(form.end(), fields.begin(), fields.end());
    return form;
}
