#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/scene/fields.h"

namespace vantry {

/// The run's catalogue of type `T`, read from assets/catalogues at first use. `T::Finish` completes and checks what
/// was read, and fails through the document it is given. Tests put one of their own in its place with `Provide<T>`.
template <class T>
const T& LoadCatalogue(std::string_view name) {
    if (const T* loaded = FindService<T>()) return *loaded;
    const Node document = Assets::Document("catalogues/" + std::string(name));
    T catalogue = ReadNode<T>(document);
    catalogue.Finish(document);
    return Provide<T>(std::move(catalogue));
}

/// Reads every catalogue now, so that a damaged one stops the game before it starts, with its file and line, rather
/// than failing each of the many places that read it during play.
void ReadEveryCatalogue();

}  // namespace vantry
